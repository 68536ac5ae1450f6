/*
 * Reads one process-wide setting and trims it before comparing, so " 2019 " also selects the 2019
 * messages.
 */
#include "serializers/sepa/message_version.h"

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/process_dictionary.h"

namespace orvsepa::sepa {

bool ProcessWants2019Messages() {
  Chaine value = EProcessDictionary::Get(kMessageVersionKey);
  return value.Trim() == "2019";
}

}  // namespace orvsepa::sepa
