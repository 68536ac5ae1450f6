/*
 * Checks how a variant made from numbers, C strings or Chaine values reads back as text, boolean,
 * date, time stamp or decimal. Most tests walk a table that pairs a text with the value expected
 * from it, and SCOPED_TRACE names the row that fails. Malformed text gives a default value or an
 * unset time stamp, not an error. One test first sets TZ, since a time stamp without a zone is
 * read as local time.
 */
#include "orvsepa/platform/variant.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "support/temp_folder.h"

namespace {

using orvsepa::test::ScopedEnvironment;

// Paris rules without the zone database: UTC+1, UTC+2 in summer.
constexpr char kParis[] = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(EVariant, WholeNumbersAreHeldInDecimal) {
  EXPECT_EQ(EVariant(0L).AsChaine(), "0");
  EXPECT_EQ(EVariant(-12L).AsChaine(), "-12");
  EXPECT_EQ(EVariant(18446744073709551615UL).AsChaine(),
            "18446744073709551615");
  EXPECT_EQ(EVariant(1).AsChaine(), "1");
  // Equality goes by the held text, not the numeric value: 7L equals "7", but "07" differs from
  // it.
  EXPECT_EQ(EVariant(7L), EVariant("7"));
  EXPECT_NE(EVariant("7"), EVariant("07"));
  EXPECT_EQ(EVariant(static_cast<const char*>(nullptr)).AsChaine(), "");
  EXPECT_EQ(EVariant(Chaine("Soci\xE9t\xE9")).AsChaine(), "Soci\xE9t\xE9");
}

TEST(EVariant, AsBoolAcceptsTheSchemaForms) {
  // White space around the word and letter case are ignored. An unknown text such as "yes" or "2"
  // is false, just like an empty one.
  const struct {
    const char* text;
    bool expected;
  } cases[] = {
      {"true", true}, {"1", true}, {" TRUE\n", true}, {"false", false},
      {"0", false},   {"", false}, {"yes", false},    {"2", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EVariant(c.text).AsBool(), c.expected);
  }
}

TEST(EVariant, AsDateReadsYearMonthDay) {
  // A zone or a time after the date is passed over, but other trailing text such as "x" gives
  // BDate(), as do short fields and slashes.
  const struct {
    const char* text;
    BDate expected;
  } cases[] = {
      {"2024-01-31", BDate(31, 1, 2024)},
      {" 2024-01-31\n", BDate(31, 1, 2024)},
      {"2024-01-31+01:00", BDate(31, 1, 2024)},
      {"2024-01-31T10:00:00Z", BDate(31, 1, 2024)},
      {"2024-02-30", BDate(30, 2, 2024)},  // kept, invalid
      {"24-01-31", BDate()},
      {"2024/01/31", BDate()},
      {"2024-1-31", BDate()},
      {"2024-01-31x", BDate()},
      {"", BDate()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EVariant(c.text).AsDate(), c.expected);
  }
}

TEST(EVariant, AsTimeStampWithZone) {
  // 2013-05-02T08:15:30.123Z
  constexpr int64_t kInstant = 1367482530123;
  // Expected values are offsets from kInstant: ".1" means 100 ms, so 23 less than .123, and
  // midnight UTC lies 29,730 s and 123 ms earlier. 24:00:00 on 1 May is that same midnight.
  const struct {
    const char* text;
    int64_t expected;
  } cases[] = {
      {"2013-05-02T08:15:30.123Z", kInstant},
      {"2013-05-02T10:15:30.123+02:00", kInstant},
      {"2013-05-02T10:15:30.123+0200", kInstant},
      {"2013-05-02T10:15:30.123+02", kInstant},
      {"2013-05-02T03:15:30.123-05:00", kInstant},
      {"2013-05-02T08:15:30.1239Z", kInstant},  // beyond milliseconds: cut
      {"2013-05-02T08:15:30,123Z", kInstant},
      {"2013-05-02T08:15:30.1Z", kInstant - 23},
      {"2013-05-02T08:15:30Z", kInstant - 123},
      {"2013-05-01T24:00:00Z",
       kInstant - (8 * 3600 + 15 * 60 + 30) * 1000 - 123},
      {"1969-12-31T23:59:59Z", -1000},
      {"2013-05-02Z", kInstant - (8 * 3600 + 15 * 60 + 30) * 1000 - 123},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(EVariant(c.text).AsTimeStamp().Milliseconds(), c.expected);
  }
}

TEST(EVariant, AsTimeStampWithoutZoneIsLocalTime) {
  // TZ must be set before tzset, which makes the C library read it.
  ScopedEnvironment tz("TZ", kParis);
  ::tzset();
  EXPECT_EQ(EVariant("2013-05-02T10:15:30.123").AsTimeStamp().Milliseconds(),
            1367482530123);  // summer: UTC+2
  EXPECT_EQ(EVariant("2013-01-02T09:00:00").AsTimeStamp().Milliseconds(),
            1357113600000);  // winter: UTC+1
  EXPECT_EQ(EVariant("2013-01-02").AsTimeStamp(),
            ETimeStamp::FromLocalDate(BDate(2, 1, 2013)));
}

TEST(EVariant, AsTimeStampRefusesMalformedTexts) {
  // Hour 24 is refused once a second follows it. Years near 999,999,999 lie some 3.2e19 ms from
  // 1970, beyond the 9.2e18 a signed 64-bit count holds.
  const char* const cases[] = {
      "",
      "2013-05-02T",
      "2013-05-02T10:15",
      "2013-05-02T25:00:00Z",
      "2013-05-02T24:00:01Z",
      "2013-05-02T10:60:00Z",
      "2013-05-02T10:15:60Z",
      "2013-02-30T10:15:30Z",
      "2013-13-01T10:15:30Z",
      "2013-05-02T10:15:30.Z",
      "2013-05-02T10:15:30+2:00",
      "2013-05-02T10:15:30+24:00",
      "2013-05-02T10:15:30Zjunk",
      "2013-05-02 10:15:30",
      // Instants whose milliseconds do not fit 64 bits.
      "-999992024-03-29",
      "999999999-12-31T23:59:59Z",
      "-999999999-01-01T00:00:00+01:00",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(EVariant(text).AsTimeStamp().IsSet());
    EXPECT_FALSE(EVariant(text).IsTimeStamp());
  }
}

TEST(EVariant, AsDecimalFollowsTheAmountTextRules) {
  // Raw amounts count ten-thousandths, so 1234.56 is 12345600; a comma also works as decimal sign.
  EXPECT_EQ(EVariant("1234.56").AsDecimal(), ECurrency::FromRaw(12345600));
  EXPECT_EQ(EVariant("-0,5").AsDecimal(), ECurrency::FromRaw(-5000));
  EXPECT_EQ(EVariant("abc").AsDecimal(), ECurrency());
  EXPECT_EQ(EVariant("\n   112.72 \r\n").AsDecimal(),
            ECurrency::FromRaw(1127200));
}

}  // namespace
