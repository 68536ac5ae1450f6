/*
 * Checks EInetEncodedBuffer, which turns received bytes into windows-1252 text and such text back
 * into bytes of a chosen encoding. DetectEncoding guesses from the first bytes. A buffer is filled
 * by asking GetEncodedBuffer for room, copying into it and giving the count to
 * ReleaseEncodedBuffer; Decode then converts what was kept. With EncodingNone, Decode still
 * follows a byte order mark, and without one leaves the bytes alone. Encode is static and needs no
 * buffer.
 */
#include "orvsepa/platform/inet_encoded_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using E = EInetEncodedBuffer;

// The length is given because UTF-16 samples hold zero bytes, at which a string built from the
// bare literal would end.
std::string Bytes(const char* text, size_t length) {
  return std::string(text, length);
}

// The zero bytes around "<" and "?" tell UTF-16 and its byte order without a mark. An XML
// declaration that names no encoding, even one cut short, means UTF-8, but one naming an unknown
// encoding gives EncodingNone.
TEST(EInetEncodedBuffer, DetectsMarksPatternsAndDeclarations) {
  struct Case {
    std::string bytes;
    E::eType expected;
  } cases[] = {
      {"\xEF\xBB\xBF<?xml version=\"1.0\"?>", E::EncodingUTF8},
      {Bytes("\xFF\xFE<\0?\0", 6), E::EncodingUTF16LE},
      {Bytes("\xFE\xFF\0<\0?", 6), E::EncodingUTF16BE},
      {Bytes("<\0?\0x\0", 6), E::EncodingUTF16LE},
      {Bytes("\0<\0?\0x", 6), E::EncodingUTF16BE},
      {"<?xml version=\"1.0\"?><a/>", E::EncodingUTF8},
      {"<?xml version='1.0' encoding='utf-8'?>", E::EncodingUTF8},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", E::EncodingISO88591},
      {"<?xml version=\"1.0\" encoding = \"latin1\"?>", E::EncodingISO88591},
      {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>",
       E::EncodingWindows1252},
      {"<?xml version=\"1.0\" encoding=\"CP1252\"?>", E::EncodingWindows1252},
      {"<?xml version=\"1.0\" encoding=\"US-ASCII\"?>", E::EncodingUTF8},
      {"<?xml version=\"1.0\" encoding=\"EBCDIC-FR\"?>", E::EncodingNone},
      {"<?xml ve", E::EncodingUTF8},
      {"<Document/>", E::EncodingNone},
      {"0302", E::EncodingNone},
      {"", E::EncodingNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(E::DetectEncoding(c.bytes), c.expected);
  }
}

// A character outside windows-1252 becomes its base letter if it has one, otherwise a single "?",
// even for a surrogate pair. The euro sign is E2 82 AC in UTF-8, 20AC in UTF-16 and 80 here; in
// ISO-8859-1 byte 80 is a control character, hence "?".
TEST(EInetEncodedBuffer, DecodesToWindows1252WithoutTheMark) {
  struct Case {
    const char* name;
    std::string bytes;
    E::eType encoding;
    const char* text;
  } cases[] = {
      {"UTF-8 mark", "\xEF\xBB\xBF<?xml?>\xC3\xA9\xE2\x82\xAC", E::EncodingNone,
       "<?xml?>\xE9\x80"},
      {"UTF-8 outside 1252", "\xE2\x98\x83x", E::EncodingUTF8, "?x"},
      {"UTF-8 invalid", "a\xC3(", E::EncodingUTF8, "a?("},
      {"UTF-8 Latin letters outside 1252",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       E::EncodingUTF8,
       "L\xF3"
       "dz"},
      {"UTF-16 Latin letter outside 1252", Bytes("\x41\x01\xF3\0", 4),
       E::EncodingUTF16LE, "L\xF3"},
      {"UTF-16LE mark", Bytes("\xFF\xFE<\0\xE9\0\xAC\x20", 8), E::EncodingNone,
       "<\xE9\x80"},
      {"UTF-16BE mark", Bytes("\xFE\xFF\0<\0\xE9\x20\xAC", 8), E::EncodingNone,
       "<\xE9\x80"},
      {"UTF-16 surrogate pair", Bytes("\x3D\xD8\x00\xDEz\0", 6),
       E::EncodingUTF16LE, "?z"},
      {"UTF-16 odd last byte", Bytes("a\0b", 3), E::EncodingUTF16LE, "a"},
      {"ISO-8859-1", "\xE9\x80\xFF", E::EncodingISO88591, "\xE9?\xFF"},
      {"windows-1252", "\x80\x8C\x9F\xE9", E::EncodingWindows1252,
       "\x80\x8C\x9F\xE9"},
      {"nothing announced", "03\xE9", E::EncodingNone, "03\xE9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    E buffer(c.encoding);
    std::memcpy(buffer.GetEncodedBuffer(c.bytes.size()), c.bytes.data(),
                c.bytes.size());
    buffer.ReleaseEncodedBuffer(c.bytes.size());
    EXPECT_EQ(buffer.Decode(), c.text);
  }
}

TEST(EInetEncodedBuffer, ReleaseKeepsOnlyTheFilledBytes) {
  E buffer;
  std::memcpy(buffer.GetEncodedBuffer(10), "abc", 3);
  buffer.ReleaseEncodedBuffer(3);
  // The second room starts after the three bytes kept, not after the ten asked for, so 3 + 2 bytes
  // give "abcde".
  std::memcpy(buffer.GetEncodedBuffer(4), "de", 2);
  buffer.ReleaseEncodedBuffer(2);
  EXPECT_EQ(std::string(buffer.EncodedContent(), buffer.EncodedLength()),
            "abcde");
}

TEST(EInetEncodedBuffer, EncodesWindows1252Texts) {
  const std::string text = "\xC9t\xE9 \x80";
  EXPECT_EQ(E::Encode(text, E::EncodingUTF8), "\xC3\x89t\xC3\xA9 \xE2\x82\xAC");
  EXPECT_EQ(E::Encode(text, E::EncodingUTF16LE),
            Bytes("\xC9\0t\0\xE9\0 \0\xAC\x20", 10));
  EXPECT_EQ(E::Encode(text, E::EncodingUTF16BE),
            Bytes("\0\xC9\0t\0\xE9\0 \x20\xAC", 10));
  EXPECT_EQ(E::Encode(text, E::EncodingISO88591), "\xC9t\xE9 ?");
  EXPECT_EQ(E::Encode(text, E::EncodingNone), text);
  // Byte 81 has no character in windows-1252, so there is nothing to encode but "?".
  EXPECT_EQ(E::Encode("\x81", E::EncodingUTF8), "?");
}

}  // namespace
