/*
 * Tests the amount type ECurrency, whose raw value counts ten-thousandths: 12.5 is 125000. The
 * tests cover building amounts from numbers and text, arithmetic, and writing them out. Rounding
 * and range differ from one operation to another, so the expected values of one table do not carry
 * over to the next. Results that do not fit are expected to be 0, or a refusal from the two
 * parsers that return a success flag.
 */
#include "orvsepa/foundation/currency.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

// An exact half goes towards zero here: 0.00005 gives 0 and 0.00006 gives 1. From 1e14 on the
// result is 0, although the raw value would still fit in 64 bits. NaN gives 0 as well.
TEST(ECurrency, FromDoubleRoundsAboveOneHalf) {
  struct Case {
    double x;
    int64_t raw;
  } cases[] = {
      {0.00005, 0},   {0.00006, 1},        {-0.00006, -1},
      {-2.5, -25000}, {1e14, 0},           {-1e14, 0},
      {12.5, 125000}, {0.29, 2900},        {99999999999.99, 999999999999900},
      {0.0, 0},       {1234.56, 12345600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ECurrency(c.x).Raw(), c.raw);
  }
  EXPECT_EQ(ECurrency(std::numeric_limits<double>::quiet_NaN()).Raw(), 0);
}

// Whole numbers may go up to what 64 bits hold, further than doubles: 922337203685477 times 10000
// still fits, while one unit more gives 0.
TEST(ECurrency, FromWholeNumberCountsUnits) {
  EXPECT_EQ(ECurrency(7).Raw(), 70000);
  EXPECT_EQ(ECurrency(-3L).Raw(), -30000);
  EXPECT_EQ(ECurrency(123456789012LL).Raw(), 1234567890120000);
  EXPECT_EQ(ECurrency(std::numeric_limits<long long>::max()).Raw(), 0);
  EXPECT_EQ(ECurrency(3u).Raw(), 30000);
  EXPECT_EQ(ECurrency(std::numeric_limits<unsigned int>::max()).Raw(),
            int64_t{std::numeric_limits<unsigned int>::max()} * 10000);
  EXPECT_EQ(ECurrency(size_t{12}).Raw(), 120000);
  EXPECT_EQ(ECurrency(922337203685477ULL).Raw(), 9223372036854770000);
  EXPECT_EQ(ECurrency(922337203685478ULL).Raw(), 0);
  EXPECT_EQ(ECurrency(std::numeric_limits<unsigned long long>::max()).Raw(), 0);
  EXPECT_EQ(ECurrency().Raw(), 0);
}

// Reading is lenient: leading spaces, a sign, and a point or comma are accepted, and the text is
// used up to the first character that does not belong, so "12.34.56" gives 12.34. Further decimals
// round with halves away from zero: "-0.00005" gives -1, unlike the same double. Leading zeros do
// not count against the 14 whole digits.
TEST(ECurrency, FromTextReadsDecimalText) {
  struct Case {
    const char* text;
    int64_t raw;
  } cases[] = {
      {"0000000123456", 1234560000},
      {"12.34", 123400},
      {"12,34", 123400},
      {"  -7.5", -75000},
      {"+3", 30000},
      {"1.23456", 12346},
      {"1.23454", 12345},
      {"1.999951", 20000},
      {"-0.00005", -1},
      {"12.34.56", 123400},
      {"12a", 120000},
      {".5", 5000},
      {"", 0},
      {"abc", 0},
      {"- 5", 0},
      {"99999999999999.9999", 999999999999999999},
      {"100000000000000", 0},
      {"99999999999999.99995", 0},  // rounds to 15 whole digits
      {"-99999999999999,99999", 0},
      {"000000000000000000042", 420000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ECurrency::FromText(c.text).Raw(), c.raw);
  }
}

