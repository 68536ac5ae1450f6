#include "platform/rib_key.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace orvsepa {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digit French banks give a letter of an account number: A to I are 1 to 9,
// J to R are 1 to 9 again, S to Z are 2 to 9. Case does not matter. -1 for any
// other character. A table, looked up once per character.
constexpr std::array<int8_t, 256> kRibDigits = [] {
  std::array<int8_t, 256> digits{};
  for (int c = 0; c < 256; ++c) {
    const int upper = c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c;
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (upper >= 'A' && upper <= 'I') digit = upper - 'A' + 1;
    if (upper >= 'J' && upper <= 'R') digit = upper - 'J' + 1;
    if (upper >= 'S' && upper <= 'Z') digit = upper - 'S' + 2;
    digits[static_cast<size_t>(c)] = static_cast<int8_t>(digit);
  }
  return digits;
}();

int RibDigit(char c) { return kRibDigits[static_cast<unsigned char>(c)]; }

// The number of a text of exactly Length characters that digit accepts, or
// -1. The length is fixed so that the loop is unrolled: the readers of flat
// files compute one key per record.
template <size_t Length, int (*digit)(char)>
int64_t PartNumber(std::string_view text) {
  if (text.size() != Length) return -1;
  int64_t value = 0;
  bool well_formed = true;
  for (size_t i = 0; i < Length; ++i) {
    const int d = digit(text[i]);
    well_formed &= d >= 0;
    value = value * 10 + d;
  }
  return well_formed ? value : -1;
}

int Digit(char c) { return IsDigit(c) ? c - '0' : -1; }

}  // namespace

bool ReadRibNumbers(std::string_view bank, std::string_view branch,
                    std::string_view account, RibNumbers& numbers) {
  // The key is defined for the fixed widths only: a shorter part would be read
  // as if padded with zeros, which would give a plausible key to an account
  // that was cut short.
  numbers.bank = PartNumber<kRibBankLength, Digit>(bank);
  numbers.branch = PartNumber<kRibBranchLength, Digit>(branch);
  numbers.account = PartNumber<kRibAccountLength, RibDigit>(account);
  return numbers.bank >= 0 && numbers.branch >= 0 && numbers.account >= 0;
}

int RibKeyOf(const RibNumbers& numbers) {
  // bank * 10^18 + branch * 10^13 + account * 10^2 + key is a multiple of 97;
  // 89, 15 and 3 are those powers of ten modulo 97 (the key's own factor being
  // 1).
  const int64_t sum =
      89 * numbers.bank + 15 * numbers.branch + 3 * numbers.account;
  return static_cast<int>(97 - sum % 97);
}

int RibKey(std::string_view bank, std::string_view branch,
           std::string_view account) {
  RibNumbers numbers;
  return ReadRibNumbers(bank, branch, account, numbers) ? RibKeyOf(numbers)
                                                        : -1;
}

}  // namespace orvsepa
