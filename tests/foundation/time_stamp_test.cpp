/*
 * Checks the millisecond time stamp against fixed instants, converting it to text and to calendar
 * dates and back under several time zones. The zone is process-wide state taken from the TZ
 * environment variable, so the fixture saves it before each test and restores it afterwards, while
 * the tests switch it as they go. A stamp of zero milliseconds means not set, and that rule runs
 * through formatting, date conversion and the expected results.
 */
#include "orvsepa/foundation/time_stamp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Zones as POSIX rules, so that no time-zone database is needed.
constexpr const char* kParis = "CET-1CEST,M3.5.0,M10.5.0/3";
// POSIX offsets count westwards, so EST5 is UTC-5 and the -5:30 of the next rule is UTC+5:30.
// M3.2.0 is the second Sunday of March.
constexpr const char* kNewYork = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* kKolkata = "<+0530>-5:30";
constexpr const char* kUtc = "UTC0";
// Daylight saving starts at midnight: 2018-11-04 begins at 01:00 local time.
constexpr const char* kSaoPaulo2018 = "<-03>3<-02>,M11.1.0/0,M2.3.0/0";

// The field nnn is the milliseconds and zz the offset, written as Z in UTC. Case matters: MM is
// the month, mm the minutes.
constexpr const char* kLocalPattern = "yyyy-MM-dd'T'hh:mm:ss.nnnzz";
constexpr const char* kUtcPattern = "yyyy-MM-dd'T'hh:mm:sszz";

// 2013-05-02T08:15:30.123Z.
constexpr int64_t kMay2013 = 1367482530123;
// 2013-01-15T12:00:00.000Z.
constexpr int64_t kJanuary2013 = 1358251200000;

