#include "validation/finding_catalogue.h"

#include "orvsepa/foundation/process_dictionary.h"

namespace orvsepa::validation {

bool EnglishWanted() {
  const Chaine language = EProcessDictionary::Get("App.Language").Trim();
  if (language.Length() < 2) return false;
  if ((language[0] != 'e' && language[0] != 'E') ||
      (language[1] != 'n' && language[1] != 'N'))
    return false;
  return language.Length() == 2 || language[2] == '_' || language[2] == '-';
}

}  // namespace orvsepa::validation
