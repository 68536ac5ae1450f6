#include "platform/rib_iban.h"

#include <string>
#include <utility>

#include "platform/iso7064.h"
#include "platform/rib_key.h"

namespace orvsepa {

EIBAN RibIban::Of(std::string_view bank, std::string_view branch,
                  std::string_view account, std::string_view key) {
  char computed_key[2];
  if (key.empty()) {
    const int computed = RibKey(bank, branch, account);
    if (computed >= 0) {
      computed_key[0] = static_cast<char>('0' + computed / 10);
      computed_key[1] = static_cast<char>('0' + computed % 10);
      key = std::string_view(computed_key, sizeof computed_key);
    }
  }
  // Built in one text, without a text per part: the readers of flat files
  // make one IBAN per record.
  std::string iban;
  iban.reserve(4 + bank.size() + branch.size() + account.size() + key.size());
  iban += "FR00";
  for (const std::string_view part : {bank, branch, account, key}) iban += part;
  for (size_t i = 4; i < iban.size(); ++i) {
    if (iban[i] >= 'a' && iban[i] <= 'z')
      iban[i] = static_cast<char>(iban[i] - 'a' + 'A');
  }
  const int bban_remainder = Mod97(std::string_view(iban).substr(4));
  const int check = bban_remainder < 0 ? 0 : 98 - Mod97("FR00", bban_remainder);
  iban[2] = static_cast<char>('0' + check / 10);
  iban[3] = static_cast<char>('0' + check % 10);
  EIBAN result;
  result.text_ = Chaine(std::move(iban));
  return result;
}

}  // namespace orvsepa
