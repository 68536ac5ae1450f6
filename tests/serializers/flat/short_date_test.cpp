#include "serializers/flat/short_date.h"

#include <gtest/gtest.h>

namespace {

using orvsepa::flat::ParseShortDate;

TEST(ParseShortDate, PlacesTheYearNearTheCurrentYear) {
  const struct {
    const char* text;
    int current_year;
    BDate expected;
  } cases[] = {
      // Up to two years ahead, else in the past.
      {"150119", 2018, BDate(15, 1, 2019)},
      {"150120", 2018, BDate(15, 1, 2020)},
      {"150121", 2018, BDate(15, 1, 1921)},
      {"150118", 2018, BDate(15, 1, 2018)},
      {"150117", 2018, BDate(15, 1, 2017)},
      {"311299", 2099, BDate(31, 12, 2099)},
      {"010100", 2099, BDate(1, 1, 2100)},
      // Five characters: the year by its last digit, within the decade.
      {"31129", 2018, BDate(31, 12, 2019)},
      {"01010", 2018, BDate(1, 1, 2020)},
      {"01011", 2018, BDate(1, 1, 2011)},
      {"01018", 2018, BDate(1, 1, 2018)},
      {"01017", 2018, BDate(1, 1, 2017)},
      // 29 February 2019 is invalid: the past is tried, invalid as well.
      {"290219", 2018, BDate(29, 2, 1919)},
      {"290220", 2018, BDate(29, 2, 2020)},
      // The past is preferred, invalid: the coming year is taken.
      {"290200", 1995, BDate(29, 2, 2000)},
      {"29024", 2018, BDate(29, 2, 2024)},
      // Spaces are removed from each piece; a piece without digits is 0.
      {" 1 219", 2018, BDate(1, 2, 2019)},
      {"AABB19", 2018, BDate(0, 0, 1919)},
      // Day and month are never corrected.
      {"321319", 2018, BDate(32, 13, 1919)},
      // The unset date of a record reads as day and month 0.
      {"00000", 2018, BDate(0, 0, 2010)},
      // A text of another length reads as DDMMYY, missing characters as 0.
      {"0101", 2018, BDate(1, 1, 2000)},
      {"", 2018, BDate(0, 0, 2100)},
      {"01011999", 2018, BDate(1, 1, 2019)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << '"' << c.text << "\" in " << c.current_year);
    const BDate date = ParseShortDate(c.text, c.current_year);
    EXPECT_EQ(date.Day(), c.expected.Day());
    EXPECT_EQ(date.Month(), c.expected.Month());
    EXPECT_EQ(date.Year(), c.expected.Year());
  }
}

TEST(ParseShortDate, PiecesKeepTheBitsOfTheirFields) {
  // "-1" as a day keeps the low 8 bits of -1.
  const BDate date = ParseShortDate("-1-119", 2018);
  EXPECT_EQ(date.Day(), 255);
  EXPECT_EQ(date.Month(), 255);
  EXPECT_EQ(date.Year(), 1919);
}

}  // namespace
