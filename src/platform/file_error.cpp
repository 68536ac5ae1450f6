#include "platform/file_error.h"

#include <system_error>

namespace orvsepa {

EInetException FileError(const char* action, const Chaine& file_name,
                         int error) {
  // The system's text through strerror_r: strerror may share its buffer
  // between threads.
  return FileError(action, file_name,
                   Chaine::FromUtf8(std::generic_category().message(error)));
}

EInetException FileError(const char* action, const Chaine& file_name,
                         const Chaine& reason) {
  return EInetException(Chaine(action) + " \"" + file_name + "\" : " + reason);
}

}  // namespace orvsepa
