// Test helpers for findings: one line per finding ("Level|context|description",
// in UTF-8 so that failures read well), and assertions on a single finding or a
// whole collection.
//
//   using orvsepa::test::Finding;
//   EXPECT_EQ(orvsepa::test::FindingLines(findings),
//             (std::vector<std::string>{
//                 Finding(EBankingDataValidationMessage::LevelWarning,
//                         "Le BIC du cr\xE9" "diteur n'est pas renseign\xE9",
//                         "Export SEPA\\Dupont")}));
//   EXPECT_TRUE(orvsepa::test::IsFinding(
//       findings[0], EBankingDataValidationMessage::LevelError,
//       "Le code fait plus de 4 caract\xE8res", "Transaction[2]"));
//   EXPECT_TRUE(orvsepa::test::ContainsFinding(findings, level, description,
//                                              context));
//
// Descriptions and contexts are given as the library holds them (Windows-1252);
// the lines are UTF-8, so a test may also write the expected line directly:
// "Warning|Emetteur|Le nom ...é".
#ifndef ORVSEPA_TESTS_SUPPORT_FINDINGS_H_
#define ORVSEPA_TESTS_SUPPORT_FINDINGS_H_

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/validation/validation_message.h"
#include "orvsepa/validation/validation_message_collection.h"

namespace orvsepa::test {

inline const char* LevelName(EBankingDataValidationMessage::LevelCode level) {
  switch (level) {
    case EBankingDataValidationMessage::LevelCriticalError:
      return "CriticalError";
    case EBankingDataValidationMessage::LevelError:
      return "Error";
    case EBankingDataValidationMessage::LevelWarning:
      return "Warning";
  }
  return "Level?";
}

// The line of a finding with these values: "Level|context|description", in
// UTF-8.
inline std::string Finding(EBankingDataValidationMessage::LevelCode level,
                           const Chaine& description, const Chaine& context) {
  return std::string(LevelName(level)) + "|" + context.ToUtf8() + "|" +
         description.ToUtf8();
}

inline std::string FindingLine(const EBankingDataValidationMessage& message) {
  return Finding(message.Level(), message.Description(), message.Context());
}

// Every finding of the collection, in order, one line each.
inline std::vector<std::string> FindingLines(
    const EBankingDataValidationMessageCollection& messages) {
  std::vector<std::string> lines;
  lines.reserve(messages.Size());
  for (unsigned int i = 0; i < messages.Size(); ++i)
    lines.push_back(FindingLine(messages[i]));
  return lines;
}

inline std::string Describe(
    const EBankingDataValidationMessageCollection& messages) {
  if (messages.Size() == 0) return "  (no finding)\n";
  std::string text;
  for (const std::string& line : FindingLines(messages))
    text += "  " + line + "\n";
  return text;
}

// Success when the finding has exactly this level, description and context.
inline ::testing::AssertionResult IsFinding(
    const EBankingDataValidationMessage& message,
    EBankingDataValidationMessage::LevelCode level, const Chaine& description,
    const Chaine& context) {
  const std::string expected = Finding(level, description, context);
  const std::string actual = FindingLine(message);
  if (actual == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "expected finding\n  " << expected << "\nactual\n  " << actual;
}

// Success when some finding of the collection has exactly this level,
// description and context.
inline ::testing::AssertionResult ContainsFinding(
    const EBankingDataValidationMessageCollection& messages,
    EBankingDataValidationMessage::LevelCode level, const Chaine& description,
    const Chaine& context) {
  const std::string expected = Finding(level, description, context);
  for (unsigned int i = 0; i < messages.Size(); ++i) {
    if (FindingLine(messages[i]) == expected)
      return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << "no finding\n  " << expected << "\namong\n"
         << Describe(messages);
}

// Success when the collection holds no finding at all.
inline ::testing::AssertionResult HasNoFinding(
    const EBankingDataValidationMessageCollection& messages) {
  if (messages.Size() == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "unexpected findings\n"
                                       << Describe(messages);
}

}  // namespace orvsepa::test

// Lets gtest print a finding (in EXPECT_EQ, ElementsAre, ...) as its line.
inline void PrintTo(const EBankingDataValidationMessage& message,
                    std::ostream* os) {
  *os << orvsepa::test::FindingLine(message);
}

#endif  // ORVSEPA_TESTS_SUPPORT_FINDINGS_H_
