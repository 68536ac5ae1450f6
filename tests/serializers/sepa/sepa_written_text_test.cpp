// A text is judged as the writer writes it: texts of accepted characters are
// judged without converting them, which holds only while the conversion
// writes each accepted character as one character.
#include <gtest/gtest.h>

#include <string>

#include "orvsepa/serializers/payment_serializer_tools.h"
#include "serializers/sepa/sepa_schema_rules.h"
#include "validation/context_path.h"

namespace {

using orvsepa::sepa::EMessages;
using orvsepa::validation::ContextPath;

TEST(SepaWrittenText, EveryAcceptedCharacterIsWrittenAsOne) {
  for (int byte = 1; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const Chaine text(&c, 1);
    if (!EPaymentSerializerTools::IsSEPAAcceptedChars(text)) continue;
    SCOPED_TRACE(byte);
    EXPECT_EQ(EPaymentSerializerTools::ToSEPAChars(text).Length(), 1u);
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
