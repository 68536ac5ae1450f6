/*
 * Checks a single validation finding: its level, its two texts and the one-line summary made of
 * them. The constructor takes level, description and context in that order, and the summary turns
 * the texts round, giving "context: description". Table-driven cases cover the levels and the
 * contexts, with a trace naming the failing row.
 */
#include "orvsepa/validation/validation_message.h"

#include <gtest/gtest.h>

namespace {

using Message = EBankingDataValidationMessage;

TEST(EBankingDataValidationMessage, LevelTestsCountACriticalErrorAsAnError) {
  struct Case {
    Message::LevelCode level;
    bool critical;
    bool error;
  } cases[] = {
      {Message::LevelCriticalError, true, true},
      {Message::LevelError, false, true},
      {Message::LevelWarning, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const Message message(c.level, "Texte", "Emetteur");
    EXPECT_EQ(message.Level(), c.level);
    EXPECT_EQ(message.IsCriticalError(), c.critical);
    EXPECT_EQ(message.IsError(), c.error);
  }
}

// A default message has to be harmless: were its level an error, a message nobody filled in would
// count as one.
TEST(EBankingDataValidationMessage, DefaultIsAnEmptyWarning) {
  const Message message;
  EXPECT_EQ(message.Level(), Message::LevelWarning);
  EXPECT_FALSE(message.IsError());
  EXPECT_TRUE(message.Description().IsEmpty());
  EXPECT_TRUE(message.Context().IsEmpty());
  EXPECT_EQ(message.Summary(), "");
}

TEST(EBankingDataValidationMessage, SummaryPrefixesTheContextWhenThereIsOne) {
  const Chaine description("Le nom fait plus de 70 caract\xE8res");
  struct Case {
    // With an empty context the separator goes too, so the first row expects the description
    // unchanged.
    const char* context;
    Chaine summary;
  } cases[] = {
      {"", description},
      {"Emetteur\\Identification", "Emetteur\\Identification: " + description},
      {"Transaction[2]\\Nature du paiement",
       "Transaction[2]\\Nature du paiement: " + description},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    EXPECT_EQ(Message(Message::LevelError, description, c.context).Summary(),
              c.summary);
  }
}

// The texts have to be joined as data. Used as a printf format, "%s" and "%d" would be replaced or
// would read arguments that were not passed.
TEST(EBankingDataValidationMessage, SummaryKeepsPercentSignsOfTheTexts) {
  const Message message(Message::LevelWarning, "Taux 100%s %d", "Export %s");
  EXPECT_EQ(message.Summary(), "Export %s: Taux 100%s %d");
}

TEST(EBankingDataValidationMessage, CopiesAreIndependent) {
  Message original(Message::LevelCriticalError, "IBAN invalide", "Compte");
  Message copy(original);
  // Overwrites all three parts of the source, so a copy sharing any of them would change along
  // with it.
  original = Message(Message::LevelWarning, "Autre", "");
  EXPECT_EQ(copy.Level(), Message::LevelCriticalError);
  EXPECT_EQ(copy.Description(), "IBAN invalide");
  EXPECT_EQ(copy.Context(), "Compte");
}

}  // namespace
