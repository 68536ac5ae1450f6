/*
 * Validates a creditor identifier by its form, then by its mod 97 remainder.
 */
#include "platform/creditor_identifier.h"

#include "platform/iban_registry.h"
#include "platform/iso7064.h"

namespace orvsepa {
namespace {

constexpr size_t kMaxLength = 35;
constexpr size_t kNationalStart = 7;  // after country, check digits, code
constexpr size_t kFrenchLength = 13;  // a national identifier of 6

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAlphanumeric(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z'); }

bool AllAlphanumeric(std::string_view text) {
  for (char c : text) {
    if (!IsAlphanumeric(c)) return false;
  }
  return true;
}

bool HasCountryLength(std::string_view ics) {
  if (ics.size() <= kNationalStart || ics.size() > kMaxLength) return false;
  return ics.substr(0, 2) != "FR" || ics.size() == kFrenchLength;
}

bool HasCheckDigitsInRange(std::string_view ics) {
  if (!IsDigit(ics[2]) || !IsDigit(ics[3])) return false;
  // As in an IBAN, 00, 01 and 99 are never computed.
  const int check = (ics[2] - '0') * 10 + (ics[3] - '0');
  return check >= 2 && check <= 98;
}

}  // namespace

bool IsValidCreditorIdentifier(std::string_view ics) {
  // HasCountryLength() has to come first: it ensures at least 8 characters, so the fixed positions
  // read by the later tests exist.
  if (!HasCountryLength(ics) || !IsIso3166Country(ics.substr(0, 2)) ||
      !HasCheckDigitsInRange(ics) || !AllAlphanumeric(ics.substr(4)))
    return false;
  // The remainder of the national part seeds the second call, as if the country and check digits
  // were written after it; a negative one stops the check. Characters 4 to 6 enter neither call.
  const int national = Mod97(ics.substr(kNationalStart));
  return national >= 0 && Mod97(ics.substr(0, 4), national) == 1;
}

}  // namespace orvsepa