// Unlike FromText, the whole text must be an amount, without sign, space or comma. Zeros beyond
// max_decimals are accepted, as in "1.1000000" with 2, but other digits there are refused instead
// of rounded. A max_decimals of 9 still allows no more than four significant decimals.
TEST(ECurrency, ParseReadsOnlyAWholeAmount) {
  // Serves as both the starting value and the mark of a refusal, so no accepted row may expect a
  // raw value of -1.
  constexpr int64_t kUnchanged = -1;
  struct Case {
    const char* text;
    int max_decimals;
    int64_t raw;  // kUnchanged: refused
  } cases[] = {
      {"12", 4, 120000},
      {"12.5", 4, 125000},
      {"0.50", 2, 5000},
      {".5", 4, 5000},
      {"5.", 4, 50000},
      {"0000000123456", 4, 1234560000},
      {"1.1000000", 2, 11000},
      {"1.2345", 4, 12345},
      {"99999999999999.9999", 4, 999999999999999999},
      {"000000099999999999999", 4, 999999999999990000},
      {"0", 4, 0},
      {"6543.1x", 4, kUnchanged},
      {"1e3", 4, kUnchanged},
      {"1E3", 4, kUnchanged},
      {"100000000000000", 4, kUnchanged},
      {"123456789012345.00", 4, kUnchanged},
      {"1.23456", 4, kUnchanged},
      {"1.234", 2, kUnchanged},
      {"1.5", 0, kUnchanged},
      {"1.00001", 9, kUnchanged},
      {"-5", 4, kUnchanged},
      {"+5", 4, kUnchanged},
      {" 5", 4, kUnchanged},
      {"5 ", 4, kUnchanged},
      {"1 234", 4, kUnchanged},
      {"12,34", 4, kUnchanged},
      {"12.34.56", 4, kUnchanged},
      {"", 4, kUnchanged},
      {".", 4, kUnchanged},
      {"abc", 4, kUnchanged},
      {"0x10", 4, kUnchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << '"' << c.text << "\" / " << c.max_decimals);
    // Preset so that the second check proves a refused text leaves the amount untouched.
    ECurrency amount = ECurrency::FromRaw(kUnchanged);
    EXPECT_EQ(ECurrency::Parse(c.text, amount, c.max_decimals),
              c.raw != kUnchanged);
    EXPECT_EQ(amount.Raw(), c.raw);
  }
}

// Spaces or no-break spaces (0xA0) may separate thousands, but then every group after the first
// needs exactly three digits: "12 34,56" and "1234 567" are refused. "1,200" is 1.2, whereas
// "1.200" is refused. Literals are split after \xA0 because the digits that follow would otherwise
// be read as part of the escape.
TEST(ECurrency, ParseWrittenReadsTheFrenchWayOfWritingAmounts) {
  constexpr int64_t kUnchanged = -1;
  struct Case {
    const char* text;
    int64_t raw;  // kUnchanged: refused
  } cases[] = {
      {"1 234,56", 12345600},
      {"1\xA0"
       "234,56",
       12345600},
      {"12 345 678,9", 123456789000},
      {"1234,56", 12345600},
      {"1234.56", 12345600},
      {"  -7,5 ", -75000},
      {"\xA0"
       "42\xA0",
       420000},
      {"999 999,99", 9999999900},
      {",5", 5000},
      {"12,", 120000},
      {"1,200", 12000},
      {"1.200", kUnchanged},
      {"1.234,56", kUnchanged},
      {"12 34,56", kUnchanged},
      {"1234 567", kUnchanged},
      {"1  234", kUnchanged},
      {"1 234 5", kUnchanged},
      {" 234 ,5", kUnchanged},
      {"12abc", kUnchanged},
      {"1e3", kUnchanged},
      {"+5", kUnchanged},
      {"- 5", kUnchanged},
      {"--5", kUnchanged},
      {"1,23456", kUnchanged},
      {"100 000 000 000 000", kUnchanged},
      {"", kUnchanged},
      {"-", kUnchanged},
      {",", kUnchanged},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
    ECurrency amount = ECurrency::FromRaw(kUnchanged);
    EXPECT_EQ(ECurrency::ParseWritten(c.text, amount), c.raw != kUnchanged);
    EXPECT_EQ(amount.Raw(), c.raw);
  }
}

TEST(ECurrency, DivideByTurnsCentsIntoUnits) {
  EXPECT_EQ(ECurrency::FromText("0000000123456").DivideBy(100),
            ECurrency(1234.56));
  EXPECT_EQ(ECurrency(1).DivideBy(3).Raw(), 3333);
  // 20000 / 3 is 6666.67, rounded to 6667.
  EXPECT_EQ(ECurrency(2).DivideBy(3).Raw(), 6667);
  EXPECT_EQ(ECurrency(-2).DivideBy(3).Raw(), -6667);
  // 5 / -10 is -0.5, and the half goes away from zero to -1.
  EXPECT_EQ(ECurrency::FromRaw(5).DivideBy(-10).Raw(), -1);
  EXPECT_EQ(ECurrency(5).DivideBy(0).Raw(), 0);
  // The lowest 64-bit value has no positive counterpart, so this quotient cannot be represented
  // and 0 is expected, as for a division by zero.
  EXPECT_EQ(ECurrency::FromRaw(std::numeric_limits<int64_t>::min())
                .DivideBy(-1)
                .Raw(),
            0);
}

