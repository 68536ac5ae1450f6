/*
 * Converts text between Windows-1252 and UTF-8, with Unicode code points as the step between. One
 * table serves both directions for bytes 0x80 to 0x9F; the other bytes equal their code points.
 * Toward UTF-8, ASCII runs are copied whole and the remaining bytes encoded singly. Toward
 * Windows-1252, each sequence is decoded and looked up, and what the code page lacks is handed to
 * the transliteration.
 */
#include "foundation/windows_1252.h"

#include "foundation/latin_transliteration.h"

namespace orvsepa {
namespace {

// Code points of the bytes 0x80..0x9F; the other bytes are their own code
// point.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

char32_t Windows1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

char CodePointToWindows1252(char32_t code_point) {
  // Code points 0x80 to 0x9F are control characters in Unicode, not the signs the code page has at
  // those bytes, so they are left to the search and end as '?'.
  if (code_point < 0x80 || (code_point >= 0xA0 && code_point <= 0xFF)) {
    return static_cast<char>(code_point);
  }
  for (unsigned i = 0; i < 32; ++i) {
    if (kHighControls[i] != 0 && kHighControls[i] == code_point) {
      return static_cast<char>(0x80 + i);
    }
  }
  return '?';
}

// The lead byte carries the length and the top bits, and each following byte six more: U+00E9
// gives C3 A9, and U+20AC gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AppendWindows1252AsUtf8(std::string& out, std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    // Runs of ASCII, nearly all of a payment file, are copied at once.
    size_t end = start;
    while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) {
      ++end;
    }
    out.append(text.data() + start, end - start);
    if (end == text.size()) return;
    const char32_t cp =
        Windows1252ToCodePoint(static_cast<unsigned char>(text[end]));
    // Code point 0 here can only mean an undefined byte, since a real NUL is below 0x80 and was
    // copied with the ASCII run.
    AppendUtf8(out, cp == 0 ? U'?' : cp);
    start = end + 1;
  }
}

std::string Windows1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  AppendWindows1252AsUtf8(out, text);
  return out;
}

// The caller must pass i below the size of s, as the lead byte is read without a test. Each path
// advances i by at least one, so loops over a text come to an end.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
  const auto lead = static_cast<unsigned char>(s[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  size_t length;
  char32_t cp;
  // The smallest code point that needs this length; a lower result is an overlong form.
  char32_t minimum;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, minimum = 0x10000;
  } else {
    // A continuation byte with no lead, or a byte from 0xF8 up, cannot start a sequence.
    ++i;
    return 0xFFFD;
  }
  if (i + length > s.size()) {
    ++i;
    return 0xFFFD;
  }
  for (size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[i + k]);
    if ((next & 0xC0) != 0x80) {
      // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: C3 41
      // gives U+FFFD, then "A".
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  // Refuses overlong forms such as C0 80, values above the Unicode range, and surrogates, which
  // UTF-8 may not encode.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return 0xFFFD;
  }
  i += length;
  return cp;
}

bool LooksLikeUtf8(std::string_view text) {
  bool beyond_ascii = false;
  size_t i = 0;
  while (i < text.size()) {
    const size_t start = i;
    // A valid U+FFFD advances three bytes; an invalid sequence only one.
    if (DecodeUtf8(text, i) == 0xFFFD && i == start + 1) return false;
    beyond_ascii = beyond_ascii || i > start + 1;
  }
  // Empty or pure ASCII text gives false, as it reads the same in both encodings.
  return beyond_ascii;
}

void AppendWindows1252(std::string& out, char32_t code_point) {
  const char byte = CodePointToWindows1252(code_point);
  // A '?' from the lookup is either the character itself or the sign of a missing one; the code
  // point tells which.
  if (byte != '?' || code_point == U'?') {
    out += byte;
  } else {
    AppendTransliterated(out, code_point);
  }
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    if (byte < 0x80) {
      out += static_cast<char>(byte);
      ++i;
      continue;
    }
    // The whole output is passed on because a combining accent may change the last letter written,
    // even one copied by the ASCII branch.
    AppendWindows1252(out, DecodeUtf8(utf8, i));
  }
  return out;
}

}  // namespace orvsepa
