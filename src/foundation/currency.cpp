#include "orvsepa/foundation/currency.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

__extension__ typedef __int128 Wide;

// Largest whole amount that can be multiplied by kScale within 64 bits: 922337203685477.
constexpr int64_t kMaxUnits =
    std::numeric_limits<int64_t>::max() / ECurrency::kScale;
// Fourteen digits keep whole * kScale + fraction at or below 10^18, so FromText needs no overflow
// check on its sum.
constexpr int kMaxWholeDigits = 14;

bool FitsRaw(Wide value) {
  return value >= std::numeric_limits<int64_t>::min() &&
         value <= std::numeric_limits<int64_t>::max();
}

int64_t PowerOfTen(int exponent) {
  int64_t value = 1;
  while (exponent-- > 0) value *= 10;
  return value;
}

// value / divisor rounded half away from zero. REQUIRES: divisor > 0.
Wide DivideRounded(Wide value, Wide divisor) {
  // Integer division truncates toward zero and the remainder takes the sign of value: -15 by 10
  // gives -1 and -5, twice is 10, and the result is -2.
  const Wide quotient = value / divisor;
  const Wide remainder = value % divisor;
  const Wide twice = remainder < 0 ? -2 * remainder : 2 * remainder;
  if (twice < divisor) return quotient;
  return value < 0 ? quotient - 1 : quotient + 1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Appends the separator and decimals digits of fraction (ten-thousandths, cut
// below four digits, padded with zeros above), as many characters as fit in
// width.
void AppendFraction(std::string& text, uint64_t fraction, int decimals,
                    int width, const Chaine& separator) {
  // Needs text to be no longer than width, which ToText checks first; otherwise this unsigned
  // subtraction would wrap to a huge room.
  size_t room = static_cast<size_t>(width) - text.size();
  const std::string_view sep = separator.View();
  const size_t sep_length = std::min(room, sep.size());
  text.append(sep.data(), sep_length);
  room -= sep_length;
  const char digits[4] = {static_cast<char>('0' + fraction / 1000),
                          static_cast<char>('0' + fraction / 100 % 10),
                          static_cast<char>('0' + fraction / 10 % 10),
                          static_cast<char>('0' + fraction % 10)};
  const size_t wanted = std::min(room, static_cast<size_t>(decimals));
  text.append(digits, std::min(wanted, size_t{4}));
  if (wanted > 4) text.append(wanted - 4, '0');
}

}  // namespace

ECurrency::ECurrency(int units) : raw_(int64_t{units} * kScale) {}

ECurrency::ECurrency(long units) : ECurrency(static_cast<long long>(units)) {}

ECurrency::ECurrency(long long units)
    : raw_(units >= -kMaxUnits && units <= kMaxUnits ? units * kScale : 0) {}

ECurrency::ECurrency(unsigned int units) : raw_(int64_t{units} * kScale) {}

ECurrency::ECurrency(unsigned long units)
    : ECurrency(static_cast<unsigned long long>(units)) {}

ECurrency::ECurrency(unsigned long long units)
    : raw_(units <= static_cast<unsigned long long>(kMaxUnits)
               ? static_cast<int64_t>(units) * kScale
               : 0) {}

ECurrency::ECurrency(double x) {
  const double magnitude = std::fabs(x);
  // Below 1e14 the scaled value stays within 1e18, so the cast to int64_t is defined.
  if (!(magnitude < 1e14)) return;  // also refuses NaN
  const double scaled = magnitude * static_cast<double>(kScale);
  const double whole = std::floor(scaled);
  int64_t raw = static_cast<int64_t>(whole);
  if (scaled - whole > 0.5) ++raw;
  raw_ = x < 0 ? -raw : raw;
}

ECurrency ECurrency::FromText(const Chaine& text) {
  const std::string_view s = text.View();
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
  // Leading zeros of a zero-padded field are no digits of the whole part: a
  // field of 18 zero-padded digits holds a small amount, not an oversized one.
  int64_t whole = 0;
  int whole_digits = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    if (whole == 0 && s[i] == '0') continue;
    if (++whole_digits > kMaxWholeDigits) return ECurrency();
    whole = whole * 10 + (s[i] - '0');
  }
  int64_t fraction = 0;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    ++i;
    int decimals = 0;
    for (; i < s.size() && IsDigit(s[i]) && decimals < 4; ++i, ++decimals) {
      fraction = fraction * 10 + (s[i] - '0');
    }
    fraction *= PowerOfTen(4 - decimals);
    if (i < s.size() && IsDigit(s[i]) && s[i] >= '5') ++fraction;
  }
  const int64_t magnitude = whole * kScale + fraction;
  // Rounding up 14 nines gives 15 whole digits: beyond the range, as the
  // amount's own text would read.
  if (magnitude >= PowerOfTen(kMaxWholeDigits) * kScale) return ECurrency();
  return FromRaw(negative ? -magnitude : magnitude);
}

