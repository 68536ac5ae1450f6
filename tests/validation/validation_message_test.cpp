/*
 * Checks a single validation finding: its level tests, the summary made of context and
 * description, and what copies and moves preserve. The last test takes findings with a host's
 * code, a catalogue code and no code through copying, assignment, self-assignment and moving. It
 * then destroys the source and compares the survivors with the values recorded at the start.
 */
#include "orvsepa/validation/validation_message.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "orvsepa/validation/validation_message_collection.h"
#include "validation/finding_catalogue.h"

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

TEST(EBankingDataValidationMessage, DefaultIsAnEmptyWarning) {
  const Message message;
  // An empty finding is a warning, so one that was never filled in does not count as an error.
  EXPECT_EQ(message.Level(), Message::LevelWarning);
  EXPECT_FALSE(message.IsError());
  EXPECT_TRUE(message.Description().IsEmpty());
  EXPECT_TRUE(message.Context().IsEmpty());
  EXPECT_EQ(message.Summary(), "");
}

TEST(EBankingDataValidationMessage, SummaryPrefixesTheContextWhenThereIsOne) {
  const Chaine description("Le nom fait plus de 70 caract\xE8res");
  struct Case {
    const char* context;
    Chaine summary;
  } cases[] = {
      {"", description},
      {"Emetteur\\Identification", "Emetteur\\Identification: " + description},
      {"Transaction[2]\\Nature du paiement",
       "Transaction[2]\\Nature du paiement: " + description},
  };
  // The separator ": " belongs to the context: with an empty one the summary is the bare
  // description.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.context);
    EXPECT_EQ(Message(Message::LevelError, description, c.context).Summary(),
              c.summary);
  }
}

TEST(EBankingDataValidationMessage, SummaryKeepsPercentSignsOfTheTexts) {
  // Both texts contain conversions with no arguments to go with them. They have to come out
  // unchanged, so Summary() must not treat either text as a printf format.
  const Message message(Message::LevelWarning, "Taux 100%s %d", "Export %s");
  EXPECT_EQ(message.Summary(), "Export %s: Taux 100%s %d");
}

TEST(EBankingDataValidationMessage, CopiesAreIndependent) {
  Message original(Message::LevelCriticalError, "IBAN invalide", "Compte");
  Message copy(original);
  // The original is overwritten after the copy was made, so the copy must own or otherwise keep
  // its three values.
  original = Message(Message::LevelWarning, "Autre", "");
  EXPECT_EQ(copy.Level(), Message::LevelCriticalError);
  EXPECT_EQ(copy.Description(), "IBAN invalide");
  EXPECT_EQ(copy.Context(), "Compte");
}

// Copies and moves of findings with a code of their own, with a code of the
// catalogue and without a code: each copy keeps every text once its original
// is changed or gone, and a moved-from finding has no code.
TEST(EBankingDataValidationMessage, CopiesAndMovesKeepTheCode) {
  EBankingDataValidationMessageCollection reported;
  orvsepa::validation::Report(reported, "AMOUNT.TOO_LARGE", "Montant");
  const Message originals[] = {
      Message(Message::LevelError, "Texte", "Contexte", "HOST.CODE"),
      reported[0],
      Message(Message::LevelWarning, "Sans code", "Ici"),
  };
  for (const Message& original : originals) {
    SCOPED_TRACE(original.Code().c_str());
    const Chaine code = original.Code();
    const Chaine description = original.Description();
    // The source lives on the heap so that it can be destroyed before the final comparison; a copy
    // still pointing into it would then be caught out.
    auto held = std::make_unique<Message>(original);
    Message copy(*held);
    Message assigned(Message::LevelWarning, "Avant", "", "OLD.CODE");
    assigned = *held;
    Message self(*held);
    const Message& same = self;
    // Assigns the object to itself through a reference. An operator that released its old texts
    // before reading the new ones would lose them here.
    self = same;
    // The content travels from held to moved to move_assigned. Both sources end without a code, so
    // neither is in the list compared below.
    Message moved(std::move(*held));
    EXPECT_EQ(held->Code(), "");  // NOLINT(bugprone-use-after-move)
    Message move_assigned(Message::LevelError, "Avant", "", "OLD.CODE");
    move_assigned = std::move(moved);
    EXPECT_EQ(moved.Code(), "");  // NOLINT(bugprone-use-after-move)
    held.reset();
    for (const Message* m : {&copy, &assigned, &self, &move_assigned}) {
      EXPECT_EQ(m->Code(), code);
      EXPECT_EQ(m->Description(), description);
      EXPECT_EQ(m->Level(), original.Level());
      EXPECT_EQ(m->Context(), original.Context());
    }
  }
  EXPECT_EQ(originals[1].Code(), "AMOUNT.TOO_LARGE");
}

}  // namespace
