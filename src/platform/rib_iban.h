// The French IBAN of a RIB's parts, made from views of them: what EIBAN's
// constructor from an sRIB gives, for the readers of fixed-width files, which
// find the parts in their records.
#ifndef ORVSEPA_SRC_PLATFORM_RIB_IBAN_H_
#define ORVSEPA_SRC_PLATFORM_RIB_IBAN_H_

#include <string_view>

#include "orvsepa/platform/iban.h"
#include "platform/rib_key.h"

namespace orvsepa {

class RibIban {
 public:
  // "FR", two check digits, then the bank code, branch code, account number
  // and key, the letters in upper case. An empty key is replaced by the key
  // computed from the other parts, or by none when they are not well-formed.
  // Parts are not padded; a character that no IBAN has gives the check digits
  // 00, which never pass the check.
  static EIBAN Of(std::string_view bank, std::string_view branch,
                  std::string_view account, std::string_view key);

  // Of for well-formed parts (see RibNumbers) and an empty key, the numbers
  // read from them given.
  static EIBAN OfWellFormed(std::string_view bank, std::string_view branch,
                            std::string_view account,
                            const RibNumbers& numbers);
};

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_RIB_IBAN_H_
