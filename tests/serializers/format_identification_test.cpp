/*
 * Checks how a payment file's format is recognised from its first bytes. Small builders assemble
 * sample files, Cases pairs each with its expected answer, and the same table runs through memory
 * streams with several read sizes and through real files. For flat records the answer rests on the
 * record code, on what follows the first record and, for the 240-character formats, on the mark at
 * positions 17 to 21. Two custom streams then test the reading itself: one never ends, to bound
 * how much is consumed, and one fails, to show that the error reaches the caller.
 */
#include "serializers/format_identification.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "support/temp_folder.h"

namespace {

using Format = ECreditTransferSerializer::Format;
// The answer when nothing was recognised, a value apart from the formats expected below.
constexpr Format kUnknown = static_cast<Format>(-1);

// A record of length characters beginning with code, padded with spaces.
std::string Record(const std::string& code, size_t length) {
  std::string record = code;
  record.resize(length, ' ');
  return record;
}

// The separator goes between records and not after the last one, so a single record has no line
// end unless a case adds it.
std::string Join(const std::vector<std::string>& records,
                 const std::string& separator) {
  std::string text;
  for (const std::string& record : records) {
    if (!text.empty()) text += separator;
    text += record;
  }
  return text;
}

std::string Cfonb(const std::string& separator) {
  return Join({Record("0302", 160), Record("0602", 160), Record("0802", 160)},
              separator);
}

// A 240-character header whose positions 17 to 21 hold mark.
std::string Header240(const std::string& mark) {
  std::string header = Record("0101", 240);
  // Index 16 is position 17. The marks used here have five characters and replace five spaces, so
  // the header keeps its 240 characters.
  header.replace(16, mark.size(), mark);
  return header;
}

std::string Records240(const std::string& mark, const std::string& separator) {
  return Join({Header240(mark), Record("0102", 240), Record("0103", 240)},
              separator);
}

const char kDeclaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// Kept apart from the declaration so that one case can offer the same document without it.
const char kRoot[] =
    "<Document "
    "xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\"><"
    "CstmrCdtTrfInitn/></Document>\n";

// Each character is followed by a zero high byte, which is right for ASCII text only. The optional
// FF FE in front is the little-endian byte-order mark.
std::string Utf16Le(const std::string& text, bool with_mark) {
  std::string bytes = with_mark ? "\xFF\xFE" : "";
  for (char c : text) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

// The bytes are a std::string and not a C string because the UTF-16 and binary cases contain zero
// bytes.
struct Case {
  const char* name;
  std::string bytes;
  Format expected;
};

// Many cases sit on a limit. One CFONB record with CR LF has 162 characters, under the 164
// required, and stays unknown. A 240-character header alone is unknown too, but one more character
// settles it if that is a line end or the 0 of the next record. A letter there, or a space after a
// CFONB record, rules the format out. Of the 240-character files, those marked E0001 are EFCI and
// the others, even E0002, are public-sector.
std::vector<Case> Cases() {
  const std::string xml = std::string(kDeclaration) + kRoot;
  return {
      {"CFONB records separated by CR LF", Cfonb("\r\n"),
       ECreditTransferSerializer::FormatCFONB},
      {"CFONB records separated by LF", Cfonb("\n"),
       ECreditTransferSerializer::FormatCFONB},
      {"CFONB records without separator", Cfonb(""),
       ECreditTransferSerializer::FormatCFONB},
      {"a single CFONB record without line end", Record("0302", 160), kUnknown},
      {"a single CFONB record and CR LF: fewer than 164 characters",
       Record("0302", 160) + "\r\n", kUnknown},
      {"03 with a letter after the first record",
       Record("0302", 160) + "A" + Record("0602", 160), kUnknown},
      {"03 with a space after the first record",
       Record("0302", 160) + " " + Record("0602", 160), kUnknown},
      {"EFCI records separated by CR LF", Records240("E0001", "\r\n"),
       ECreditTransferSerializer::FormatEFCI},
      {"EFCI records separated by LF", Records240("E0001", "\n"),
       ECreditTransferSerializer::FormatEFCI},
      {"EFCI records without separator", Records240("E0001", ""),
       ECreditTransferSerializer::FormatEFCI},
      {"public-sector records separated by CR LF", Records240("     ", "\r\n"),
       ECreditTransferSerializer::FormatCollectivites},
      {"public-sector records separated by LF", Records240("12345", "\n"),
       ECreditTransferSerializer::FormatCollectivites},
      {"public-sector records without separator", Records240("E0002", ""),
       ECreditTransferSerializer::FormatCollectivites},
      {"01 with a letter after the first record",
       Header240("E0001") + "X" + Record("0102", 240), kUnknown},
      {"a single 240-character record without line end", Header240("E0001"),
       kUnknown},
      {"a single EFCI header and CR LF", Header240("E0001") + "\r\n",
       ECreditTransferSerializer::FormatEFCI},
      {"a single public-sector header and LF", Header240("     ") + "\n",
       ECreditTransferSerializer::FormatCollectivites},
      {"a single public-sector header and the 0 of the next record",
       Header240("     ") + "0",
       ECreditTransferSerializer::FormatCollectivites},
      {"01 shorter than a record", "0101 E0001", kUnknown},
      {"XML with its declaration", xml, ECreditTransferSerializer::FormatSEPA},
      {"XML declaration alone, whatever follows", "<?xml version=\"1.0\"?>",
       ECreditTransferSerializer::FormatSEPA},
      {"XML without declaration", kRoot, kUnknown},
      {"XML after a UTF-8 byte-order mark", "\xEF\xBB\xBF" + xml,
       ECreditTransferSerializer::FormatSEPA},
      {"XML in UTF-16LE with byte-order mark", Utf16Le(xml, true),
       ECreditTransferSerializer::FormatSEPA},
      {"XML in UTF-16LE without byte-order mark", Utf16Le(xml, false),
       ECreditTransferSerializer::FormatSEPA},
      {"CFONB in UTF-16LE with byte-order mark", Utf16Le(Cfonb("\r\n"), true),
       ECreditTransferSerializer::FormatCFONB},
      {"an empty file", "", kUnknown},
      {"fewer than six bytes, even beginning <?", "<?xm", kUnknown},
      {"other records", Join({Record("31", 240), Record("39", 240)}, "\n"),
       kUnknown},
      {"binary garbage", std::string("\x00\xFF\x01\x02\x03\x04\x05", 7),
       kUnknown},
  };
}

// A stream may hand over fewer bytes than asked, so the answer must not depend on one read
// bringing enough. A chunk of 1 splits everything, and 163 stops one byte short of the 164
// characters needed for CFONB.
TEST(IdentifyCreditTransferFormat, AnswersAlikeWhateverTheReadSizes) {
  for (const Case& c : Cases()) {
    for (size_t chunk : {size_t{1}, size_t{7}, size_t{163}, size_t{65536}}) {
      SCOPED_TRACE(std::string(c.name) + ", chunk " + std::to_string(chunk));
      // Identification consumes the stream, so each pass needs a new one.
      EInetMemoryIStream stream(c.bytes, chunk);
      EXPECT_EQ(orvsepa::IdentifyCreditTransferFormat(stream), c.expected);
    }
  }
}

TEST(ECreditTransferSerializer, IdentifyFormatOfFiles) {
  orvsepa::test::TempFolder folder;
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::string path = folder.Child("file");
    // The same path is written again for every case, so the file must hold only the bytes of the
    // current one.
    orvsepa::test::WriteFile(path, c.bytes);
    EXPECT_EQ(ECreditTransferSerializer::IdentifyFormat(Chaine(path.c_str())),
              c.expected);
  }
}

// A path that cannot be read as a file gives the unknown answer, not an exception, unlike a stream
// that fails during reading.
TEST(ECreditTransferSerializer, IdentifyFormatOfMissingFileOrFolder) {
  orvsepa::test::TempFolder folder;
  EXPECT_EQ(ECreditTransferSerializer::IdentifyFormat(
                Chaine(folder.Child("absent.xml").c_str())),
            kUnknown);
  EXPECT_EQ(
      ECreditTransferSerializer::IdentifyFormat(Chaine(folder.path().c_str())),
      kUnknown);
}

// A source without end repeating pattern, counting the bytes it gave.
class EndlessStream : public EInetIStream {
 public:
  explicit EndlessStream(std::string pattern) : pattern_(std::move(pattern)) {}
  size_t given() const { return given_; }

