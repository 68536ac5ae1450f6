// A text is judged as the writer writes it, most texts by a bound on their
// converted length, which holds only while the conversion writes each byte as
// it writes it alone but for runs of spaces.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "orvsepa/serializers/payment_serializer_tools.h"
#include "serializers/sepa/sepa_schema_rules.h"
#include "serializers/sepa/sepa_written_length.h"
#include "validation/context_path.h"

namespace {

using orvsepa::sepa::EMessages;
using orvsepa::validation::ContextPath;

TEST(SepaWrittenText, TheBoundHoldsTheConvertedLength) {
  // Spaces, apostrophes, spelled, dropped and accented bytes among letters.
  const std::string bytes = "AZaz09 '' \x8C\x80\x81\xE9\xC6\xDF&.-/?:(),+";
  std::mt19937 random(20240615);
  std::uniform_int_distribution<size_t> pick(0, bytes.size() - 1);
  std::uniform_int_distribution<size_t> length(1, 12);
  for (int i = 0; i < 2000; ++i) {
    std::string text;
    for (size_t n = length(random); n > 0; --n) text += bytes[pick(random)];
    SCOPED_TRACE(text);
    const size_t written =
        EPaymentSerializerTools::ToSEPAChars(Chaine(text)).Length();
    const size_t bound = orvsepa::sepa::WrittenLengthBound(Chaine(text));
    EXPECT_GE(bound, written);
    EXPECT_EQ(bound == 0, written == 0);
    for (const size_t max_length : {size_t{4}, size_t{16}}) {
      const auto fit = orvsepa::sepa::FitOfWritten(Chaine(text), max_length);
      EXPECT_EQ(fit == orvsepa::sepa::WrittenFit::kNothingLeft, written == 0);
      if (fit == orvsepa::sepa::WrittenFit::kWithin) {
        EXPECT_LE(written, max_length);
      }
    }
  }
}

TEST(SepaWrittenText, TextsAreJudgedAsWritten) {
  std::string apostrophes;  // "A'A'...A", 35 characters
  for (int i = 0; i < 35; ++i) apostrophes += i % 2 == 0 ? 'A' : '\'';
  const std::string spaces = "A" + std::string(40, ' ') + "B";
  struct Case {
    std::string text;
    const orvsepa::sepa::WrittenText* field;
    const char* code;  // empty for none
  } cases[] = {
      {std::string(35, 'A'), &orvsepa::sepa::kMessageIdentificationText, ""},
      {std::string(36, 'A'), &orvsepa::sepa::kMessageIdentificationText,
       "SEPA.MESSAGE_ID.TOO_LONG"},
      {apostrophes, &orvsepa::sepa::kMessageIdentificationText, ""},
      {apostrophes + "B", &orvsepa::sepa::kMessageIdentificationText,
       "SEPA.MESSAGE_ID.TOO_LONG"},
      // Forty spaces written as one.
      {spaces, &orvsepa::sepa::kMessageIdentificationText, ""},
      // The held text's own rule reports it; the spelled "OE" makes it too
      // long as written.
      {std::string(36, 'A'), &orvsepa::sepa::kEndToEndIdentificationText, ""},
      {std::string(34, 'A') + "\x8C",
       &orvsepa::sepa::kEndToEndIdentificationText,
       "TX.END_TO_END_ID.TOO_LONG"},
      {"\x80", &orvsepa::sepa::kEndToEndIdentificationText,
       "SEPA.END_TO_END_ID.NOTHING_LEFT"},
  };
  const Chaine root("Export SEPA");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EMessages messages;
    orvsepa::sepa::CheckWrittenText(Chaine(c.text), *c.field, messages,
                                    ContextPath(root));
    if (std::string(c.code).empty()) {
      EXPECT_EQ(messages.Size(), 0u);
    } else {
      ASSERT_EQ(messages.Size(), 1u);
      EXPECT_EQ(messages[0].Code(), c.code);
      EXPECT_EQ(messages[0].Context(), root);
    }
  }
}

}  // namespace
