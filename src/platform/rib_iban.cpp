#include "platform/rib_iban.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/iso7064.h"
#include "platform/rib_key.h"

namespace orvsepa {
namespace {

// The check digits of every French IBAN whose RIB holds digits only and the
// key computed from them: such a BBAN is a multiple of 97 (which is what the
// key makes it), so 98 - mod97("FR00") = 98 - 22.
constexpr int kCheckOfDigitRib = 76;

char ToUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Brings the letters of [begin, end) to upper case; true when all are digits.
bool ToUpperAllDigits(char* begin, char* end) {
  bool digits_only = true;
  for (char* c = begin; c != end; ++c) {
    *c = ToUpper(*c);
    digits_only &= IsDigit(*c);
  }
  return digits_only;
}

}  // namespace

EIBAN RibIban::Of(std::string_view bank, std::string_view branch,
                  std::string_view account, std::string_view key) {
  char computed_key[2];
  bool key_computed = false;
  if (key.empty()) {
    const int computed = RibKey(bank, branch, account);
    if (computed >= 0) {
      computed_key[0] = static_cast<char>('0' + computed / 10);
      computed_key[1] = static_cast<char>('0' + computed % 10);
      key = std::string_view(computed_key, sizeof computed_key);
      key_computed = true;
    }
  }
  // Built in place in one text, the letters brought to upper case on the way:
  // the readers of flat files make one IBAN per record.
  std::string iban(
      4 + bank.size() + branch.size() + account.size() + key.size(), '0');
  char* const text = iban.data();
  text[0] = 'F';
  text[1] = 'R';
  char* at = text + 4;
  for (const std::string_view part : {bank, branch, account, key})
    at = std::copy(part.begin(), part.end(), at);
  // With a computed key the bank code, the branch code and the key are known
  // to be digits: only the account number may hold letters.
  char* const account_text = text + 4 + bank.size() + branch.size();
  const bool digits_only =
      key_computed
          ? ToUpperAllDigits(account_text, account_text + account.size())
          : ToUpperAllDigits(text + 4, at);
  int check = kCheckOfDigitRib;
  if (!key_computed || !digits_only) {
    const int bban_remainder = Mod97(std::string_view(iban).substr(4));
    // A RIB with characters no IBAN has gets check digits 00, which never
    // pass the check.
    check = bban_remainder < 0 ? 0 : 98 - Mod97("FR00", bban_remainder);
  }
  iban[2] = static_cast<char>('0' + check / 10);
  iban[3] = static_cast<char>('0' + check % 10);
  EIBAN result;
  result.text_ = Chaine(std::move(iban));
  return result;
}

}  // namespace orvsepa
