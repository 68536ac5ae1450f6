#include "platform/rib_iban.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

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

// The check digits of a French IBAN whose BBAN leaves bban_remainder mod 97:
// 98 - mod 97 of "FR00" taken on from it, that is of bban_remainder followed
// by the six digits 152700 (F = 15, R = 27).
int FrenchCheckDigits(int bban_remainder) {
  return 98 - (bban_remainder * 1'000'000 + 152'700) % 97;
}

}  // namespace

// The IBAN of well-formed parts (see RibKey) and their key: 27 characters
// built in place, of which only the account number may hold letters.
EIBAN RibIban::OfWellFormed(std::string_view bank, std::string_view branch,
                            std::string_view account,
                            const RibNumbers& numbers) {
  const int key = RibKeyOf(numbers);
  constexpr size_t kBankAt = 4;
  constexpr size_t kBranchAt = kBankAt + kRibBankLength;
  constexpr size_t kAccountAt = kBranchAt + kRibBranchLength;
  constexpr size_t kKeyAt = kAccountAt + kRibAccountLength;
  constexpr size_t kLength = kKeyAt + 2;
  char text[kLength] = {'F', 'R', '0', '0'};
  std::memcpy(text + kBankAt, bank.data(), kRibBankLength);
  std::memcpy(text + kBranchAt, branch.data(), kRibBranchLength);
  std::memcpy(text + kAccountAt, account.data(), kRibAccountLength);
  text[kKeyAt] = static_cast<char>('0' + key / 10);
  text[kKeyAt + 1] = static_cast<char>('0' + key % 10);
  int check = kCheckOfDigitRib;
  if (!ToUpperAllDigits(text + kAccountAt, text + kKeyAt)) {
    // The remainder of the BBAN taken on from the number of the bank and
    // branch codes, then through the account number, whose letters count two
    // digits, then the key. Letters and digits only: never -1.
    const auto bank_branch =
        static_cast<int>((numbers.bank * 100'000 + numbers.branch) % 97);
    const int account_remainder = Mod97(
        std::string_view(text + kAccountAt, kRibAccountLength), bank_branch);
    const int bban_remainder = (account_remainder * 100 + key) % 97;
    check = FrenchCheckDigits(bban_remainder);
  }
  text[2] = static_cast<char>('0' + check / 10);
  text[3] = static_cast<char>('0' + check % 10);
  EIBAN result;
  result.text_.Assign(std::string_view(text, kLength));
  return result;
}

EIBAN RibIban::Of(std::string_view bank, std::string_view branch,
                  std::string_view account, std::string_view key) {
  RibNumbers numbers;
  if (key.empty() && ReadRibNumbers(bank, branch, account, numbers))
    return OfWellFormed(bank, branch, account, numbers);
  // Parts of any length and character, the key as given: built in one text,
  // the letters brought to upper case.
  std::string iban(
      4 + bank.size() + branch.size() + account.size() + key.size(), '0');
  char* const text = iban.data();
  text[0] = 'F';
  text[1] = 'R';
  char* at = text + 4;
  for (const std::string_view part : {bank, branch, account, key})
    at = std::copy(part.begin(), part.end(), at);
  ToUpperAllDigits(text + 4, at);
  const int bban_remainder = Mod97(std::string_view(iban).substr(4));
  // A RIB with characters no IBAN has gets check digits 00, which never pass
  // the check.
  const int check = bban_remainder < 0 ? 0 : FrenchCheckDigits(bban_remainder);
  iban[2] = static_cast<char>('0' + check / 10);
  iban[3] = static_cast<char>('0' + check % 10);
  EIBAN result;
  result.text_.Assign(iban);
  return result;
}

}  // namespace orvsepa