 protected:
  // Always fills the whole request, so it never signals an end. The index starts from the bytes
  // already given, which lets the pattern run on unbroken from one read to the next. The pattern
  // must not be empty, since its size is the divisor.
  size_t ReadSome(char* data, size_t size) override {
    for (size_t i = 0; i < size; ++i) {
      data[i] = pattern_[(given_ + i) % pattern_.size()];
    }
    given_ += size;
    return size;
  }

 private:
  std::string pattern_;
  size_t given_ = 0;
};

// The pattern length decides which character follows the first record. With "03", index 160 holds
// 0 and the answer is CFONB; with "03 ", it holds 3 and the answer is unknown. Likewise index 240
// holds 0 for "01" but a space for the pattern of seven characters.
TEST(IdentifyCreditTransferFormat, ReadsNoMoreThanTheAnswerNeeds) {
  const struct {
    const char* pattern;
    Format expected;
  } cases[] = {
      {"not a payment file ", kUnknown},
      {"03 ", kUnknown},
      {"01     ", kUnknown},
      {"03", ECreditTransferSerializer::FormatCFONB},
      {"01", ECreditTransferSerializer::FormatCollectivites},
      {"0", kUnknown},
      {"<?", ECreditTransferSerializer::FormatSEPA},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    EndlessStream stream(c.pattern);
    EXPECT_EQ(orvsepa::IdentifyCreditTransferFormat(stream), c.expected);
    // The source has no end, so reading until the end would never return. One receive size is the
    // most the identification may consume.
    EXPECT_LE(stream.given(), EInetIStream::kReceiveSize);
  }
}

// A source whose second read fails.
class FailingStream : public EInetIStream {
 protected:
  // The first call delivers "03" and the next one throws. It writes and reports two bytes whatever
  // the size, so the caller has to ask for at least two.
  size_t ReadSome(char* data, size_t size) override {
    if (reads_++ > 0) throw EInetException("lecture impossible");
    std::memset(data, ' ', std::min<size_t>(size, 2));
    data[0] = '0';
    data[1] = '3';
    return 2;
  }

 private:
  int reads_ = 0;
};

// Two bytes look like the start of CFONB but cannot settle it, so a second read is needed. Its
// failure must come through as the exception and not be turned into the unknown answer.
TEST(IdentifyCreditTransferFormat, RaisesTheFailureOfTheStream) {
  FailingStream stream;
  EXPECT_THROW(orvsepa::IdentifyCreditTransferFormat(stream), EInetException);
}

}  // namespace
