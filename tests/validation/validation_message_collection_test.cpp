/*
 * Exercises the collection of validation findings: adding at three levels, filtering by quality,
 * joining into a summary, emptying, copying and moving. Most tests add a few findings and then
 * query the collection, often through FindingLines, which turns a finding into a
 * "level|context|description" line for comparison. The queries are repeated after Free, copies and
 * moves, so an answer left over from earlier content would show.
 */
#include "orvsepa/validation/validation_message_collection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "support/findings.h"

namespace {

using Collection = EBankingDataValidationMessageCollection;
using Message = EBankingDataValidationMessage;
using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using ::testing::ElementsAre;

// The quality levels tried everywhere: the three named ones and two
// out-of-range values.
const Collection::QualityLevel kQualities[] = {
    Collection::QualityLow, Collection::QualityNormal,
    Collection::QualityStrict, static_cast<Collection::QualityLevel>(3),
    static_cast<Collection::QualityLevel>(-1)};

TEST(EBankingDataValidationMessageCollection, EmptyHasNothing) {
  const Collection findings;
  EXPECT_EQ(findings.Size(), 0u);
  EXPECT_FALSE(findings.HasMessage());
  EXPECT_FALSE(findings.HasCriticalError());
  EXPECT_FALSE(findings.HasError());
  // With nothing stored, even the strictest level and the out-of-range values must answer no.
  for (Collection::QualityLevel q : kQualities) {
    SCOPED_TRACE(q);
    EXPECT_FALSE(findings.HasMessage(q));
  }
  EXPECT_EQ(findings.Summary(), "");
}

// The threshold drops as quality rises: low counts critical errors, normal adds errors, strict
// adds warnings. The values 3 and -1 behave like strict, so a warning gives false, false, true,
// true, true. HasMessage() without a level counts a finding of whatever level.
TEST(EBankingDataValidationMessageCollection,
     QualityLevelDecidesWhichFindingsCount) {
  // Expected HasMessage(q) for each entry of kQualities.
  struct Case {
    const char* name;
    // A pointer to the Add method lets one loop body serve all three levels.
    void (Collection::*add)(const Chaine&, const Chaine&);
    bool counts[5];
  } cases[] = {
      {"critical error",
       &Collection::AddCriticalError,
       {true, true, true, true, true}},
      {"error", &Collection::AddError, {false, true, true, true, true}},
      {"warning", &Collection::AddWarning, {false, false, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Collection findings;
    (findings.*c.add)("Texte", "");
    EXPECT_TRUE(findings.HasMessage());
    // counts is matched to kQualities by position, so both have to keep the same order and length;
    // a quality added there needs another column in the table.
    for (size_t i = 0; i < std::size(kQualities); ++i) {
      SCOPED_TRACE(kQualities[i]);
      EXPECT_EQ(findings.HasMessage(kQualities[i]), c.counts[i]);
    }
  }
}

TEST(EBankingDataValidationMessageCollection, OnlyWarningsAreNoError) {
  Collection findings;
  findings.AddWarning("Le texte sera tronqu\xE9", "Emetteur");
  findings.AddWarning("Le BIC n'est pas renseign\xE9", "Banque");
  EXPECT_FALSE(findings.HasError());
  EXPECT_FALSE(findings.HasCriticalError());
  // The collection is not empty, yet at low and normal quality it reports nothing, because
  // warnings count from strict upwards.
  EXPECT_FALSE(findings.HasMessage(Collection::QualityLow));
  EXPECT_FALSE(findings.HasMessage(Collection::QualityNormal));
  EXPECT_TRUE(findings.HasMessage(Collection::QualityStrict));
  EXPECT_TRUE(findings.HasMessage());
}

TEST(EBankingDataValidationMessageCollection, OneCriticalErrorIsAnError) {
  Collection findings;
  findings.AddCriticalError("L'IBAN est invalide", "Compte");
  // A critical error answers yes to both questions, on the collection and on the finding itself.
  EXPECT_TRUE(findings.HasCriticalError());
  EXPECT_TRUE(findings.HasError());
  EXPECT_TRUE(findings[0].IsError());
  EXPECT_TRUE(findings[0].IsCriticalError());
}

TEST(EBankingDataValidationMessageCollection,
     KeepsFindingsInOrderWithDescriptionFirst) {
  // The Add methods take the description before the context, whereas the lines below print the
  // context first. Neither level nor text reorders the findings.
  Collection findings;
  findings.AddWarning("B", "ctx1");
  findings.AddCriticalError("A", "ctx2");
  findings.AddError("B", "ctx1");
  findings.AddWarning("B", "ctx1");  // duplicates are kept
  EXPECT_THAT(FindingLines(findings),
              ElementsAre("Warning|ctx1|B", "CriticalError|ctx2|A",
                          "Error|ctx1|B", "Warning|ctx1|B"));
}

TEST(EBankingDataValidationMessageCollection,
     SummaryJoinsLinesWithoutTrailingBreak) {
  Collection findings;
  findings.AddError("Le code fait plus de 4 caract\xE8res",
                    "Transaction[2]\\Nature du paiement");
  // A context is put before its description with ": " between them. With one finding there is no
  // line break at all.
  EXPECT_EQ(findings.Summary(),
            "Transaction[2]\\Nature du paiement: Le code fait plus de 4 "
            "caract\xE8res");
  findings.AddWarning("Le document est vide", "");
  // The break is "\r\n" and stands between findings, not after the last one. The second finding
  // has no context, so its line starts directly with the text.
  EXPECT_EQ(findings.Summary(),
            "Transaction[2]\\Nature du paiement: Le code fait plus de 4 "
            "caract\xE8res\r\n"
            "Le document est vide");
}

TEST(EBankingDataValidationMessageCollection, FreeRemovesEveryFinding) {
  Collection findings;
  findings.AddCriticalError("A", "");
  findings.AddError("B", "");
  findings.Free();
  EXPECT_EQ(findings.Size(), 0u);
  EXPECT_FALSE(findings.HasCriticalError());
  EXPECT_FALSE(findings.HasError());
  EXPECT_FALSE(findings.HasMessage(Collection::QualityStrict));
  // Adding after Free shows that the collection can be used again and that the errors it held
  // before do not make HasError() true.
  findings.AddWarning("C", "");
  EXPECT_FALSE(findings.HasError());
  EXPECT_EQ(findings.Size(), 1u);
}

TEST(EBankingDataValidationMessageCollection, CopiesAreIndependent) {
  Collection original;
  original.AddWarning("A", "");
  Collection copy(original);
  // The addition to the copy must reach neither the size nor the error state of the original.
  copy.AddCriticalError("B", "");
  EXPECT_EQ(original.Size(), 1u);
  EXPECT_FALSE(original.HasError());
  EXPECT_EQ(copy.Size(), 2u);

  Collection assigned;
  assigned = copy;
  // Emptying the source after the assignment would empty the target too if the two shared their
  // storage.
  copy.Free();
  EXPECT_EQ(assigned.Size(), 2u);
  EXPECT_TRUE(assigned.HasCriticalError());
  EXPECT_EQ(assigned[1].Description(), "B");
}

// Many findings keep their order, each at its index, in the collection and in
// a copy taken part way that goes on growing on its own.
TEST(EBankingDataValidationMessageCollection, ManyFindingsKeepTheirOrder) {
  constexpr int kCount = 3000;
  constexpr int kCopiedAt = 1000;
  Collection findings;
  Collection copy;
  for (int i = 0; i < kCount; ++i) {
    // The copy is taken before finding 1000 is added, so it holds 0 to 999. From then on both grow
    // by one per round, which keeps index i for round i in both: at 1000 one has "1000" and the
    // other "c1000".
    if (i == kCopiedAt) copy = findings;
    findings.AddWarning(Chaine::Format("%d", i), "");
    if (i >= kCopiedAt) copy.AddError(Chaine::Format("c%d", i), "");
  }
  // The sizes are asserted before the loop because it indexes both collections up to kCount.
  ASSERT_EQ(findings.Size(), static_cast<unsigned int>(kCount));
  ASSERT_EQ(copy.Size(), static_cast<unsigned int>(kCount));
  // The errors went to the copy alone, so the warnings-only source must still report none.
  EXPECT_FALSE(findings.HasError());
  EXPECT_TRUE(copy.HasError());
  for (int i = 0; i < kCount; ++i) {
    SCOPED_TRACE(i);
    const auto index = static_cast<unsigned int>(i);
    EXPECT_EQ(findings[index].Description(), Chaine::Format("%d", i));
    EXPECT_EQ(copy[index].Description(), i < kCopiedAt
                                             ? Chaine::Format("%d", i)
                                             : Chaine::Format("c%d", i));
  }
  EXPECT_TRUE(findings.Summary().View().starts_with("0\r\n1\r\n2\r\n"));
  EXPECT_TRUE(findings.Summary().View().ends_with("\r\n2998\r\n2999"));
}

TEST(EBankingDataValidationMessageCollection, MovedFromIsEmpty) {
  Collection original;
  original.AddCriticalError("A", "");
  Collection moved(std::move(original));
  EXPECT_TRUE(moved.HasCriticalError());
  // Reading a moved-from object is deliberate here: the collection promises to be empty
  // afterwards, error state included.
  EXPECT_EQ(original.Size(), 0u);  // NOLINT(bugprone-use-after-move)
  EXPECT_FALSE(original.HasCriticalError());

  Collection target;
  target.AddError("B", "");
  // Move assignment replaces what the target held, so "B" is gone and "A" is the one finding left.
  target = std::move(moved);
  EXPECT_THAT(FindingLines(target), ElementsAre("CriticalError||A"));
  EXPECT_FALSE(moved.HasError());  // NOLINT(bugprone-use-after-move)
}

TEST(EBankingDataValidationMessageCollection, FindingLinesConvertToUtf8) {
  Collection findings;
  // The description is cut after \xE9 since the "d" that follows is a hex digit and would be read
  // as part of the escape.
  findings.AddWarning(
      "Le BIC du cr\xE9"
      "diteur n'est pas renseign\xE9",
      "Export SEPA\\Dupont");
  EXPECT_THAT(FindingLines(findings),
              ElementsAre("Warning|Export SEPA\\Dupont|Le BIC du créditeur "
                          "n'est pas renseigné"));
  // Finding() is given the single-byte text and has to produce the same UTF-8 line as the one
  // spelled out above.
  EXPECT_THAT(FindingLines(findings),
              ElementsAre(Finding(Message::LevelWarning,
                                  "Le BIC du cr\xE9"
                                  "diteur n'est pas renseign\xE9",
                                  "Export SEPA\\Dupont")));
  EXPECT_TRUE(orvsepa::test::IsFinding(findings[0], Message::LevelWarning,
                                       "Le BIC du cr\xE9"
                                       "diteur n'est pas renseign\xE9",
                                       "Export SEPA\\Dupont"));
  // Differs from the matching call before it in the level alone, so the level must take part in
  // the comparison.
  EXPECT_FALSE(orvsepa::test::IsFinding(findings[0], Message::LevelError,
                                        "Le BIC du cr\xE9"
                                        "diteur n'est pas renseign\xE9",
                                        "Export SEPA\\Dupont"));
  EXPECT_FALSE(
      orvsepa::test::ContainsFinding(findings, Message::LevelWarning, "x", ""));
}

}  // namespace
