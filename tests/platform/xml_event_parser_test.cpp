// The limits of the XML event layer: the size of the whole input, set in the
// process dictionary, and the length of one tag, comment or processing
// instruction, whether the bytes come in small pieces or at once.
#include "platform/xml_event_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "orvsepa/foundation/process_dictionary.h"

namespace {

using orvsepa::XmlEventHandler;
using orvsepa::XmlEventParser;
using orvsepa::XmlName;

constexpr size_t kReadSize = 64 * 1024;  // what a stream hands at a time
// One byte over the bound of 16,777,216, so a token holding this much filler is too long whatever
// surrounds it.
constexpr size_t kTooLong = XmlEventParser::kMaxTokenBytes + 1;

// Keeps the length of the root's first attribute and of all text.
class Lengths : public XmlEventHandler {
 public:
  void StartElement(const XmlName&, const char** attributes) override {
    // The array alternates names and values and ends with null, so entry 1 is the first value. A
    // length of 0 counts as not yet set.
    if (attribute == 0 && attributes[0] != nullptr)
      attribute = std::string_view(attributes[1]).size();
  }
  void EndElement() override {}
  // Adds up lengths because one text may arrive in several calls.
  void Text(std::string_view piece) override { text += piece.size(); }

  size_t attribute = 0;
  size_t text = 0;
};

// Parses xml fed piece bytes at a time (all at once when piece is 0).
struct Outcome {
  bool accepted;
  Chaine error;
  Lengths lengths;
};
// By default the size limit comes from the process dictionary, which is how the last test steers
// it. The 16 passed to the parser is the greatest depth.
Outcome Parse(const std::string& xml, size_t piece = kReadSize,
              size_t max_bytes = XmlEventParser::kSizeLimitOfSettings) {
  Outcome outcome{false, Chaine(), Lengths()};
  XmlEventParser parser(outcome.lengths, EInetEncodedBuffer::EncodingNone, 16,
                        max_bytes);
  // A step of 0 would never advance the loop; one more than the size feeds everything in a single
  // round.
  if (piece == 0) piece = xml.size() + 1;
  bool fed = true;
  for (size_t at = 0; fed && at < xml.size(); at += piece) {
    fed = parser.Feed(std::string_view(xml).substr(at, piece));
  }
  // Finish is skipped once a piece has been refused, so the error reported is the one from Feed.
  outcome.accepted = fed && parser.Finish();
  if (!outcome.accepted) outcome.error = parser.Error();
  return outcome;
}

class SavedDictionaryKey {
 public:
  explicit SavedDictionaryKey(const char* key)
      : key_(key),
        had_(EProcessDictionary::Has(key)),
        value_(EProcessDictionary::Get(key)) {}
  ~SavedDictionaryKey() {
    // A key that was absent is removed again, not set to an empty value, which would leave it
    // present.
    if (had_) {
      EProcessDictionary::Set(key_, value_);
    } else {
      EProcessDictionary::Remove(key_);
    }
  }

 private:
  Chaine key_;
  bool had_;
  Chaine value_;
};

TEST(XmlEventParser, TokensBeyondTheBoundAreRefusedWhereTheyStart) {
  const std::string filler(kTooLong, 'x');
  const struct {
    const char* name;
    std::string xml;
  } cases[] = {
      {"attribute", "<a>\n<b v=\"" + filler + "\"/></a>"},
      {"element name", "<a>\n<b" + filler + "/></a>"},
      {"comment", "<a>\n<!--" + filler + "--></a>"},
      {"comment before the root", "\n<!--" + filler + "--><a/>"},
      {"processing instruction", "<a>\n<?pi " + filler + "?></a>"},
  };
  for (const auto& row : cases) {
    for (size_t piece : {kReadSize, size_t{0}}) {
      SCOPED_TRACE(std::string(row.name) +
                   (piece == 0 ? ", at once" : ", in pieces"));
      const Outcome outcome = Parse(row.xml, piece);
      EXPECT_FALSE(outcome.accepted);
      EXPECT_STREQ(outcome.error.c_str(),
                   "Le fichier XML contient une balise, un commentaire ou une "
                   "instruction de plus de 16777216 octets (ligne 2, colonne "
                   "1)");
    }
  }
}

TEST(XmlEventParser, LongTokensWithinTheBoundAndLongTextAreRead) {
  // The 16 bytes leave room for the 9 bytes of markup around the value: the whole tag has
  // 16,777,209 bytes, just within the bound.
  const size_t longest = XmlEventParser::kMaxTokenBytes - 16;
  const Outcome attribute =
      Parse("<a v=\"" + std::string(longest, 'x') + "\"/>", 1000);
  ASSERT_TRUE(attribute.accepted) << attribute.error.c_str();
  EXPECT_EQ(attribute.lengths.attribute, longest);

  // Text comes in pieces and is no token: it may be longer.
  const Outcome text = Parse("<a>" + std::string(2 * kTooLong, 't') + "</a>");
  ASSERT_TRUE(text.accepted) << text.error.c_str();
  EXPECT_EQ(text.lengths.text, 2 * kTooLong);
}

TEST(XmlEventParser, InputSizeLimitComesFromTheProcessDictionary) {
  // Taken before the first change, so the destructor puts the setting back however the test ends.
  const SavedDictionaryKey saved(XmlEventParser::kMaxInputSizeKey);
  const std::string xml = "<a>" + std::string(94, 't') + "</a>";  // 101 bytes
  const struct {
    const char* setting;  // null: absent
    bool accepted;
  } cases[] = {
      {nullptr, true}, {"101", true},  {"100", false}, {"0", true},
      {"-5", true},    {"cent", true}, {"100 ", true}, {"", true},
  };
  // A limit equal to the size still accepts. Zero, negative numbers and texts that are not plain
  // numbers, such as "100 " with its blank, do not limit this input.
  for (const auto& row : cases) {
    SCOPED_TRACE(row.setting == nullptr ? "absent" : row.setting);
    if (row.setting == nullptr) {
      EProcessDictionary::Remove(XmlEventParser::kMaxInputSizeKey);
    } else {
      EProcessDictionary::Set(XmlEventParser::kMaxInputSizeKey, row.setting);
    }
    // Pieces of 10 bytes show that the limit counts the whole input: with "100", only the eleventh
    // piece, a single byte, goes beyond it.
    const Outcome outcome = Parse(xml, 10);
    EXPECT_EQ(outcome.accepted, row.accepted);
    if (!row.accepted) {
      // The literal is split after \xE9 because the following e would be read as another hex
      // digit.
      EXPECT_STREQ(outcome.error.c_str(),
                   "Le fichier XML d\xE9passe la taille accept\xE9"
                   "e de 100 octets");
    }
  }
  // The loop leaves its last row's setting behind; it must go before the default can be checked.
  EProcessDictionary::Remove(XmlEventParser::kMaxInputSizeKey);
  EXPECT_EQ(XmlEventParser::MaxInputSize(),
            XmlEventParser::kDefaultMaxInputSize);
}

}  // namespace
