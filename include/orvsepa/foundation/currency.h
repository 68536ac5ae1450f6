// ECurrency: an amount of money in fixed point with four decimals, its text
// forms and the rounding rules that the written files rely on.
#ifndef ORVSEPA_FOUNDATION_CURRENCY_H_
#define ORVSEPA_FOUNDATION_CURRENCY_H_

#include <compare>
#include <cstdint>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// A signed count of ten-thousandths of the currency unit: 12.5 is held as
// 125000. A value type without currency code; sums and comparisons are exact.
class ORVSEPA_EXPORT ECurrency {
 public:
  // Zero.
  ECurrency() = default;
  // Whole units: n × 10000; a whole number whose amount does not fit gives 0.
  ECurrency(int units);   // NOLINT: amounts are written as numbers everywhere
  ECurrency(long units);  // NOLINT
  ECurrency(long long units);  // NOLINT
  // Unsigned counts (TransactionCount(), sizes) convert as whole units too.
  ECurrency(unsigned int units);        // NOLINT
  ECurrency(unsigned long units);       // NOLINT
  ECurrency(unsigned long long units);  // NOLINT
  // 0 when |x| is not below 1e14 (or x is not a number); otherwise the whole
  // ten-thousandths of |x|, plus one when the discarded fraction is above one
  // half, with the sign of x: 0.00005 gives 0, 0.00006 one ten-thousandth.
  ECurrency(double x);  // NOLINT

  // Reads a decimal text: leading blanks, one sign, the whole part, then "." or
  // "," and the decimals; four decimals are kept and a fifth of 5 or more
  // rounds the fourth up. Reading stops at the first character that cannot
  // continue the number; a text without digits gives 0, and so does a whole
  // part of more than 14 digits, before or after the rounding.
  static ECurrency FromText(const Chaine& text);
  // Reads a text that must be an amount as a whole, as files write them: one
  // or more digits, then optionally "." and decimals ("12", "12.5", "0.50",
  // ".5" and "5." as XML Schema allows). No blank, sign, exponent or other
  // character anywhere: the caller removes the white space its format allows
  // around the value. Zeros ending the decimals do not count, the other
  // decimals must be at most maxDecimals (4 at most, as an amount holds four),
  // and the whole part at most 14 digits after its leading zeros. Returns true
  // and sets out when the whole text is such an amount; otherwise returns false
  // and leaves out unchanged. Nothing is rounded.
  // Example: Parse("6543.1x", amount) is false; Parse("6543.10", amount, 2)
  // sets amount to 6543.1.
  static bool Parse(const Chaine& text, ECurrency& out, int maxDecimals = 4);
  // Reads an amount as a person writes it in French: blanks around it, an
  // optional "-", the whole part either plain ("1234") or in groups of three
  // digits separated by a space or a no-break space (0xA0) ("1 234 567"), then
  // optionally "," or "." and the decimals ("1 234,56", "1234.56"). A point
  // followed by exactly three digits ("1.200") is refused, as it may separate
  // thousands. The same limits as Parse hold; true and out set only when the
  // whole text is read.
  static bool ParseWritten(const Chaine& text, ECurrency& out,
                           int maxDecimals = 4);
  // The amount of raw ten-thousandths.
  static ECurrency FromRaw(int64_t raw) {
    ECurrency amount;
    amount.raw_ = raw;
    return amount;
  }

  // The count of ten-thousandths.
  int64_t Raw() const { return raw_; }
  // The whole units, truncated toward zero.
  long long WholePart() const { return raw_ / kScale; }
  bool IsZero() const { return raw_ == 0; }

  // The product of two amounts kept with decimals decimals (above 4 counts as
  // 4, below 0 as 0), rounded half away from zero; a product that does not fit
  // gives 0. The cents of an amount are Multiply(100, 0).WholePart().
  [[nodiscard]] ECurrency Multiply(const ECurrency& factor, int decimals) const;
  // This amount divided by a whole number, rounded half away from zero to the
  // ten-thousandth; a division by zero gives 0. Turns cents back into units:
  // FromText("123456").DivideBy(100) is 1234.56.
  [[nodiscard]] ECurrency DivideBy(long long divisor) const;

  // The text form: the whole part in decimal ("-" before a negative amount),
  // then the separator and decimals digits, rounded half up when decimals is 1
  // to 3, cut (0) or padded with zeros (above 4) otherwise. A zero amount gives
  // the empty text. The fraction is cut to what fits in width characters after
  // the whole part; a whole part wider than width is written alone. The XML
  // writers use ToText(2, 34, ".").
  Chaine ToText(int decimals, int width, const Chaine& separator) const;

  ECurrency operator-() const { return FromRaw(Wrap(0ULL - Bits(raw_))); }
  // Plain 64-bit sums and differences.
  ECurrency& operator+=(const ECurrency& other) {
    raw_ = Wrap(Bits(raw_) + Bits(other.raw_));
    return *this;
  }
  ECurrency& operator-=(const ECurrency& other) {
    raw_ = Wrap(Bits(raw_) - Bits(other.raw_));
    return *this;
  }
  friend ECurrency operator+(ECurrency a, const ECurrency& b) { return a += b; }
  friend ECurrency operator-(ECurrency a, const ECurrency& b) { return a -= b; }

  friend bool operator==(const ECurrency& a, const ECurrency& b) = default;
  friend std::strong_ordering operator<=>(const ECurrency& a,
                                          const ECurrency& b) = default;

  static constexpr int64_t kScale = 10000;

 private:
  // Two's-complement wrapping, so that an overflowing sum is not undefined.
  static uint64_t Bits(int64_t v) { return static_cast<uint64_t>(v); }
  static int64_t Wrap(uint64_t v) { return static_cast<int64_t>(v); }

  int64_t raw_ = 0;
};

#endif  // ORVSEPA_FOUNDATION_CURRENCY_H_
