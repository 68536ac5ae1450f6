// The pattern writer shared by dates and time stamps, and the calendar
// arithmetic behind them. Private to the library.
#ifndef ORVSEPA_SRC_FOUNDATION_DATE_TIME_PATTERN_H_
#define ORVSEPA_SRC_FOUNDATION_DATE_TIME_PATTERN_H_

#include <cstdint>
#include <string_view>

#include "orvsepa/foundation/chaine.h"

namespace orvsepa {

// The broken-down fields a pattern can show.
struct DateTimeFields {
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
  int offset_minutes = 0;  // east of UTC
};

// Writes fields with a pattern: yyyy, yy, MM, dd, hh (24-hour clock), mm, ss,
// nnn (the milliseconds) and zz (the offset as "+hh:mm" / "-hh:mm", or "Z" when
// it is zero); text between apostrophes is copied literally ("''" gives one
// apostrophe); any other character is copied.
Chaine FormatDateTime(std::string_view pattern, const DateTimeFields& fields);

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar, and
// back.
int64_t DaysFromCivil(int64_t year, int month, int day);
void CivilFromDays(int64_t days, int64_t& year, int& month, int& day);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_FOUNDATION_DATE_TIME_PATTERN_H_
