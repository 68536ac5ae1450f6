#include "serializers/flat/short_date.h"

#include <cstdint>

#include "orvsepa/foundation/chaine.h"

namespace orvsepa::flat {
namespace {

// The whole number of the characters [from, from + n) of text, as far as the
// text goes.
long Piece(std::string_view text, size_t from, size_t n) {
  if (from >= text.size()) return 0;
  return Chaine(text.substr(from, n)).ToLong();
}

bool IsUsable(const BDate& date) { return date.IsValid() || date.IsEmpty(); }

}  // namespace

BDate ParseShortDate(std::string_view text, int current_year) {
  const bool one_digit_year = text.size() == 5;
  const int modulus = one_digit_year ? 10 : 100;
  // The pieces keep the bits of the fields they fill: 8 for the day and the
  // month, 16 for the year digits.
  const int day = static_cast<uint8_t>(Piece(text, 0, 2));
  const int month = static_cast<uint8_t>(Piece(text, 2, 2));
  const int digits =
      static_cast<uint16_t>(Piece(text, 4, one_digit_year ? 1 : 2));

  const int base = current_year / modulus * modulus + digits;
  const int up = base < current_year ? base + modulus : base;
  const int down = base > current_year ? base - modulus : base;

  const bool prefer_past = up - current_year > 2;
  const BDate first(day, month, prefer_past ? down : up);
  if (IsUsable(first)) return first;
  return BDate(day, month, prefer_past ? up : down);
}

}  // namespace orvsepa::flat
