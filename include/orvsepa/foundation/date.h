// BDate: a calendar date of the interface (requested execution dates, mandate
// signature dates, dates of birth), written with a pattern such as
// "yyyy-MM-dd".
#ifndef ORVSEPA_FOUNDATION_DATE_H_
#define ORVSEPA_FOUNDATION_DATE_H_

#include <compare>
#include <cstdint>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// A day, a month (1 = January) and a year, with no time and no zone. All three
// zero is the date that is not set. Any values may be held; IsValid() says
// whether they make a real date of the years -9999..9999 (year 0 excluded).
// Dates compare by year, then month, then day.
class ORVSEPA_EXPORT BDate {
 public:
  // Values of the selector constructor.
  enum Selector : int32_t {
    SelectorNone = 0,
    SelectorToday = 1,  // 2 and 3 give today as well
    SelectorFirstDayOfMonth = 4,
    SelectorLastDayOfMonth = 5,
    SelectorFirstDayOfYear = 8,
    SelectorLastDayOfYear = 9,
  };

  // The date that is not set.
  BDate() = default;
  // A date relative to the host's local date: 0 not set; 1, 2 or 3 today; 4 and
  // 5 the first and last day of the current month; 8 and 9 the 1 January and
  // the 31 December of the current year. Any other selector gives the date that
  // is not set.
  explicit BDate(int selector);
  // Values beyond what a date field can hold (a day of 300, a year of 40000)
  // are kept as values that make the date invalid.
  BDate(int day, int month, int year);

  int Day() const { return day_; }
  int Month() const { return month_; }
  int Year() const { return year_; }

  bool IsValid() const;
  // True for the date that is not set (all three fields zero).
  bool IsEmpty() const { return day_ == 0 && month_ == 0 && year_ == 0; }

  // The number of days of a month: 1..12, February with 29 days in leap years;
  // 0 for any other month.
  static int DaysInMonth(int month, int year);
  static bool IsLeapYear(int year);

  // The date written with a pattern: yyyy the year in four digits, yy its last
  // two, MM the month and dd the day in two digits, text between apostrophes
  // copied literally, any other character copied. The date that is not set
  // gives the empty text.
  Chaine Format(const Chaine& pattern) const;

  friend bool operator==(const BDate& a, const BDate& b) = default;
  friend std::strong_ordering operator<=>(const BDate& a, const BDate& b) {
    if (a.year_ != b.year_) return a.year_ <=> b.year_;
    if (a.month_ != b.month_) return a.month_ <=> b.month_;
    return a.day_ <=> b.day_;
  }

 private:
  uint8_t day_ = 0;
  uint8_t month_ = 0;
  int16_t year_ = 0;
};

#endif  // ORVSEPA_FOUNDATION_DATE_H_
