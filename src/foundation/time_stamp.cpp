/*
 * Converts between a count of milliseconds since 1970, local calendar dates and pattern text.
 * Reading a stamp first floors the count to whole seconds, then breaks these down by calendar
 * arithmetic for UTC or by the host's zone rules for local time. An unset stamp, or a time the C
 * library cannot convert, gives an empty text or a default date.
 */
#include "orvsepa/foundation/time_stamp.h"

#include <chrono>
#include <ctime>

#include "foundation/date_time_pattern.h"
#include "foundation/local_time.h"

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr int64_t kSecondsPerDay = 86400;

// Division rounding toward negative infinity, so that instants before 1970
// split into a second and a non-negative remainder.
int64_t FloorDivide(int64_t value, int64_t divisor) {
  const int64_t quotient = value / divisor;
  // C++ division truncates toward zero: -1 / 1000 is 0 with remainder -1, so one is taken off to
  // give second -1.
  return value % divisor < 0 ? quotient - 1 : quotient;
}

// The non-negative remainder that goes with FloorDivide, found without
// multiplying back the quotient, which overflows near the limits of int64_t.
int64_t FloorRemainder(int64_t value, int64_t divisor) {
  const int64_t remainder = value % divisor;
  // For -1 and 1000 this gives 999, so one millisecond before 1970 reads as 23:59:59.999.
  return remainder < 0 ? remainder + divisor : remainder;
}

// The local broken-down time of a second.
bool ToLocal(int64_t seconds, std::tm& local) {
  return orvsepa::ToLocalTime(static_cast<std::time_t>(seconds), local);
}

orvsepa::DateTimeFields UtcFields(int64_t seconds) {
  orvsepa::DateTimeFields fields;
  // Second -1 becomes day -1 and second 86399 of that day, which is 1969-12-31 23:59:59. The
  // offset stays zero, so zz writes Z.
  const int64_t days = FloorDivide(seconds, kSecondsPerDay);
  const int64_t second_of_day = FloorRemainder(seconds, kSecondsPerDay);
  int64_t year = 0;
  orvsepa::CivilFromDays(days, year, fields.month, fields.day);
  // The narrowing loses nothing: 64 bits of milliseconds span about 292 million years either side
  // of 1970.
  fields.year = static_cast<int>(year);
  fields.hour = static_cast<int>(second_of_day / 3600);
  fields.minute = static_cast<int>(second_of_day / 60 % 60);
  fields.second = static_cast<int>(second_of_day % 60);
  return fields;
}

orvsepa::DateTimeFields LocalFields(const std::tm& local) {
  orvsepa::DateTimeFields fields;
  fields.year = local.tm_year + 1900;
  fields.month = local.tm_mon + 1;
  fields.day = local.tm_mday;
  fields.hour = local.tm_hour;
  fields.minute = local.tm_min;
  fields.second = local.tm_sec;
  // tm_gmtoff holds seconds east of UTC, so 3600 becomes 60 minutes.
  fields.offset_minutes = static_cast<int>(local.tm_gmtoff / 60);
  return fields;
}

}  // namespace

ETimeStamp ETimeStamp::Now() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return FromMilliseconds(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch)
          .count());
}

ETimeStamp ETimeStamp::FromLocalDate(const BDate& date) {
  if (!date.IsValid()) return ETimeStamp();
  // The hour, minute and second stay zero, so the stamp asks for local midnight at the start of
  // the date.
  std::tm local{};
  local.tm_year = date.Year() - 1900;
  local.tm_mon = date.Month() - 1;
  local.tm_mday = date.Day();
  local.tm_isdst =
      -1;  // let the zone's rules decide whether daylight saving applies
  const std::time_t seconds = orvsepa::FromLocalTime(local);
  // mktime reports failure as -1, which must be caught before the multiplication turns it into an
  // ordinary count.
  if (seconds == static_cast<std::time_t>(-1)) return ETimeStamp();
  return FromMilliseconds(static_cast<int64_t>(seconds) *
                          kMillisecondsPerSecond);
}

BDate ETimeStamp::LocalDate() const {
  if (!IsSet()) return BDate();
  std::tm local{};
  if (!ToLocal(FloorDivide(milliseconds_, kMillisecondsPerSecond), local))
    return BDate();
  return BDate(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
}

Chaine ETimeStamp::Format(const Chaine& pattern, bool utc) const {
  if (!IsSet()) return Chaine();
  const int64_t seconds = FloorDivide(milliseconds_, kMillisecondsPerSecond);
  orvsepa::DateTimeFields fields;
  if (utc) {
    fields = UtcFields(seconds);
  } else {
    std::tm local{};
    if (!ToLocal(seconds, local)) return Chaine();
    fields = LocalFields(local);
  }
  // Set after the branch because both ways replace all the fields, and neither knows the part of
  // the second that the division dropped.
  fields.millisecond =
      static_cast<int>(FloorRemainder(milliseconds_, kMillisecondsPerSecond));
  return orvsepa::FormatDateTime(pattern.View(), fields);
}
