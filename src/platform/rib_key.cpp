#include "platform/rib_key.h"

#include <cstddef>
#include <cstdint>

namespace orvsepa {
namespace {

constexpr size_t kBankLength = 5;
constexpr size_t kBranchLength = 5;
constexpr size_t kAccountLength = 11;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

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

// The number of a text of exactly length digits, or -1.
int64_t DigitsNumber(std::string_view text, size_t length) {
  if (text.size() != length) return -1;
  int64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// The number an account number stands for, or -1 when it is not
// kAccountLength characters that RibDigit accepts.
int64_t AccountNumber(std::string_view text) {
  if (text.size() != kAccountLength) return -1;
  int64_t value = 0;
  for (char c : text) {
    const int digit = RibDigit(c);
    if (digit < 0) return -1;
    value = value * 10 + digit;
  }
  return value;
}

}  // namespace

int RibKey(std::string_view bank, std::string_view branch,
           std::string_view account) {
  // The key is defined for the fixed widths only: a shorter part would be read
  // as if padded with zeros, which would give a plausible key to an account
  // that was cut short.
  const int64_t bank_number = DigitsNumber(bank, kBankLength);
  const int64_t branch_number = DigitsNumber(branch, kBranchLength);
  const int64_t account_number = AccountNumber(account);
  if (bank_number < 0 || branch_number < 0 || account_number < 0) return -1;
  // bank * 10^18 + branch * 10^13 + account * 10^2 + key is a multiple of 97;
  // 89, 15 and 3 are those powers of ten modulo 97 (the key's own factor being
  // 1).
  const int64_t sum =
      89 * bank_number + 15 * branch_number + 3 * account_number;
  return static_cast<int>(97 - sum % 97);
}

}  // namespace orvsepa