// The product is rounded to the given number of decimals: 12.345 x 100 = 1234.5 becomes 1235 with
// none, hence raw 12350000. Asking for 9 decimals gives the same as 4. The factors are already
// exact ten-thousandths, so 1.005 rounds to 1.01 although the double lies slightly off.
TEST(ECurrency, MultiplyKeepsDecimalsRoundingHalfAwayFromZero) {
  struct Case {
    double a, b;
    int decimals;
    int64_t raw;
  } cases[] = {
      {12.345, 100, 0, 12350000},   {12.3449, 100, 0, 12340000},
      {-12.345, 100, 0, -12350000}, {1.005, 1, 2, 10100},
      {-1.005, 1, 2, -10100},       {1.2345, 1, 3, 12350},
      {0.0001, 0.5, 4, 1},          {0.0001, 0.5, 9, 1},
      {0.0001, -0.5, 4, -1},        {1234.56, 100, 0, 1234560000},
      {2.5, 0.4, -1, 10000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.a << " x " << c.b << " / " << c.decimals);
    EXPECT_EQ(ECurrency(c.a).Multiply(ECurrency(c.b), c.decimals).Raw(), c.raw);
  }
  const ECurrency huge = ECurrency(99999999999999.0);
  EXPECT_EQ(huge.Multiply(huge, 2).Raw(), 0);
}

// Halves round away from zero, so raw 99950, or 9.995, is written "10.00". With 0 decimals the
// fraction is dropped instead: 1.9999 gives "1". Zero gives an empty text, while -40 keeps its
// sign as "-0.00". The width cuts decimals and separator from the right but never the whole part:
// 1234.50 in width 5 is "1234." and in width 2 still "1234".
TEST(ECurrency, ToTextFollowsDecimalsWidthAndSeparator) {
  struct Case {
    int64_t raw;
    int decimals, width;
    const char* separator;
    const char* text;
  } cases[] = {
      {12345000, 2, 34, ".", "1234.50"},
      {50, 2, 34, ".", "0.01"},
      {49, 2, 34, ".", "0.00"},
      {70000, 2, 34, ".", "7.00"},
      {-40, 2, 34, ".", "-0.00"},
      {0, 2, 34, ".", ""},
      {99950, 2, 34, ".", "10.00"},
      {-99950, 2, 34, ".", "-10.00"},
      {12345, 3, 34, ",", "1,235"},
      {12345, 1, 34, ".", "1.2"},
      {12355, 1, 34, ".", "1.2"},
      {12500, 1, 34, ".", "1.3"},
      {19999, 0, 34, ".", "1"},
      {12345, 4, 34, ".", "1.2345"},
      {12345, 6, 34, ".", "1.234500"},
      {12345000, 2, 6, ".", "1234.5"},
      {12345000, 2, 5, ".", "1234."},
      {12345000, 2, 4, ".", "1234"},
      {12345000, 2, 2, ".", "1234"},
      {12345000, 2, 34, "", "123450"},
      {-12345000, 2, 34, " EUR ", "-1234 EUR 50"},
      {std::numeric_limits<int64_t>::min(), 4, 34, ".",
       "-922337203685477.5808"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.raw << " " << c.decimals << " " << c.width);
    EXPECT_EQ(
        ECurrency::FromRaw(c.raw).ToText(c.decimals, c.width, c.separator),
        c.text);
  }
}

TEST(ECurrency, SumsCompareAndWholePart) {
  ECurrency total;
  total += ECurrency(12.5);
  total += ECurrency(-2.25);
  EXPECT_EQ(total.Raw(), 102500);
  EXPECT_EQ((total - ECurrency(10)).Raw(), 2500);
  EXPECT_EQ((-total).Raw(), -102500);
  EXPECT_LT(ECurrency(-1), ECurrency(0.0001));
  EXPECT_GT(total, 10);
  EXPECT_EQ(ECurrency(10.99).WholePart(), 10);
  // The fraction is dropped towards zero, so this is -10 and not -11.
  EXPECT_EQ(ECurrency(-10.99).WholePart(), -10);
}

}  // namespace
