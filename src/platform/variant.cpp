#include "orvsepa/platform/variant.h"

#include <cstdint>
#include <ctime>
#include <limits>
#include <string_view>

#include "foundation/date_time_pattern.h"
#include "foundation/local_time.h"

namespace {

constexpr int64_t kSecondsPerDay = 86400;

std::string_view TrimXmlSpace(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // Empty or all-blank text has to leave here, as substr throws when its start is npos.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Reads the fixed-width fields of ISO 8601 texts from left to right.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  bool AtEnd() const { return position_ == text_.size(); }
  // The '\0' given at the end matches no digit or separator, so Take and Digits fail there without
  // a bounds test of their own.
  char Peek() const { return AtEnd() ? '\0' : text_[position_]; }

  // Consumes c when it comes next.
  bool Take(char c) {
    if (Peek() != c) return false;
    ++position_;
    return true;
  }

  // Consumes exactly count decimal digits.
  bool Digits(int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i) {
      const char c = Peek();
      // Digits read so far stay consumed, so after a failure the caller gives up rather than
      // trying another form at the same place.
      if (c < '0' || c > '9') return false;
      value = value * 10 + (c - '0');
      ++position_;
    }
    return true;
  }

  // Consumes a run of digits and gives the milliseconds it starts with.
  bool Fraction(int& milliseconds) {
    milliseconds = 0;
    int count = 0;
    for (char c = Peek(); c >= '0' && c <= '9'; c = Peek(), ++count) {
      // Digits after the third are consumed but not rounded in: "1239" gives 123.
      if (count < 3) milliseconds = milliseconds * 10 + (c - '0');
      ++position_;
    }
    // Scales short fractions up to milliseconds: "5" is half a second, so 5 becomes 500.
    for (int i = count; i < 3; ++i) milliseconds *= 10;
    return count > 0;
  }

 private:
  std::string_view text_;
  size_t position_ = 0;
};

struct DateTime {
  int year = 0, month = 0, day = 0;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  bool has_time = false;
  bool has_zone = false;
  int offset_minutes = 0;  // east of UTC
};

// The year of XML Schema: an optional "-", then four digits, or more without
// a leading zero, as the writers write years before 1 and after 9999. Nine
// digits at most keep it within an int.
bool ReadYear(Cursor& in, int& year) {
  const bool negative = in.Take('-');
  if (!in.Digits(4, year)) return false;
  const bool leading_zero = year < 1000;
  for (int extra = 0; in.Peek() >= '0' && in.Peek() <= '9'; ++extra) {
    int digit = 0;
    if (leading_zero || extra == 5 || !in.Digits(1, digit)) return false;
    year = year * 10 + digit;
  }
  if (negative) year = -year;
  return true;
}

bool ReadDate(Cursor& in, DateTime& out) {
  return ReadYear(in, out.year) && in.Take('-') && in.Digits(2, out.month) &&
         in.Take('-') && in.Digits(2, out.day);
}

bool ReadTime(Cursor& in, DateTime& out) {
  if (!(in.Digits(2, out.hour) && in.Take(':') && in.Digits(2, out.minute) &&
        in.Take(':') && in.Digits(2, out.second))) {
    return false;
  }
  if ((in.Take('.') || in.Take(',')) && !in.Fraction(out.millisecond)) {
    return false;
  }
  // 24:00:00 is the end of the day, the next day's midnight.
  const bool end_of_day = out.hour == 24 && out.minute == 0 &&
                          out.second == 0 && out.millisecond == 0;
  out.has_time = true;
  return (out.hour < 24 || end_of_day) && out.minute < 60 && out.second < 60;
}

bool ReadZone(Cursor& in, DateTime& out) {
  if (in.Take('Z') || in.Take('z')) {
    out.has_zone = true;
    return true;
  }
  const bool east = in.Take('+');
  // A missing zone counts as success and leaves has_zone false, which later selects local time.
  if (!east && !in.Take('-')) return true;  // no zone
  int hours = 0;
  int minutes = 0;
  if (!in.Digits(2, hours)) return false;
  // The minutes may be left out, so "+01" means one hour east.
  if (!in.AtEnd()) {
    in.Take(':');  // "+01:00" and "+0100" alike
    if (!in.Digits(2, minutes)) return false;
  }
  if (hours > 23 || minutes > 59) return false;
  out.has_zone = true;
  out.offset_minutes = (east ? 1 : -1) * (hours * 60 + minutes);
  return true;
}

