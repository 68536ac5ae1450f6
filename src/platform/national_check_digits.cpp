#include "platform/national_check_digits.h"

#include <array>
#include <cstddef>

#include "platform/iban_registry.h"
#include "platform/iso7064.h"

namespace orvsepa {
namespace {

using Check = bool (*)(std::string_view bban);

int Digit(char c) { return c - '0'; }

// The sum of the digits of text, each times the weight of its place; the
// weights repeat when the text is longer.
template <size_t N>
int WeightedSum(std::string_view text, const std::array<int, N>& weights) {
  int sum = 0;
  for (size_t i = 0; i < text.size(); ++i)
    sum += Digit(text[i]) * weights[i % N];
  return sum;
}

// Belgium: the last two digits are the first ten modulo 97, 97 for 0.
bool BelgianKey(std::string_view bban) {
  const int remainder = Mod97(bban.substr(0, 10));
  const int key = Digit(bban[10]) * 10 + Digit(bban[11]);
  return (remainder == 0 ? 97 : remainder) == key;
}

// Spain: one digit over "00", bank and branch, one over the account number,
// both modulo 11 (10 is written 1 and 11 is written 0).
int SpanishDigit(std::string_view ten_digits) {
  constexpr std::array<int, 10> kWeights = {1, 2, 4, 8, 5, 10, 9, 7, 3, 6};
  const int digit = 11 - WeightedSum(ten_digits, kWeights) % 11;
  return digit == 11 ? 0 : digit == 10 ? 1 : digit;
}

bool SpanishKeys(std::string_view bban) {
  const std::string_view bank_and_branch = bban.substr(0, 8);
  char office[10] = {'0', '0'};
  bank_and_branch.copy(office + 2, 8);
  return SpanishDigit(std::string_view(office, 10)) == Digit(bban[8]) &&
         SpanishDigit(bban.substr(10, 10)) == Digit(bban[9]);
}

// Italy and San Marino: the CIN letter leads bank, branch and account; the
// characters in odd places count through a table, those in even places as
// their value (digits 0-9, letters A = 0 ... Z = 25).
bool ItalianCin(std::string_view bban) {
  constexpr std::array<int, 26> kOddPlace = {1,  0,  5,  7,  9,  13, 15, 17, 19,
                                             21, 2,  4,  18, 20, 11, 3,  6,  8,
                                             12, 14, 16, 10, 22, 25, 24, 23};
  int sum = 0;
  const std::string_view rest = bban.substr(1);
  for (size_t i = 0; i < rest.size(); ++i) {
    const char c = rest[i];
    const int value = c >= 'A' ? c - 'A' : Digit(c);
    sum += i % 2 == 0 ? kOddPlace[static_cast<size_t>(value)] : value;
  }
  return bban[0] == 'A' + sum % 26;
}

// Portugal and the former Yugoslav and Timorese schemes: the whole BBAN,
// its two final check digits included, is 1 modulo 97.
bool WholeMod97(std::string_view bban) { return Mod97(bban) == 1; }

// Norway: the last digit over the ten before it, modulo 11 with weights
// 5 4 3 2 7 6 5 4 3 2; no account is given the digit 10. Accounts whose fifth
// and sixth digits are 00 follow an older rule and are left unchecked.
bool NorwegianDigit(std::string_view bban) {
  if (bban.substr(4, 2) == "00") return true;
  constexpr std::array<int, 10> kWeights = {5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
  const int digit = (11 - WeightedSum(bban.substr(0, 10), kWeights) % 11) % 11;
  return digit != 10 && digit == Digit(bban[10]);
}

// Finland: the Luhn digit over the account in its fourteen-digit form.
bool FinnishLuhn(std::string_view bban) {
  int sum = 0;
  for (size_t i = 0; i < bban.size(); ++i) {
    int digit = Digit(bban[bban.size() - 1 - i]);
    if (i % 2 == 1) digit = digit * 2 > 9 ? digit * 2 - 9 : digit * 2;
    sum += digit;
  }
  return sum % 10 == 0;
}

// Poland: the eighth digit of the bank and branch number over the seven before
// it, weights 3 9 7 1 3 9 7, modulo 10.
bool PolishBranchDigit(std::string_view bban) {
  constexpr std::array<int, 7> kWeights = {3, 9, 7, 1, 3, 9, 7};
  const int digit = (10 - WeightedSum(bban.substr(0, 7), kWeights) % 10) % 10;
  return digit == Digit(bban[7]);
}

// The Czech Republic and Slovakia: the account prefix and the account number
// are each 0 modulo 11 under their weights.
bool CzechSlovakPrefixAndNumber(std::string_view bban) {
  constexpr std::array<int, 6> kPrefixWeights = {10, 5, 8, 4, 2, 1};
  constexpr std::array<int, 10> kNumberWeights = {6, 3, 7, 9, 10,
                                                  5, 8, 4, 2, 1};
  return WeightedSum(bban.substr(4, 6), kPrefixWeights) % 11 == 0 &&
         WeightedSum(bban.substr(10, 10), kNumberWeights) % 11 == 0;
}

// Hungary: the bank and branch with their digit, then the account with its
// digit, are each 0 modulo 10 under the weights 9 7 3 1.
bool HungarianDigits(std::string_view bban) {
  constexpr std::array<int, 4> kWeights = {9, 7, 3, 1};
  return WeightedSum(bban.substr(0, 8), kWeights) % 10 == 0 &&
         WeightedSum(bban.substr(8, 16), kWeights) % 10 == 0;
}

// Estonia: the last digit over the account number before it (the BBAN after
// its leading bank code), weights 7 3 1 from the right, modulo 10.
bool EstonianDigit(std::string_view bban) {
  constexpr std::array<int, 3> kWeights = {7, 3, 1};
  const std::string_view account = bban.substr(2, 13);
  int sum = 0;
  for (size_t i = 0; i < account.size(); ++i)
    sum += Digit(account[account.size() - 1 - i]) * kWeights[i % 3];
  return (10 - sum % 10) % 10 == Digit(bban.back());
}

// Albania: the eighth digit of the bank and branch code over the seven before
// it, weights 9 7 3 1 9 7 3, modulo 10.
bool AlbanianBranchDigit(std::string_view bban) {
  constexpr std::array<int, 7> kWeights = {9, 7, 3, 1, 9, 7, 3};
  const int digit = (10 - WeightedSum(bban.substr(0, 7), kWeights) % 10) % 10;
  return digit == Digit(bban[7]);
}

// ISO 7064 mod 11,10 over digits whose last is the check digit.
bool Mod11_10(std::string_view digits) {
  int product = 10;
  for (char c : digits.substr(0, digits.size() - 1)) {
    const int sum = (product + Digit(c)) % 10;
    product = (sum == 0 ? 10 : sum) * 2 % 11;
  }
  return (11 - product) % 10 == Digit(digits.back());
}

// Croatia: the bank code and the account number each end in a mod 11,10
// digit.
bool CroatianDigits(std::string_view bban) {
  return Mod11_10(bban.substr(0, 7)) && Mod11_10(bban.substr(7, 10));
}

struct CountryCheck {
  std::string_view code;
  Check check;
};

constexpr CountryCheck kChecks[] = {
    {"AL", AlbanianBranchDigit}, {"BA", WholeMod97},
    {"BE", BelgianKey},          {"CZ", CzechSlovakPrefixAndNumber},
    {"EE", EstonianDigit},       {"ES", SpanishKeys},
    {"FI", FinnishLuhn},         {"HR", CroatianDigits},
    {"HU", HungarianDigits},     {"IT", ItalianCin},
    {"ME", WholeMod97},          {"MK", WholeMod97},
    {"NO", NorwegianDigit},      {"PL", PolishBranchDigit},
    {"PT", WholeMod97},          {"RS", WholeMod97},
    {"SI", WholeMod97},          {"SK", CzechSlovakPrefixAndNumber},
    {"SM", ItalianCin},          {"TL", WholeMod97},
};

constexpr bool AllCodesOfTwoLetters() {
  for (const CountryCheck& entry : kChecks) {
    if (entry.code.size() != 2) return false;
  }
  return true;
}
static_assert(AllCodesOfTwoLetters());

}  // namespace

bool HasValidNationalCheckDigits(std::string_view iban) {
  // A text without its country's structure has no national digits to find:
  // the checks below read positions that only that structure guarantees.
  if (iban.size() < 4) return true;
  const IbanCountry* country = FindIbanCountry(iban.substr(0, 2));
  if (country == nullptr ||
      iban.size() != static_cast<size_t>(country->length) ||
      !MatchesBbanStructure(country->bban, iban.substr(4)))
    return true;
  return HasValidNationalCheckDigitsOfValidIban(iban);
}

bool HasValidNationalCheckDigitsOfValidIban(std::string_view iban) {
  const IbanCountry* country = FindIbanCountry(iban.substr(0, 2));
  if (country == nullptr) return true;
  // Compared letter by letter: every account of a check is looked up here.
  const char first = country->code[0];
  const char second = country->code[1];
  for (const CountryCheck& entry : kChecks) {
    if (entry.code[0] == first && entry.code[1] == second)
      return entry.check(iban.substr(4));
  }
  return true;
}

}  // namespace orvsepa
