/*
 * Checks the calendar date type through its public interface: which day, month and year triples
 * count as valid, when a date is empty, how dates order and format, and what the numeric selectors
 * return. Empty and invalid are kept apart throughout, since an impossible date is neither valid
 * nor empty. Only the selector tests depend on the clock.
 */
#include "orvsepa/foundation/date.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

TEST(BDate, ValidityFollowsTheCalendar) {
  struct Case {
    int day, month, year;
    bool valid;
  } cases[] = {
      {29, 2, 2000, true},   {29, 2, 2024, true},  {29, 2, 1900, false},
      {29, 2, 2023, false},  {28, 2, 2023, true},  {0, 5, 2023, false},
      {1, 0, 2023, false},   {1, 13, 2023, false}, {1, 1, 0, false},
      {31, 4, 2023, false},  {30, 4, 2023, true},  {31, 12, 9999, true},
      {1, 1, 10000, false},  {1, 1, -9999, true},  {1, 1, -10000, false},
      {300, 1, 2023, false}, {-1, 1, 2023, false}, {1, 1, 70000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.day << "/" << c.month << "/" << c.year);
    EXPECT_EQ(BDate(c.day, c.month, c.year).IsValid(), c.valid);
  }
}

// Cut to 8 bits, 287 would become 31 and 257 would become 1; cut to 16 bits, 67560 would become
// 2024. Each would then pass as a real date, so the range has to be judged before narrowing.
TEST(BDate, NoPathHoldsAnImpossibleDayAsValid) {
  // 31 and 30 February, 31st of short months, and values beyond what the
  // fields hold, whether built or assigned.
  struct Case {
    int day, month, year;
  } cases[] = {
      {31, 2, 2023},         {31, 2, 2024},       {30, 2, 2024},
      {30, 2, 2000},         {31, 6, 2024},       {31, 9, 2024},
      {31, 11, 2024},        {256 + 31, 1, 2024}, {31, 256 + 1, 2024},
      {31, 1, 65536 + 2024},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.day << "/" << c.month << "/" << c.year);
    const BDate date(c.day, c.month, c.year);
    EXPECT_FALSE(date.IsValid());
    EXPECT_FALSE(date.IsEmpty());
    BDate assigned(1, 1, 2024);
    assigned = date;
    EXPECT_FALSE(assigned.IsValid());
  }
  for (int selector = 0; selector <= 10; ++selector) {
    const BDate date(selector);
    // Selectors without a meaning, such as 6, 7 and 10, must give the empty date rather than a
    // half-filled one.
    EXPECT_TRUE(date.IsEmpty() || date.IsValid()) << selector;
  }
}

TEST(BDate, AllZeroIsTheDateThatIsNotSet) {
  EXPECT_TRUE(BDate().IsEmpty());
  EXPECT_FALSE(BDate().IsValid());
  EXPECT_EQ(BDate(), BDate(0, 0, 0));
  EXPECT_TRUE(BDate(0).IsEmpty());
  // One nonzero part is enough to make a date not empty, even when no such day exists.
  EXPECT_FALSE(BDate(0, 1, 2023).IsEmpty());
  EXPECT_FALSE(BDate(-1, 0, 0).IsEmpty());
  EXPECT_EQ(BDate().Format("yyyy-MM-dd"), "");
}

TEST(BDate, ComparesByYearThenMonthThenDay) {
  EXPECT_LT(BDate(31, 12, 2022), BDate(1, 1, 2023));
  EXPECT_LT(BDate(30, 1, 2023), BDate(1, 2, 2023));
  EXPECT_LT(BDate(1, 2, 2023), BDate(2, 2, 2023));
  EXPECT_EQ(BDate(2, 2, 2023), BDate(2, 2, 2023));
  EXPECT_NE(BDate(2, 2, 2023), BDate(3, 2, 2023));
}

TEST(BDate, FormatsWithPattern) {
  const BDate date(5, 3, 2024);
  EXPECT_EQ(date.Format("yyyy-MM-dd"), "2024-03-05");
  EXPECT_EQ(date.Format("ddMMyy"), "050324");
  EXPECT_EQ(date.Format("dd/MM/yyyy"), "05/03/2024");
  // Quoted text is copied literally, so only the second yyyy becomes the year.
  EXPECT_EQ(date.Format("'yyyy='yyyy"), "yyyy=2024");
  EXPECT_EQ(BDate(1, 1, 12).Format("yyyy-MM-dd"), "0012-01-01");
}

TEST(BDate, SelectorsAreRelativeToTheLocalDate) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int year = local.tm_year + 1900;
  const int month = local.tm_mon + 1;
  const BDate today(1);
  // The clock is read twice, first by time() and then by the selector. If the day changes in
  // between, the expected values no longer apply.
  if (today.Day() != local.tm_mday)
    GTEST_SKIP() << "midnight passed during the test";
  EXPECT_EQ(today, BDate(local.tm_mday, month, year));
  EXPECT_EQ(BDate(2), today);
  EXPECT_EQ(BDate(3), today);
  EXPECT_EQ(BDate(4), BDate(1, month, year));
  // Selector 5 is the last day of the current month, which depends on leap years in February.
  EXPECT_EQ(BDate(5), BDate(BDate::DaysInMonth(month, year), month, year));
  EXPECT_EQ(BDate(8), BDate(1, 1, year));
  EXPECT_EQ(BDate(9), BDate(31, 12, year));
  for (int other : {-1, 6, 7, 10}) EXPECT_TRUE(BDate(other).IsEmpty()) << other;
}

}  // namespace