class ETimeStampTest : public testing::Test {
 protected:
  void SetUp() override {
    // An absent TZ stays nullopt, which differs from an empty one, so TearDown can unset the
    // variable instead of setting it to an empty string.
    if (const char* tz = std::getenv("TZ")) saved_tz_ = tz;
  }
  void TearDown() override {
    if (saved_tz_) {
      setenv("TZ", saved_tz_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  // Only the environment changes here, without tzset, so the expectations hold only if the
  // conversion under test picks up the new TZ itself.
  static void SetZone(const char* tz) { setenv("TZ", tz, 1); }

 private:
  std::optional<std::string> saved_tz_;
};

// The last case needs rounding down: -1 ms is second -1 plus 999 ms, hence 23:59:59.999 UTC and
// 00:59:59.999 in Paris. Rounding towards zero would leave a negative millisecond part.
TEST_F(ETimeStampTest, FormatsInTheLocalZoneWithDaylightSaving) {
  struct Case {
    const char* zone;
    int64_t milliseconds;
    const char* text;
  } cases[] = {
      {kParis, kMay2013, "2013-05-02T10:15:30.123+02:00"},
      {kParis, kJanuary2013, "2013-01-15T13:00:00.000+01:00"},
      {kNewYork, kMay2013, "2013-05-02T04:15:30.123-04:00"},
      {kNewYork, kJanuary2013, "2013-01-15T07:00:00.000-05:00"},
      {kKolkata, kMay2013, "2013-05-02T13:45:30.123+05:30"},
      {kUtc, kMay2013, "2013-05-02T08:15:30.123Z"},
      {kParis, -1, "1970-01-01T00:59:59.999+01:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.zone << " " << c.milliseconds);
    SetZone(c.zone);
    EXPECT_EQ(ETimeStamp::FromMilliseconds(c.milliseconds)
                  .Format(kLocalPattern, false),
              c.text);
  }
}

TEST_F(ETimeStampTest, FormatsInUtcWhateverTheZone) {
  SetZone(kNewYork);
  EXPECT_EQ(ETimeStamp::FromMilliseconds(kMay2013).Format(kUtcPattern, true),
            "2013-05-02T08:15:30Z");
  EXPECT_EQ(ETimeStamp::FromMilliseconds(kMay2013).Format(kLocalPattern, true),
            "2013-05-02T08:15:30.123Z");
  EXPECT_EQ(ETimeStamp::FromMilliseconds(-1).Format(kLocalPattern, true),
            "1969-12-31T23:59:59.999Z");
  EXPECT_EQ(ETimeStamp::FromMilliseconds(951782400000).Format("yyyyMMdd", true),
            "20000229");
}

// INT64_MIN ends in 808, so rounding down to the second leaves 1000 - 808 = 192 ms. Computing this
// must not overflow at either end.
TEST_F(ETimeStampTest, FormatsTheLimitsOfItsRange) {
  SetZone(kParis);
  struct Case {
    int64_t milliseconds;
    const char* utc;
  };
  const Case cases[] = {
      {INT64_MAX, "292278994-08-17T07:12:55.807Z"},
      {INT64_MIN, "-292275055-05-16T16:47:04.192Z"},
      {INT64_MIN + 1, "-292275055-05-16T16:47:04.193Z"},
      {INT64_MAX - 807, "292278994-08-17T07:12:55.000Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc);
    const ETimeStamp stamp = ETimeStamp::FromMilliseconds(c.milliseconds);
    EXPECT_EQ(stamp.Format(kLocalPattern, true), c.utc);
    // The local zone gives the same instant or, beyond what the system
    // converts, nothing; never a wrong millisecond.
    const Chaine local = stamp.Format(kLocalPattern, false);
    if (!local.IsEmpty()) {
      // The local text ends in an offset of six characters such as +01:00, the UTC text in a
      // single Z. Both substrings therefore pick the point and three millisecond digits, for
      // example .807.
      EXPECT_EQ(local.View().substr(local.View().size() - 10, 4),
                std::string_view(c.utc).substr(strlen(c.utc) - 5, 4));
    }
    (void)stamp.LocalDate();  // no overflow either
  }
}

TEST_F(ETimeStampTest, NotSetIsZeroAndWritesNothing) {
  const ETimeStamp none;
  EXPECT_FALSE(none.IsSet());
  EXPECT_EQ(none.Milliseconds(), 0);
  EXPECT_EQ(none.Format(kUtcPattern, true), "");
  EXPECT_TRUE(none.LocalDate().IsEmpty());
  EXPECT_FALSE(ETimeStamp::FromLocalDate(BDate()).IsSet());
  // An impossible date gives a stamp that is not set; it does not roll over to 1 March.
  EXPECT_FALSE(ETimeStamp::FromLocalDate(BDate(30, 2, 2024)).IsSet());
}

TEST_F(ETimeStampTest, LocalDateFollowsTheZone) {
  // 2013-03-31T22:30:00Z: still 31 March in UTC, already 1 April in Paris
  // (summer time).
  const ETimeStamp stamp = ETimeStamp::FromMilliseconds(1364769000000);
  SetZone(kParis);
  EXPECT_EQ(stamp.LocalDate(), BDate(1, 4, 2013));
  SetZone(kUtc);
  EXPECT_EQ(stamp.LocalDate(), BDate(31, 3, 2013));
  // In New York the same instant is 18:30 on 31 March.
  SetZone(kNewYork);
  EXPECT_EQ(stamp.LocalDate(), BDate(31, 3, 2013));
}

// Paris changes its clocks at 02:00 on 31 March, so that day's midnight is still UTC+1 and the
// next one UTC+2. In the São Paulo case midnight does not exist, and the day starts at 01:00 local
// time, which is 03:00 UTC.
TEST_F(ETimeStampTest, FromLocalDateIsLocalMidnight) {
  struct Case {
    const char* zone;
    BDate date;
    const char* utc;
  } cases[] = {
      {kParis, BDate(30, 3, 2013), "2013-03-29T23:00:00Z"},
      {kParis, BDate(31, 3, 2013), "2013-03-30T23:00:00Z"},
      {kParis, BDate(1, 4, 2013), "2013-03-31T22:00:00Z"},
      {kNewYork, BDate(2, 5, 2013), "2013-05-02T04:00:00Z"},
      {kUtc, BDate(1, 1, 1970),
       ""},  // the epoch itself is the stamp that is not set
      {kUtc, BDate(29, 2, 2024), "2024-02-29T00:00:00Z"},
      {kSaoPaulo2018, BDate(4, 11, 2018), "2018-11-04T03:00:00Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.zone << " " << c.date.Format("yyyy-MM-dd").c_str());
    SetZone(c.zone);
    const ETimeStamp stamp = ETimeStamp::FromLocalDate(c.date);
    EXPECT_EQ(stamp.Format(kUtcPattern, true), c.utc);
    // A stamp that is not set has an empty local date, so the round trip applies only to the
    // others.
    if (stamp.IsSet()) {
      EXPECT_EQ(stamp.LocalDate(), c.date);
    }
  }
}

TEST_F(ETimeStampTest, NowIsTheSystemClock) {
  // Read around the call from the same clock: time() may lag it by a few
  // milliseconds, which once made this test fail.
  const auto milliseconds = [] {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  const int64_t before = milliseconds();
  const ETimeStamp now = ETimeStamp::Now();
  const int64_t after = milliseconds();
  EXPECT_TRUE(now.IsSet());
  // The bounds are inclusive because all three readings may fall within the same millisecond.
  EXPECT_GE(now.Milliseconds(), before);
  EXPECT_LE(now.Milliseconds(), after);
  EXPECT_LT(ETimeStamp::FromMilliseconds(1), now);
}

}  // namespace
