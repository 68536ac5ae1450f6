/*
 * Builds the exception for a failed file operation and returns it for the caller to throw; the
 * errno overload only translates the code, then delegates.
 */
#include "platform/file_error.h"

#include <cstring>

namespace orvsepa {

EInetException FileError(const char* action, const Chaine& file_name,
                         int error) {
  return FileError(action, file_name, Chaine::FromUtf8(std::strerror(error)));
}

EInetException FileError(const char* action, const Chaine& file_name,
                         const Chaine& reason) {
  return EInetException(Chaine(action) + " \"" + file_name + "\" : " + reason);
}

}  // namespace orvsepa
