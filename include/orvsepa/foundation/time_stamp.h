// ETimeStamp: an instant with millisecond precision (creation date-times of
// documents), its local calendar date and its text forms in UTC or in the
// host's local zone.
#ifndef ORVSEPA_FOUNDATION_TIME_STAMP_H_
#define ORVSEPA_FOUNDATION_TIME_STAMP_H_

#include <compare>
#include <cstdint>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"

// An instant held as milliseconds since 1970-01-01T00:00:00Z; the value zero is
// the time stamp that is not set. The local zone is the host's (TZ, or the
// system's rules), daylight saving included, read at each conversion.
class ORVSEPA_EXPORT ETimeStamp {
 public:
  // The time stamp that is not set.
  ETimeStamp() = default;

  // The current instant of the system clock.
  static ETimeStamp Now();
  // The instant of 00:00:00.000 local time on date; not set for a date that is
  // not valid. Where midnight falls in a daylight-saving gap, the first instant
  // of the day.
  static ETimeStamp FromLocalDate(const BDate& date);
  static ETimeStamp FromMilliseconds(int64_t milliseconds) {
    ETimeStamp stamp;
    stamp.milliseconds_ = milliseconds;
    return stamp;
  }

  // Milliseconds since 1970-01-01T00:00:00Z.
  int64_t Milliseconds() const { return milliseconds_; }
  bool IsSet() const { return milliseconds_ != 0; }

  // The calendar date of the instant in the local zone; not set when the stamp
  // is not.
  BDate LocalDate() const;

  // The instant written with a pattern, in UTC or in the local zone: yyyy the
  // year, MM the month, dd the day, hh the hour (24-hour clock), mm the
  // minutes, ss the seconds, nnn the milliseconds, zz the offset from UTC
  // ("+02:00", "-05:00", or "Z" for a zero offset), text between apostrophes
  // copied literally. The stamp that is not set gives the empty text. Example:
  // Format("yyyy-MM-dd'T'hh:mm:ss.nnnzz", false) gives
  // "2013-05-02T10:15:30.123+02:00".
  Chaine Format(const Chaine& pattern, bool utc) const;

  friend bool operator==(const ETimeStamp& a, const ETimeStamp& b) = default;
  friend std::strong_ordering operator<=>(const ETimeStamp& a,
                                          const ETimeStamp& b) = default;

 private:
  int64_t milliseconds_ = 0;
};

#endif  // ORVSEPA_FOUNDATION_TIME_STAMP_H_
