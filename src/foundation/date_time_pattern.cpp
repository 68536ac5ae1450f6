#include "foundation/date_time_pattern.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvsepa {
namespace {

// Writes value with at least digits digits, a "-" before a negative value.
void AppendNumber(std::string& out, long long value, int digits) {
  char buffer[32];
  const bool negative = value < 0;
  const unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(value)
               : static_cast<unsigned long long>(value);
  const int n = std::snprintf(buffer, sizeof buffer, "%s%0*llu",
                              negative ? "-" : "", digits, magnitude);
  out.append(buffer, static_cast<size_t>(n));
}

void AppendOffset(std::string& out, int offset_minutes) {
  if (offset_minutes == 0) {
    out += 'Z';
    return;
  }
  out += offset_minutes < 0 ? '-' : '+';
  const int magnitude = std::abs(offset_minutes);
  AppendNumber(out, magnitude / 60, 2);
  out += ':';
  AppendNumber(out, magnitude % 60, 2);
}

// Length of the run of c starting at i.
size_t RunLength(std::string_view pattern, size_t i) {
  size_t end = i;
  while (end < pattern.size() && pattern[end] == pattern[i]) ++end;
  return end - i;
}

// Copies a quoted text starting after the opening apostrophe at i; returns the
// position after the closing one. An unclosed quote runs to the end of the
// pattern.
size_t AppendQuoted(std::string& out, std::string_view pattern, size_t i) {
  ++i;
  while (i < pattern.size()) {
    if (pattern[i] != '\'') {
      out += pattern[i++];
    } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
      out += '\'';
      i += 2;
    } else {
      return i + 1;
    }
  }
  return i;
}

// Writes the field of a run of letters; returns false when the run is no field.
bool AppendField(std::string& out, char letter, size_t run,
                 const DateTimeFields& f) {
  switch (letter) {
    case 'y':
      if (run == 4) AppendNumber(out, f.year, 4);
      if (run == 2) AppendNumber(out, std::abs(f.year) % 100, 2);
      return run == 4 || run == 2;
    case 'M':
      if (run == 2) AppendNumber(out, f.month, 2);
      return run == 2;
    case 'd':
      if (run == 2) AppendNumber(out, f.day, 2);
      return run == 2;
    case 'h':
      if (run == 2) AppendNumber(out, f.hour, 2);
      return run == 2;
    case 'm':
      if (run == 2) AppendNumber(out, f.minute, 2);
      return run == 2;
    case 's':
      if (run == 2) AppendNumber(out, f.second, 2);
      return run == 2;
    case 'n':
      if (run == 3) AppendNumber(out, f.millisecond, 3);
      return run == 3;
    case 'z':
      if (run == 2) AppendOffset(out, f.offset_minutes);
      return run == 2;
    default:
      return false;
  }
}

}  // namespace

Chaine FormatDateTime(std::string_view pattern, const DateTimeFields& fields) {
  std::string out;
  out.reserve(pattern.size() + 8);
  size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'') {
      i = AppendQuoted(out, pattern, i);
      continue;
    }
    const size_t run = RunLength(pattern, i);
    if (!AppendField(out, c, run, fields)) out.append(pattern.substr(i, run));
    i += run;
  }
  return Chaine(out);
}

// The civil-calendar algorithms of Howard Hinnant's "chrono-compatible
// low-level date algorithms", valid over the whole range of the fields.
int64_t DaysFromCivil(int64_t year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t year_of_era = year - era * 400;
  const int64_t day_of_year =
      (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 719468;
}

void CivilFromDays(int64_t days, int64_t& year, int& month, int& day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t day_of_era = days - era * 146097;
  const int64_t year_of_era = (day_of_era - day_of_era / 1460 +
                               day_of_era / 36524 - day_of_era / 146096) /
                              365;
  const int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t mp = (5 * day_of_year + 2) / 153;
  day = static_cast<int>(day_of_year - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
}

}  // namespace orvsepa
