/*
 * Converts text between Windows-1252, the form Chaine holds here, and the UTF-8, UTF-16 and
 * ISO-8859-1 bytes of files and streams. Decode follows the encoding it is given, or asks
 * DetectEncoding, which tries byte-order marks, then zero-byte patterns, then the XML declaration.
 * Encode is AppendEncoded on an empty string. Separately, GetEncodedBuffer and
 * ReleaseEncodedBuffer work as a pair on bytes_ and reserved_: the first opens a tail to fill, the
 * second keeps the part that was filled.
 */
#include "orvsepa/platform/inet_encoded_buffer.h"

#include <cctype>

#include "foundation/windows_1252.h"

namespace {

using orvsepa::Windows1252ToCodePoint;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// substr stops at the end of bytes, so input shorter than the prefix compares unequal and needs no
// length check.
bool StartsWith(std::string_view bytes, std::string_view prefix) {
  return bytes.substr(0, prefix.size()) == prefix;
}

bool IsXmlSpace(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is undefined for negative values, which a plain char above 0x7F can have, hence the
    // casts.
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

EInetEncodedBuffer::eType EncodingOfName(std::string_view name) {
  struct Alias {
    const char* name;
    EInetEncodedBuffer::eType encoding;
  };
  // US-ASCII text is UTF-8 text; the other names are those the XML reader
  // decodes.
  static constexpr Alias kAliases[] = {
      {"UTF-8", EInetEncodedBuffer::EncodingUTF8},
      {"UTF8", EInetEncodedBuffer::EncodingUTF8},
      {"US-ASCII", EInetEncodedBuffer::EncodingUTF8},
      {"ASCII", EInetEncodedBuffer::EncodingUTF8},
      {"ISO-8859-1", EInetEncodedBuffer::EncodingISO88591},
      {"ISO8859-1", EInetEncodedBuffer::EncodingISO88591},
      {"ISO_8859-1", EInetEncodedBuffer::EncodingISO88591},
      {"LATIN1", EInetEncodedBuffer::EncodingISO88591},
      {"WINDOWS-1252", EInetEncodedBuffer::EncodingWindows1252},
      {"CP1252", EInetEncodedBuffer::EncodingWindows1252},
      {"X-CP1252", EInetEncodedBuffer::EncodingWindows1252},
  };
  for (const Alias& alias : kAliases) {
    if (EqualsIgnoringCase(name, alias.name)) return alias.encoding;
  }
  // An unknown name gives EncodingNone, which makes Decode keep the bytes unchanged.
  return EInetEncodedBuffer::EncodingNone;
}

// The encoding named by an XML declaration at the start of bytes (8-bit form).
// UTF-8 when the declaration names none, or when it is cut short before its
// end.
EInetEncodedBuffer::eType EncodingOfDeclaration(std::string_view bytes) {
  // Searching only up to "?>" keeps the word "encoding" in the document's body from being taken
  // for the attribute. Without "?>", end is npos and all of bytes is searched.
  const size_t end = bytes.find("?>");
  const std::string_view declaration = bytes.substr(0, end);
  const size_t key = declaration.find("encoding");
  if (key == std::string_view::npos) return EInetEncodedBuffer::EncodingUTF8;
  // 8 is the length of "encoding".
  size_t i = key + 8;
  while (i < declaration.size() && IsXmlSpace(declaration[i])) ++i;
  if (i >= declaration.size() || declaration[i] != '=')
    return EInetEncodedBuffer::EncodingUTF8;
  ++i;
  while (i < declaration.size() && IsXmlSpace(declaration[i])) ++i;
  if (i >= declaration.size() ||
      (declaration[i] != '"' && declaration[i] != '\'')) {
    return EInetEncodedBuffer::EncodingUTF8;
  }
  const char quote = declaration[i++];
  // The value ends at the same kind of quote that opened it.
  const size_t close = declaration.find(quote, i);
  if (close == std::string_view::npos) return EInetEncodedBuffer::EncodingUTF8;
  return EncodingOfName(declaration.substr(i, close - i));
}

Chaine DecodeUtf16(std::string_view bytes, bool little_endian) {
  std::string out;
  out.reserve(bytes.size() / 2);
  // An odd last byte cannot form a unit and is dropped.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    const char32_t unit =
        little_endian ? (second << 8 | first) : (first << 8 | second);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      // A surrogate pair: a character beyond Windows-1252 in every case.
      i += 2;
    }
    // After a pair, unit still holds its high half, so D83D DE00 gives a single '?'.
    orvsepa::AppendWindows1252(out,
                               unit >= 0xD800 && unit <= 0xDFFF ? U'?' : unit);
  }
  return Chaine(out);
}

