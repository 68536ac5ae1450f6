// Chaine: the text type of the library's interface, a sequence of Windows-1252
// characters.
#ifndef ORVSEPA_FOUNDATION_CHAINE_H_
#define ORVSEPA_FOUNDATION_CHAINE_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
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
//
// A text of up to 30 characters is held in the object itself, without a heap
// block: names, IBANs, references and the texts of records mostly are, so a
// document holds its texts in its own objects.
class ORVSEPA_EXPORT Chaine {
 public:
  Chaine() = default;
  // Inline, so that a text held in place is copied in two wide moves the
  // compiler sees, as it sees the stores that made it.
  Chaine(const Chaine& other) {
    if (other.IsOnHeap()) {
      AssignBytes(other.HeapData(), other.HeapLength());
    } else {
      std::memcpy(bytes_, other.bytes_, kSize);
    }
  }
  Chaine(Chaine&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, kSize);
    other.SetInlineLength(0);
  }
  Chaine& operator=(const Chaine& other) {
    if (this == &other) return *this;
    if (!IsOnHeap() && !other.IsOnHeap()) {
      std::memcpy(bytes_, other.bytes_, kSize);
    } else {
      AssignBytes(other.Data(), other.Length());
    }
    return *this;
  }
  Chaine& operator=(Chaine&& other) noexcept {
    if (this == &other) return *this;
    if (IsOnHeap()) Release();
    std::memcpy(bytes_, other.bytes_, kSize);
    other.SetInlineLength(0);
    return *this;
  }
  ~Chaine() {
    if (IsOnHeap()) Release();
  }

  // The bytes as Windows-1252 characters.
  Chaine(const char* text);  // NOLINT: texts are written as literals everywhere
#if defined(__cpp_char8_t)
  // A UTF-8 text, converted as FromUtf8 converts it.
  Chaine(const char8_t* utf8);  // NOLINT: as easy to write as a plain literal
  // The empty text, as a null const char* gives it; without it a nullptr
  // literal would be ambiguous between the two pointer kinds.
  Chaine(std::nullptr_t) : Chaine() {}  // NOLINT
#endif
  Chaine(const char* text, size_t length);
  explicit Chaine(std::string_view text);
  explicit Chaine(const std::string& text) : Chaine(std::string_view(text)) {}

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

  size_t Length() const { return IsOnHeap() ? HeapLength() : Tag(); }
  bool IsEmpty() const { return Length() == 0; }
  // c_str() and View() point into the text: they hold while it is neither
  // changed, moved nor destroyed. A moved short text takes its characters
  // with it.
  const char* c_str() const { return Data(); }
  // A copy of the characters.
  std::string str() const { return std::string(View()); }
  std::string_view View() const { return {Data(), Length()}; }
  operator std::string_view() const { return View(); }  // NOLINT

  // REQUIRES: i < Length().
  char operator[](size_t i) const { return Data()[i]; }
  char& operator[](size_t i) { return Data()[i]; }

  // Replaces the text with a copy of text, which may be a part of it, in this
  // text's own storage: what *this = Chaine(text) gives, without making a
  // second text first.
  Chaine& Assign(std::string_view text) {
    AssignBytes(text.data(), text.size());
    return *this;
  }

  Chaine& operator+=(const Chaine& other) {
    Append(other.Data(), other.Length());
    return *this;
  }
  Chaine& operator+=(const char* other) {
    Append(other, std::strlen(other));
    return *this;
  }
  Chaine& operator+=(char c) {
    Append(&c, 1);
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
    return a.View() == b.View();
  }
  friend bool operator==(const Chaine& a, const char* b) {
    return a.View() == std::string_view(b);
  }
  friend auto operator<=>(const Chaine& a, const Chaine& b) {
    return a.View() <=> b.View();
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
  // The object's 32 bytes. The first is the tag: the length of a text held
  // in place, whose characters and terminator follow, or kHeapTag. On the
  // heap: the block's address, the length and the capacity (without
  // terminator) at offsets 8, 16 and 24. The empty text is all zeros.
  static constexpr size_t kSize = 32;
  static constexpr size_t kInlineCapacity = kSize - 2;
  static constexpr unsigned char kHeapTag = 0xFF;
  static constexpr size_t kDataAt = 8;
  static constexpr size_t kLengthAt = 16;
  static constexpr size_t kCapacityAt = 24;

  unsigned char Tag() const { return static_cast<unsigned char>(bytes_[0]); }
  bool IsOnHeap() const { return Tag() == kHeapTag; }
  char* HeapData() const {
    char* data;
    std::memcpy(&data, bytes_ + kDataAt, sizeof data);
    return data;
  }
  size_t HeapField(size_t at) const {
    size_t value;
    std::memcpy(&value, bytes_ + at, sizeof value);
    return value;
  }
  size_t HeapLength() const { return HeapField(kLengthAt); }
  size_t Capacity() const {
    return IsOnHeap() ? HeapField(kCapacityAt) : kInlineCapacity;
  }
  const char* Data() const { return IsOnHeap() ? HeapData() : bytes_ + 1; }
  char* Data() { return IsOnHeap() ? HeapData() : bytes_ + 1; }
  void SetInlineLength(size_t length) {
    bytes_[1 + length] = '\0';
    bytes_[0] = static_cast<char>(length);
  }

  size_t GrownCapacity(size_t length) const;
  // Makes block, of capacity characters and a terminator, the text's storage.
  void Adopt(char* block, size_t capacity);
  // Room for length characters, which the caller then writes; the old
  // characters are lost when it has to grow.
  char* Prepare(size_t length);
  // Sets the length of a text whose characters are written; REQUIRES:
  // length <= Capacity().
  void SetLength(size_t length);
  void SetHeapLength(size_t length);
  void AssignBytes(const char* text, size_t length);
  void Append(const char* text, size_t length);
  void Release() { delete[] HeapData(); }

  alignas(8) char bytes_[kSize] = {};
};

#endif  // ORVSEPA_FOUNDATION_CHAINE_H_