bool ReadDateTime(std::string_view text, DateTime& out) {
  Cursor in(TrimXmlSpace(text));
  if (!ReadDate(in, out)) return false;
  // A date without 'T' keeps the time at midnight, and a zone may still follow it.
  if (in.Take('T') && !ReadTime(in, out)) return false;
  return ReadZone(in, out) && in.AtEnd() &&
         out.day <= BDate::DaysInMonth(out.month, out.year) && out.day >= 1;
}

// The seconds whose milliseconds an int64_t holds.
constexpr int64_t kSecondsLimit =
    std::numeric_limits<int64_t>::max() / 1000 - 1;

// The instant of seconds and a millisecond; not set when its milliseconds do
// not fit an int64_t (a year of nine digits).
ETimeStamp FromSeconds(int64_t seconds, int millisecond) {
  if (seconds > kSecondsLimit || seconds < -kSecondsLimit) return ETimeStamp();
  return ETimeStamp::FromMilliseconds(seconds * 1000 + millisecond);
}

// Whether the instant of t fits, a local time counted within a day of UTC.
bool FitsMilliseconds(const DateTime& t) {
  const int64_t seconds =
      orvsepa::DaysFromCivil(t.year, t.month, t.day) * kSecondsPerDay;
  return seconds <= kSecondsLimit - 2 * kSecondsPerDay &&
         seconds >= -kSecondsLimit + 2 * kSecondsPerDay;
}

ETimeStamp FromUtcFields(const DateTime& t) {
  const int64_t days = orvsepa::DaysFromCivil(t.year, t.month, t.day);
  const int64_t seconds = days * kSecondsPerDay + t.hour * 3600 +
                          t.minute * 60 + t.second - t.offset_minutes * 60;
  return FromSeconds(seconds, t.millisecond);
}

ETimeStamp FromLocalFields(const DateTime& t) {
  std::tm local{};
  local.tm_year = t.year - 1900;
  local.tm_mon = t.month - 1;
  local.tm_mday = t.day;
  local.tm_hour = t.hour;
  local.tm_min = t.minute;
  local.tm_sec = t.second;
  local.tm_isdst = -1;  // the zone's rules say whether daylight saving applies
  const std::time_t seconds = orvsepa::FromLocalTime(local);
  if (seconds == static_cast<std::time_t>(-1)) return ETimeStamp();
  return FromSeconds(static_cast<int64_t>(seconds), t.millisecond);
}

// Folds ASCII letters of text only, so lower has to be passed in lower case already.
bool EqualsNoCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != lower[i]) return false;
  }
  return true;
}

}  // namespace

EVariant::EVariant(const char* text) : text_(text == nullptr ? "" : text) {}
EVariant::EVariant(int value) : text_(Chaine::Format("%d", value)) {}
EVariant::EVariant(unsigned int value) : text_(Chaine::Format("%u", value)) {}
EVariant::EVariant(long value) : text_(Chaine::Format("%ld", value)) {}
EVariant::EVariant(unsigned long value) : text_(Chaine::Format("%lu", value)) {}

bool EVariant::AsBool() const {
  const std::string_view text = TrimXmlSpace(text_.View());
  return text == "1" || EqualsNoCase(text, "true");
}

BDate EVariant::AsDate() const {
  Cursor in(TrimXmlSpace(text_.View()));
  DateTime date;
  if (!ReadDate(in, date)) return BDate();
  // Only the one character after the date is checked. The rest is not read, so a time or zone
  // never moves the date to another day.
  const char next = in.Peek();
  if (!in.AtEnd() && next != 'T' && next != 'Z' && next != 'z' && next != '+' &&
      next != '-') {
    return BDate();
  }
  return BDate(date.day, date.month, date.year);
}

ETimeStamp EVariant::AsTimeStamp() const {
  DateTime t;
  if (!ReadDateTime(text_.View(), t)) return ETimeStamp();
  if (t.has_zone) return FromUtcFields(t);
  return FromLocalFields(t);
}

bool EVariant::IsTimeStamp() const {
  // A well-formed text whose instant the library cannot hold (a year of nine
  // digits) names none.
  DateTime t;
  return ReadDateTime(text_.View(), t) && FitsMilliseconds(t);
}

// XML Schema collapses the white space around a decimal, line ends included,
// which the amount reader alone would stop at.
ECurrency EVariant::AsDecimal() const {
  return ECurrency::FromText(Chaine(TrimXmlSpace(text_.View())));
}