Chaine DecodeIso88591(std::string_view bytes) {
  std::string out(bytes);
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    // 0x80..0x9F are control characters in ISO-8859-1, printable ones in
    // Windows-1252.
    if (byte >= 0x80 && byte < 0xA0) c = '?';
  }
  return Chaine(out);
}

// Each character takes one 16-bit unit, as Windows-1252 has none beyond U+FFFF: byte 0x80, the
// euro sign U+20AC, becomes AC 20 in little endian and 20 AC in big endian.
void AppendUtf16(std::string& out, std::string_view text, bool little_endian) {
  for (char c : text) {
    char32_t cp = Windows1252ToCodePoint(static_cast<unsigned char>(c));
    // Zero for a byte other than NUL means it has no character; a real NUL is kept.
    if (cp == 0 && c != '\0') cp = U'?';
    const auto high = static_cast<char>(cp >> 8);
    const auto low = static_cast<char>(cp & 0xFF);
    out += little_endian ? low : high;
    out += little_endian ? high : low;
  }
}

}  // namespace

// A reservation not yet released is replaced, not added to: with 10 bytes kept, asking for 4 makes
// the size 14, and then asking for 6 makes it 16. The pointer holds only until bytes_ is next
// resized, which may move it.
char* EInetEncodedBuffer::GetEncodedBuffer(size_t n) {
  bytes_.resize(bytes_.size() - reserved_ + n);
  reserved_ = n;
  return bytes_.data() + bytes_.size() - n;
}

// Filling 3 of 4 reserved bytes after 10 kept ones leaves 13. Without a reservation nothing
// changes.
void EInetEncodedBuffer::ReleaseEncodedBuffer(size_t filled) {
  if (filled > reserved_) filled = reserved_;
  bytes_.resize(bytes_.size() - reserved_ + filled);
  reserved_ = 0;
}

EInetEncodedBuffer::eType EInetEncodedBuffer::DetectEncoding(
    std::string_view bytes) {
  if (StartsWith(bytes, kUtf8Bom)) return EncodingUTF8;
  if (StartsWith(bytes, "\xFF\xFE")) return EncodingUTF16LE;
  if (StartsWith(bytes, "\xFE\xFF")) return EncodingUTF16BE;
  // Without a mark, the first two characters "<?" tell UTF-16 apart by their
  // zero bytes.
  if (StartsWith(bytes, std::string_view("<\0?\0", 4))) return EncodingUTF16LE;
  if (StartsWith(bytes, std::string_view("\0<\0?", 4))) return EncodingUTF16BE;
  if (StartsWith(bytes, "<?xml")) return EncodingOfDeclaration(bytes);
  return EncodingNone;
}

Chaine EInetEncodedBuffer::Decode(std::string_view bytes, eType encoding) {
  if (encoding == EncodingNone) {
    encoding = DetectEncoding(bytes);
    if (encoding == EncodingNone) return Chaine(bytes);
  }
  switch (encoding) {
    case EncodingUTF8:
      // The mark is removed first, or it would be decoded as a character of the text.
      if (StartsWith(bytes, kUtf8Bom)) bytes.remove_prefix(kUtf8Bom.size());
      return Chaine(orvsepa::Utf8ToWindows1252(bytes));
    case EncodingUTF16LE:
      if (StartsWith(bytes, "\xFF\xFE")) bytes.remove_prefix(2);
      return DecodeUtf16(bytes, true);
    case EncodingUTF16BE:
      if (StartsWith(bytes, "\xFE\xFF")) bytes.remove_prefix(2);
      return DecodeUtf16(bytes, false);
    case EncodingISO88591:
      return DecodeIso88591(bytes);
    // Windows-1252 comes here: its bytes are already in Chaine's form.
    default:
      return Chaine(bytes);
  }
}

std::string EInetEncodedBuffer::Encode(std::string_view text, eType encoding) {
  std::string out;
  AppendEncoded(out, text, encoding);
  return out;
}

void EInetEncodedBuffer::AppendEncoded(std::string& out, std::string_view text,
                                       eType encoding) {
  switch (encoding) {
    case EncodingUTF8:
      orvsepa::AppendWindows1252AsUtf8(out, text);
      return;
    case EncodingUTF16LE:
    case EncodingUTF16BE:
      AppendUtf16(out, text, encoding == EncodingUTF16LE);
      return;
    case EncodingISO88591: {
      // Only the bytes added by this call are checked, so what out held before stays untouched.
      const size_t start = out.size();
      out += text;
      for (size_t i = start; i < out.size(); ++i) {
        const auto byte = static_cast<unsigned char>(out[i]);
        if (byte >= 0x80 && byte < 0xA0) out[i] = '?';
      }
      return;
    }
    default:
      out += text;
      return;
  }
}