namespace {

// The digits of an amount split from its text: the whole part without its
// group separators and the decimals without the zeros that end them.
struct AmountDigits {
  std::string whole;
  std::string_view fraction;
};

// Reads the decimals after a separator at s[i]: digits to the end of s.
bool ReadFraction(std::string_view s, size_t i, AmountDigits& digits) {
  for (size_t j = i; j < s.size(); ++j) {
    if (!IsDigit(s[j])) return false;
  }
  std::string_view fraction = s.substr(i);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  digits.fraction = fraction;
  return true;
}

bool IsGroupSeparator(char c) { return c == ' ' || c == '\xA0'; }

// The amount of the digits, when it fits the limits.
bool ToAmount(const AmountDigits& digits, bool negative, int max_decimals,
              ECurrency& out) {
  max_decimals = std::clamp(max_decimals, 0, 4);
  if (digits.fraction.size() > static_cast<size_t>(max_decimals)) return false;
  const size_t first = digits.whole.find_first_not_of('0');
  const size_t significant =
      first == std::string::npos ? 0 : digits.whole.size() - first;
  if (significant > static_cast<size_t>(kMaxWholeDigits)) return false;
  int64_t raw = 0;
  for (size_t i = significant == 0 ? digits.whole.size() : first;
       i < digits.whole.size(); ++i) {
    raw = raw * 10 + (digits.whole[i] - '0');
  }
  int64_t fraction = 0;
  for (char c : digits.fraction) fraction = fraction * 10 + (c - '0');
  fraction *= PowerOfTen(4 - static_cast<int>(digits.fraction.size()));
  raw = raw * ECurrency::kScale + fraction;
  out = ECurrency::FromRaw(negative ? -raw : raw);
  return true;
}

}  // namespace

bool ECurrency::Parse(const Chaine& text, ECurrency& out, int maxDecimals) {
  const std::string_view s = text.View();
  AmountDigits digits;
  size_t i = 0;
  while (i < s.size() && IsDigit(s[i])) ++i;
  digits.whole.assign(s.data(), i);
  bool any_digit = i > 0;
  if (i < s.size()) {
    if (s[i] != '.' || !ReadFraction(s, i + 1, digits)) return false;
    any_digit = any_digit || i + 1 < s.size();
  }
  return any_digit && ToAmount(digits, false, maxDecimals, out);
}

bool ECurrency::ParseWritten(const Chaine& text, ECurrency& out,
                             int maxDecimals) {
  std::string_view s = text.View();
  const auto is_blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\xA0';
  };
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  const bool negative = !s.empty() && s.front() == '-';
  if (negative) s.remove_prefix(1);
  // The whole part: groups of digits, each after the first exactly three
  // digits long once a separator has been seen.
  AmountDigits digits;
  size_t i = 0;
  size_t group = 0;
  bool grouped = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      digits.whole.push_back(s[i]);
      ++group;
      continue;
    }
    if (!IsGroupSeparator(s[i])) break;
    if (group == 0 || group > 3 || (grouped && group != 3)) return false;
    grouped = true;
    group = 0;
  }
  if (grouped && group != 3) return false;
  bool any_digit = !digits.whole.empty();
  if (i < s.size()) {
    if ((s[i] != ',' && s[i] != '.') || !ReadFraction(s, i + 1, digits)) {
      return false;
    }
    // "1.200" may be a thousand and two hundred written with a point between
    // thousands: refused rather than read as 1.2.
    if (s[i] == '.' && s.size() - i - 1 == 3) return false;
    any_digit = any_digit || i + 1 < s.size();
  }
  return any_digit && ToAmount(digits, negative, maxDecimals, out);
}

ECurrency ECurrency::Multiply(const ECurrency& factor, int decimals) const {
  if (decimals < 0) decimals = 0;
  if (decimals > 4) decimals = 4;
  const int64_t step = PowerOfTen(4 - decimals);
  // The exact product counts hundred-millionths; keep multiples of step
  // ten-thousandths.
  const Wide product = Wide{raw_} * factor.raw_;
  // With 2 decimals step is 100: 1.5 times 2.25 is 15000 * 22500 = 337500000, divided by 1000000
  // gives 337.5, rounded to 338, and 338 * 100 is 3.38.
  const Wide steps = DivideRounded(product, Wide{kScale} * step);
  const Wide result = steps * step;
  return FitsRaw(result) ? FromRaw(static_cast<int64_t>(result)) : ECurrency();
}

ECurrency ECurrency::DivideBy(long long divisor) const {
  if (divisor == 0) return ECurrency();
  Wide value = raw_;
  Wide by = divisor;
  // DivideRounded needs a positive divisor, so the sign moves to value. Both negations are done in
  // 128 bits, where even the smallest 64-bit number has a positive counterpart.
  if (by < 0) {
    value = -value;
    by = -by;
  }
  const Wide result = DivideRounded(value, by);
  return FitsRaw(result) ? FromRaw(static_cast<int64_t>(result)) : ECurrency();
}

Chaine ECurrency::ToText(int decimals, int width,
                         const Chaine& separator) const {
  if (raw_ == 0) return Chaine();
  const uint64_t magnitude = raw_ < 0 ? 0ULL - Bits(raw_) : Bits(raw_);
  uint64_t whole = magnitude / kScale;
  uint64_t fraction = magnitude % kScale;
  if (decimals >= 1 && decimals <= 3) {
    const uint64_t unit = static_cast<uint64_t>(PowerOfTen(4 - decimals));
    const uint64_t rest = fraction % unit;
    fraction = rest < unit / 2 ? fraction - rest : fraction + (unit - rest);
    if (fraction >= static_cast<uint64_t>(kScale)) {
      fraction -= kScale;
      ++whole;
    }
  }
  // The whole part, written backwards into the end of a buffer.
  char buffer[24];
  char* const end = buffer + sizeof buffer;
  char* first = end;
  do {
    *--first = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (raw_ < 0) *--first = '-';
  const size_t whole_length = static_cast<size_t>(end - first);
  if (width < 0 || whole_length > static_cast<size_t>(width)) {
    return Chaine(first, whole_length);
  }
  std::string text(first, whole_length);
  if (decimals > 0) AppendFraction(text, fraction, decimals, width, separator);
  return Chaine(text);
}
