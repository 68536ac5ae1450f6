#include "serializers/format_identification.h"

#include <cstring>
#include <optional>
#include <string_view>

#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_istream.h"
#include "orvsepa/platform/inet_istream.h"

namespace orvsepa {
namespace {

using Format = ECreditTransferSerializer::Format;

constexpr Format kUnknown = static_cast<Format>(-1);

// Bytes buffered before the first test.
constexpr size_t kFirstNeed = 6;
// A first CFONB record (160 characters) and what follows it.
constexpr size_t kCfonbNeed = 164;
constexpr size_t kCfonbRecordLength = 160;
// A first 240-character public-sector or EFCI record and the character after
// it, which is all the test of these formats looks at.
constexpr size_t kRecord240Length = 240;
constexpr size_t kRecord240Need = kRecord240Length + 1;
// Positions 18 to 21 of an EFCI header hold "0001".
constexpr size_t kEfciMarkOffset = 17;
constexpr size_t kEfciMarkLength = 4;
// Only this many leading bytes are decoded: even at four bytes a character
// (and a byte-order mark before them) they hold the 244 characters the tests
// look at, so decoding more could not change an answer.
constexpr size_t kProbeBytes = 1024;

// The first buffered bytes as a Windows-1252 text: decoded when they announce
// their encoding (byte-order mark, UTF-16, XML declaration), else unchanged.
Chaine ProbeText(const EInetIStream& stream) {
  const size_t length = std::min(stream.ContentLength(), kProbeBytes);
  EInetEncodedBuffer buffer(EInetEncodedBuffer::EncodingNone);
  std::memcpy(buffer.GetEncodedBuffer(length), stream.Content(), length);
  buffer.ReleaseEncodedBuffer(length);
  const EInetEncodedBuffer::eType encoding = buffer.DetectEncoding();
  if (encoding == EInetEncodedBuffer::EncodingNone) {
    return Chaine(stream.Content(), length);
  }
  buffer.SetEncoding(encoding);
  return buffer.Decode();
}

bool StartsWith(const Chaine& text, const char* prefix) {
  return text.Left(static_cast<long>(std::strlen(prefix))) == prefix;
}

// A character that may follow a record: a line end, or the "0" that begins
// every record of these formats.
bool FollowsRecord(char c) { return c == '\r' || c == '\n' || c == '0'; }

// The answer for text, or nullopt when more characters are needed (need is
// then raised to the number of bytes to buffer before testing again).
std::optional<Format> Decide(const Chaine& text, size_t& need) {
  if (StartsWith(text, "<?")) return ECreditTransferSerializer::FormatSEPA;
  if (StartsWith(text, "03")) {
    need = kCfonbNeed;
    if (text.Length() < kCfonbNeed) return std::nullopt;
    return FollowsRecord(text[kCfonbRecordLength])
               ? ECreditTransferSerializer::FormatCFONB
               : kUnknown;
  }
  if (StartsWith(text, "01")) {
    // Tested only once the character after the first record is there, as
    // for CFONB, so that a short file is never read past its end.
    need = kRecord240Need;
    if (text.Length() < kRecord240Need) return std::nullopt;
    if (!FollowsRecord(text[kRecord240Length])) return kUnknown;
    return text.Mid(kEfciMarkOffset, kEfciMarkLength) == "0001"
               ? ECreditTransferSerializer::FormatEFCI
               : ECreditTransferSerializer::FormatCollectivites;
  }
  // Any other beginning is final once two characters are there: reading the
  // rest of the file could not change it.
  if (text.Length() >= 2) return kUnknown;
  return std::nullopt;
}

// Whether text starts like XML, or nullopt while it holds only blanks.
std::optional<bool> LooksLikeXml(const Chaine& text) {
  std::string_view s = text.View();
  // A UTF-8 byte-order mark is left in a text that was not decoded.
  if (s.starts_with("\xEF\xBB\xBF")) s.remove_prefix(3);
  const size_t first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return std::nullopt;
  return s[first] == '<';
}

}  // namespace

bool StartsLikeXml(EInetIStream& stream) {
  // A line of blanks may come before the root: more is read while the probe
  // holds nothing else.
  while (stream.ContentLength() < kProbeBytes) {
    if (stream.ContentLength() > 0) {
      if (std::optional<bool> xml = LooksLikeXml(ProbeText(stream))) {
        return *xml;
      }
    }
    if (!stream.Receive()) break;
  }
  return stream.ContentLength() > 0 &&
         LooksLikeXml(ProbeText(stream)).value_or(false);
}

Format RecogniseFile(const Chaine& fileName, Chaine& reason) {
  reason = Chaine();
  try {
    EInetFileIStream stream(fileName, false);
    Format format = IdentifyCreditTransferFormat(stream);
    // XML without declaration: the SEPA reader says whether it is a message
    // it reads. The bytes already buffered are looked at again.
    if (format == kUnknown && StartsLikeXml(stream)) {
      format = ECreditTransferSerializer::FormatSEPA;
    }
    if (format == kUnknown) reason = kNotRecognised;
    return format;
  } catch (const EInetException& e) {
    reason = e.Message();
    return kUnknown;
  }
}

ECreditTransferSerializer::Format IdentifyCreditTransferFormat(
    EInetIStream& stream) {
  size_t need = kFirstNeed;
  for (;;) {
    if (!stream.Receive()) return kUnknown;
    if (stream.ContentLength() < need) {
      stream.WaitForData(0xFFFFFFFF);
      continue;
    }
    if (std::optional<Format> format = Decide(ProbeText(stream), need)) {
      return *format;
    }
    // The probe already holds more bytes than the characters looked at can
    // take in any encoding: what is missing will never come.
    if (stream.ContentLength() >= kProbeBytes) return kUnknown;
  }
}

}  // namespace orvsepa
