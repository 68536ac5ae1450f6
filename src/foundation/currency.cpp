#include "orvsepa/foundation/currency.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

__extension__ typedef __int128 Wide;

constexpr int64_t kMaxUnits =
    std::numeric_limits<int64_t>::max() / ECurrency::kScale;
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
  const Wide quotient = value / divisor;
  const Wide remainder = value % divisor;
  const Wide twice = remainder < 0 ? -2 * remainder : 2 * remainder;
  if (twice < divisor) return quotient;
  return value < 0 ? quotient - 1 : quotient + 1;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

ECurrency::ECurrency(int units) : raw_(int64_t{units} * kScale) {}

ECurrency::ECurrency(long units) : ECurrency(static_cast<long long>(units)) {}

ECurrency::ECurrency(long long units)
    : raw_(units >= -kMaxUnits && units <= kMaxUnits ? units * kScale : 0) {}

ECurrency::ECurrency(double x) {
  const double magnitude = std::fabs(x);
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
  return FromRaw(negative ? -magnitude : magnitude);
}

ECurrency ECurrency::Multiply(const ECurrency& factor, int decimals) const {
  if (decimals < 0) decimals = 0;
  if (decimals > 4) decimals = 4;
  const int64_t step = PowerOfTen(4 - decimals);
  // The exact product counts hundred-millionths; keep multiples of step
  // ten-thousandths.
  const Wide product = Wide{raw_} * factor.raw_;
  const Wide steps = DivideRounded(product, Wide{kScale} * step);
  const Wide result = steps * step;
  return FitsRaw(result) ? FromRaw(static_cast<int64_t>(result)) : ECurrency();
}

ECurrency ECurrency::DivideBy(long long divisor) const {
  if (divisor == 0) return ECurrency();
  Wide value = raw_;
  Wide by = divisor;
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
  char digits[32];
  const int n =
      std::snprintf(digits, sizeof digits, "%s%llu", raw_ < 0 ? "-" : "",
                    static_cast<unsigned long long>(whole));
  std::string text(digits, static_cast<size_t>(n));
  if (width < 0 || text.size() > static_cast<size_t>(width))
    return Chaine(std::move(text));

  std::string tail;
  if (decimals > 0) {
    std::snprintf(digits, sizeof digits, "%04llu",
                  static_cast<unsigned long long>(fraction));
    std::string fraction_text(digits, 4);
    fraction_text.resize(static_cast<size_t>(decimals),
                         '0');  // cuts below 4, pads above
    tail = separator.str() + fraction_text;
  }
  text.append(tail, 0, static_cast<size_t>(width) - text.size());
  return Chaine(std::move(text));
}
