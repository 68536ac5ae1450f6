// Chaine: the text type of the library's interface, a sequence of Windows-1252
// characters.
#ifndef ORVSEPA_FOUNDATION_CHAINE_H_
#define ORVSEPA_FOUNDATION_CHAINE_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "orvsepa/export.h"

// A text of 8-bit Windows-1252 characters ("é" is the single byte 0xE9). A
// value type: a copy is independent of its original. Lengths count characters,
// one per byte, without terminator. Equality is byte-wise and case-sensitive.
//
// Texts in UTF-8: a plain "..." literal or const char* is taken byte for
// byte as Windows-1252, so UTF-8 text given that way is stored garbled
// ("Électricité" becomes "Ã‰lectricitÃ©"). Write UTF-8 literals with the u8
// prefix and convert UTF-8 at run time with FromUtf8; ToUtf8 converts back:
//   transfer.SetCreditorName(u8"Électricité Müller");
//   transfer.SetCreditorName(Chaine::FromUtf8(row.name));  // std::string
//   std::string shown = transfer.CreditorName().ToUtf8();
// A debug build of the library reports a party name that looks like UTF-8
// taken as Windows-1252 with a warning when the document is checked.
class ORVSEPA_EXPORT Chaine {
 public:
  Chaine() = default;
  // The bytes as Windows-1252 characters.
  Chaine(const char* text);  // NOLINT: texts are written as literals everywhere
#if defined(__cpp_char8_t)
  // A UTF-8 text, converted as FromUtf8 converts it.
  Chaine(const char8_t* utf8);  // NOLINT: as easy to write as a plain literal
  // The empty text, as a null const char* gives it; without it a nullptr
  // literal would be ambiguous between the two pointer kinds.
  Chaine(std::nullptr_t) {}  // NOLINT
#endif
  Chaine(const char* text, size_t length);
  explicit Chaine(std::string_view text);
  explicit Chaine(std::string&& text) : text_(std::move(text)) {}

  // printf-style formatting ("%s: %s", "Paiement[%d]", "%06d", "%6.6s"); pass
  // c_str() for texts.
  static Chaine Format(const char* format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 1, 2)))
#endif
      ;

  // Converts UTF-8 to Windows-1252. A Latin letter Windows-1252 lacks keeps its
  // letter ("Łódź" gives "Lódz", "ĳ" gives "ij"); an accent written apart
  // joins its letter or is dropped; any other character Windows-1252 lacks,
  // and an invalid byte sequence, becomes "?".
  static Chaine FromUtf8(std::string_view utf8);
  // Converts to UTF-8; the five bytes Windows-1252 leaves undefined become "?".
  std::string ToUtf8() const;

  size_t Length() const { return text_.size(); }
  bool IsEmpty() const { return text_.empty(); }
  const char* c_str() const { return text_.c_str(); }
  const std::string& str() const { return text_; }
  std::string_view View() const { return text_; }
  operator std::string_view() const { return text_; }  // NOLINT

  // REQUIRES: i < Length().
  char operator[](size_t i) const { return text_[i]; }
  char& operator[](size_t i) { return text_[i]; }

  Chaine& operator+=(const Chaine& other) {
    text_ += other.text_;
    return *this;
  }
  Chaine& operator+=(const char* other) {
    text_ += other;
    return *this;
  }
  Chaine& operator+=(char c) {
    text_ += c;
    return *this;
  }
  friend Chaine operator+(const Chaine& a, const Chaine& b) {
    Chaine result(a);
    result += b;
    return result;
  }
  friend Chaine operator+(const Chaine& a, const char* b) {
    Chaine result(a);
    result += b;
    return result;
  }
  friend Chaine operator+(const char* a, const Chaine& b) {
    return Chaine(a) + b;
  }

  friend bool operator==(const Chaine& a, const Chaine& b) {
    return a.text_ == b.text_;
  }
  friend bool operator==(const Chaine& a, const char* b) {
    return a.text_ == b;
  }
  friend auto operator<=>(const Chaine& a, const Chaine& b) {
    return a.text_ <=> b.text_;
  }

  // The first n characters: the whole text when n >= Length(), empty when
  // n < 1.
  Chaine Left(long n) const;
  // n characters from the 0-based position pos, cut at the end of the text;
  // empty when pos lies outside the text. Without n, the rest of the text.
  Chaine Mid(long pos, long n) const;
  Chaine Mid(long pos) const;

  // Remove every occurrence of c at the left end, the right end, or both. They
  // change this text and return it.
  Chaine& TrimLeft(char c = ' ');
  Chaine& TrimRight(char c = ' ');
  Chaine& Trim(char c = ' ');
  // a-z become A-Z; other characters are kept. Changes this text and returns
  // it.
  Chaine& ToUpper();

  // Every space of the text is removed, then an optional sign and the decimal
  // digits that follow are read; a text without digits gives 0 ("1 2" gives
  // 12).
  long ToLong() const;

  // This text as a context path joined with one segment, as file paths are
  // joined: one backslash between them (none after a trailing "\", "/" or ":");
  // an empty side gives the other; an absolute segment ("C:\x", "\\server")
  // replaces the path, a segment starting with one backslash goes to the path's
  // root; "." and ".." segments are resolved.
  Chaine CombinePath(const Chaine& segment) const;

  // Copies this text left-aligned into a record field of width characters, cut
  // to the width, the rest filled with fill. Writes no terminator.
  void PlaceInField(char* field, size_t width, char fill = ' ') const;

  // Position of the first c at or after from, or -1.
  long Find(char c, size_t from = 0) const;

 private:
  std::string text_;
};

#endif  // ORVSEPA_FOUNDATION_CHAINE_H_
