#include "orvsepa/platform/rib.h"

#include <cstdint>
#include <string_view>

namespace orvsepa {
namespace {

constexpr size_t kBankLength = 5;
constexpr size_t kBranchLength = 5;
constexpr size_t kAccountLength = 11;
constexpr size_t kKeyLength = 2;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text, size_t length) {
  if (text.size() != length) return false;
  for (char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// The digit French banks give a letter of an account number: A to I are 1 to 9,
// J to R are 1 to 9 again, S to Z are 2 to 9. Case does not matter. -1 for any
// other character.
int RibDigit(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'I') return c - 'A' + 1;
  if (c >= 'J' && c <= 'R') return c - 'J' + 1;
  if (c >= 'S' && c <= 'Z') return c - 'S' + 2;
  return -1;
}

// The number a part stands for, or -1 when it has a character RibDigit refuses.
int64_t RibNumber(std::string_view text) {
  int64_t value = 0;
  for (char c : text) {
    const int digit = RibDigit(c);
    if (digit < 0) return -1;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace
}  // namespace orvsepa

Chaine CRIB::ExpectedKey() const {
  using namespace orvsepa;
  // The key is defined for the fixed widths only: a shorter part would be read
  // as if padded with zeros, which would give a plausible key to an account
  // that was cut short.
  if (!AllDigits(agence, kBankLength) || !AllDigits(guichet, kBranchLength) ||
      compte.Length() != kAccountLength) {
    return Chaine();
  }
  const int64_t account = RibNumber(compte);
  if (account < 0) return Chaine();
  // bank * 10^18 + branch * 10^13 + account * 10^2 + key is a multiple of 97;
  // 89, 15 and 3 are those powers of ten modulo 97 (the key's own factor being
  // 1).
  const int64_t sum =
      89 * RibNumber(agence) + 15 * RibNumber(guichet) + 3 * account;
  const auto key = static_cast<int>(97 - sum % 97);  // 1 to 97
  const char digits[] = {static_cast<char>('0' + key / 10),
                         static_cast<char>('0' + key % 10)};
  return Chaine(digits, sizeof digits);
}

int CRIB::IsValidEx() const {
  using namespace orvsepa;
  if (!AllDigits(cle, kKeyLength)) return 0;
  const Chaine expected = ExpectedKey();
  return !expected.IsEmpty() && expected == cle ? 1 : 0;
}
