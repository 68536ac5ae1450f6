// Record and Field: one fixed-width record of a flat payment file, built field
// by field by the writers and read back field by field by the readers.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_RECORD_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_RECORD_H_

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/serializers/payment_serializer_tools.h"
#include "serializers/cfonb_characters.h"

namespace orvsepa::flat {

// A field of a record: its first position, counted from 1, and its width.
struct Field {
  size_t position;
  size_t width;

  constexpr size_t Offset() const { return position - 1; }
  // The 0-based offset just past the field.
  constexpr size_t End() const { return position - 1 + width; }
  // The position just past the field, where the next field may start.
  constexpr size_t Next() const { return position + width; }
};

// The text without the spaces at both of its ends.
inline std::string_view TrimSpaces(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// a == b for the short codes, numbers and dates of records, compared in
// place: their widths are known only at run time, where == calls the
// library's memcmp for a few characters, once or more per record.
inline bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// True when the fields lie inside a record of `length` characters, in
// ascending order and without overlap. The layouts check themselves with it.
template <size_t N>
constexpr bool IsLayout(const std::array<Field, N>& fields, size_t length) {
  size_t next = 1;
  for (const Field& field : fields) {
    if (field.position < next || field.width == 0) return false;
    next = field.Next();
  }
  return next <= length + 1;
}

// The number of characters of value in decimal, its minus sign included.
constexpr size_t DecimalLength(int64_t value) {
  size_t length = value < 0 ? 2 : 1;
  for (uint64_t rest = value < 0 ? 0 - static_cast<uint64_t>(value)
                                 : static_cast<uint64_t>(value);
       rest >= 10; rest /= 10) {
    ++length;
  }
  return length;
}

// True when value written in decimal takes no more than the field's width.
constexpr bool FitsIn(int64_t value, Field field) {
  return DecimalLength(value) <= field.width;
}

// A record of exactly Length characters. It starts as spaces; every Put writes
// exactly its field and leaves the other positions as they are, so a record
// can never grow or shrink. Fields must lie inside the record (the layouts
// assert it at compile time).
template <size_t Length>
class Record {
 public:
  static constexpr size_t kLength = Length;

  Record() { Clear(); }

  // Back to spaces only.
  void Clear() { bytes_.fill(' '); }

  // The text left-aligned, cut to the width, padded with spaces.
  void Put(Field field, std::string_view text) {
    char* out = FieldStart(field);
    const size_t n = text.size() < field.width ? text.size() : field.width;
    text.copy(out, n);
    std::fill(out + n, out + field.width, ' ');
  }

  // Free text of a flat file: brought into the CFONB set, then as Put.
  void PutText(Field field, const Chaine& text) {
    Put(field, EPaymentSerializerTools::ToCFONBChars(text).View());
  }

  // The first `width` characters of the text, right-aligned, padded with
  // spaces on the left (printf "%6.6s" for a width of 6).
  void PutRight(Field field, std::string_view text) {
    char* out = FieldStart(field);
    const size_t n = text.size() < field.width ? text.size() : field.width;
    std::fill(out, out + field.width - n, ' ');
    text.copy(out + field.width - n, n);
  }

  // The number in decimal with leading zeros to the width, a minus sign first
  // when negative (printf "%016lld" for a width of 16). A number that does not
  // fit (see FitsIn) is cut to the width like a text, so that the record keeps
  // its length; the export checks refuse such values beforehand.
  void PutNumber(Field field, int64_t value) {
    char digits[24];
    char* const digits_end =
        std::to_chars(digits, digits + sizeof digits, value).ptr;
    const std::string_view text(digits,
                                static_cast<size_t>(digits_end - digits));
    if (text.size() >= field.width) {
      Put(field, text);
      return;
    }
    char* out = FieldStart(field);
    const bool negative = value < 0;
    const std::string_view magnitude = text.substr(negative ? 1 : 0);
    if (negative) *out = '-';
    const size_t zeros = field.width - text.size();
    std::fill(out + (negative ? 1 : 0), out + (negative ? 1 : 0) + zeros, '0');
    magnitude.copy(out + field.width - magnitude.size(), magnitude.size());
  }

  // The characters of the field, as they stand.
  std::string_view Get(Field field) const {
    assert(field.position >= 1 && field.End() <= Length);
    return std::string_view(bytes_.data() + field.Offset(), field.width);
  }

  // The field without the spaces at both of its ends.
  std::string_view GetTrimmed(Field field) const {
    return TrimSpaces(Get(field));
  }

  // The text of a left-aligned field: without the spaces that pad it on the
  // right. Spaces the text starts with are its own.
  std::string_view GetText(Field field) const {
    std::string_view text = Get(field);
    const size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view()
                                          : text.substr(0, last + 1);
  }

  // The text of a right-aligned field: without the spaces that pad it on the
  // left.
  std::string_view GetRightAligned(Field field) const {
    std::string_view text = Get(field);
    const size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first);
  }

  // True when the field holds exactly value (a record code, a constant).
  bool Holds(Field field, std::string_view value) const {
    return SameText(Get(field), value);
  }

  std::string_view View() const {
    return std::string_view(bytes_.data(), Length);
  }
  // False when a line end stands among the record's characters: a record of
  // the file was shorter or longer than Length, and the fields of this one
  // would be read shifted.
  bool IsWhole() const {
    // One pass without an early exit, over a length known at compile time:
    // the compilers unroll and vectorize it, where two library scans cost two
    // calls per record.
    unsigned char line_end = 0;
    for (const char c : bytes_) line_end |= (c == '\r') | (c == '\n');
    return line_end == 0;
  }
  // The Length bytes of the record, for the record reader to fill.
  char* Data() { return bytes_.data(); }
  const char* Data() const { return bytes_.data(); }

 private:
  char* FieldStart(Field field) {
    assert(field.position >= 1 && field.End() <= Length);
    return bytes_.data() + field.Offset();
  }

  std::array<char, Length> bytes_;
};

// Puts free texts into the fields of records as Record::PutText does, through
// one buffer reused from text to text instead of a converted text made for
// each. A writer keeps one for all its records.
class TextFields {
 public:
  template <size_t Length>
  void Put(Record<Length>& record, Field field, const Chaine& text) {
    buffer_.clear();
    orvsepa::serializers::AppendCFONBChars(buffer_, text.View());
    record.Put(field, buffer_);
  }

 private:
  std::string buffer_;
};

}  // namespace orvsepa::flat

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_RECORD_H_
