/*
 * Builds calendar dates from a selector or from three numbers, checks them against the Gregorian
 * rules and writes them through the shared pattern writer. Construction from numbers refuses
 * nothing: values too large for the fields are narrowed to ones that IsValid rejects later. The
 * selector path reads the local clock, moves the day and month as asked, and ends in the same
 * three-number constructor.
 */
#include "orvsepa/foundation/date.h"

#include <ctime>
#include <limits>

#include "foundation/date_time_pattern.h"
#include "foundation/local_time.h"

namespace {

// A value a date field cannot hold is stored as 255, which no valid date has.
uint8_t ToDayOrMonthField(int value) {
  return value >= 0 && value <= 255 ? static_cast<uint8_t>(value) : 255;
}

// A year beyond 16 bits is stored at the nearest end of the range, outside the
// valid years.
int16_t ToYearField(int value) {
  constexpr int kMin = std::numeric_limits<int16_t>::min();
  constexpr int kMax = std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(value < kMin   ? kMin
                              : value > kMax ? kMax
                                             : value);
}

// The host's local calendar date now.
std::tm LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!orvsepa::ToLocalTime(now, local)) local = std::tm{};
  return local;
}

}  // namespace

BDate::BDate(int selector) {
  if (selector < SelectorToday || selector > SelectorLastDayOfYear) return;
  // The accepted selectors form two separate ranges, so a number in the gap between the month and
  // year selectors is refused too.
  if (selector > SelectorLastDayOfMonth && selector < SelectorFirstDayOfYear)
    return;
  const std::tm now = LocalNow();
  int day = now.tm_mday;
  // std::tm counts months from 0 and years from 1900, while DaysInMonth and the fields use 1 to 12
  // and the full year.
  int month = now.tm_mon + 1;
  const int year = now.tm_year + 1900;
  switch (selector) {
    case SelectorFirstDayOfMonth:
      day = 1;
      break;
    case SelectorLastDayOfMonth:
      day = DaysInMonth(month, year);
      break;
    case SelectorFirstDayOfYear:
      day = 1;
      month = 1;
      break;
    case SelectorLastDayOfYear:
      day = 31;
      month = 12;
      break;
    default:  // today
      break;
  }
  *this = BDate(day, month, year);
}

BDate::BDate(int day, int month, int year)
    : day_(ToDayOrMonthField(day)),
      month_(ToDayOrMonthField(month)),
      year_(ToYearField(year)) {}

bool BDate::IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int BDate::DaysInMonth(int month, int year) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30,
                                  31, 31, 30, 31, 30, 31};
  // The test also keeps the table index within 0 to 11.
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool BDate::IsValid() const {
  // There is no year 0, and the ends where ToYearField stops, -32768 and 32767, fail here.
  if (year_ == 0 || year_ < -9999 || year_ > 9999) return false;
  if (month_ < 1 || month_ > 12) return false;
  return day_ >= 1 && day_ <= DaysInMonth(month_, year_);
}

Chaine BDate::Format(const Chaine& pattern) const {
  if (IsEmpty()) return Chaine();
  // The time fields stay zero, so hh in a pattern writes 00 and zz writes Z.
  orvsepa::DateTimeFields fields;
  fields.year = year_;
  fields.month = month_;
  fields.day = day_;
  return orvsepa::FormatDateTime(pattern.View(), fields);
}
