/*
 * Translates between quality levels, finding levels and the words the tool shows.
 * ParseQualityLevel and QualityLevelName share one table of names, while Verdict puts the format,
 * the outcome, the level and the result of FindingCounts on one line. Values outside the known
 * levels still get a text instead of an index past a table.
 */
#include "findings_report.h"

#include <algorithm>
#include <cctype>

namespace orvsepa::tool {
namespace {

// The position in this table is the numeric value of the level, in both directions, so the order
// must follow the enumeration.
constexpr std::string_view kQualityNames[] = {"low", "normal", "strict"};

std::string Counted(unsigned int count, std::string_view singular) {
  std::string text = std::to_string(count) + " " + std::string(singular);
  if (count != 1) text += "s";
  return text;
}

}  // namespace

std::optional<QualityLevel> ParseQualityLevel(std::string_view name) {
  std::string lower(name);
  // The lambda takes an unsigned char because std::tolower is undefined for negative values, which
  // a plain char can hold.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  for (int level = 0; level < 3; ++level) {
    if (lower == kQualityNames[level]) return static_cast<QualityLevel>(level);
  }
  return std::nullopt;
}

std::string QualityLevelName(QualityLevel level) {
  // Every value above normal counts every finding, as the strict level does.
  if (level < EBankingDataValidationMessageCollection::QualityLow) {
    return "level " + std::to_string(static_cast<int>(level));
  }
  // Caps the index at the last name, so a level of 3 prints as "strict". The test above keeps
  // values below low out of the table.
  return std::string(kQualityNames[std::min<int>(level, 2)]);
}

std::string LevelName(EBankingDataValidationMessage::LevelCode level) {
  switch (level) {
    case EBankingDataValidationMessage::LevelCriticalError:
      return "critical";
    case EBankingDataValidationMessage::LevelError:
      return "error";
    case EBankingDataValidationMessage::LevelWarning:
      return "warning";
  }
  // Reached only for a value outside the three cases: 5 gives "level 5".
  return "level " + std::to_string(static_cast<int>(level));
}

void PrintFindings(const Console& console,
                   const EBankingDataValidationMessageCollection& findings,
                   std::string_view indent) {
  for (unsigned int i = 0; i < findings.Size(); ++i) {
    const EBankingDataValidationMessage& finding = findings[i];
    console.Line(std::string(indent) + LevelName(finding.Level()) + ": " +
                 finding.Summary().ToUtf8());
  }
}

std::string FindingCounts(
    const EBankingDataValidationMessageCollection& findings) {
  unsigned int counts[3] = {0, 0, 0};
  for (unsigned int i = 0; i < findings.Size(); ++i) {
    int level = findings[i].Level();
    // Clamping keeps the index inside the array: a level of 5 is counted as a warning and -1 as a
    // critical error, although LevelName prints their numbers.
    ++counts[std::clamp(level, 0, 2)];
  }
  std::string text;
  const std::string_view names[] = {"critical error", "error", "warning"};
  for (int level = 0; level < 3; ++level) {
    // Levels without findings are left out, so 1, 0 and 2 give "1 critical error, 2 warnings".
    if (counts[level] == 0) continue;
    if (!text.empty()) text += ", ";
    text += Counted(counts[level], names[level]);
  }
  return text.empty() ? "no finding" : text;
}

std::string Verdict(std::string_view format_name, bool allowed,
                    QualityLevel level,
                    const EBankingDataValidationMessageCollection& findings) {
  return std::string(format_name) + ": export " +
         (allowed ? "allowed" : "refused") + " at quality level " +
         QualityLevelName(level) + " (" + FindingCounts(findings) + ")";
}

}  // namespace orvsepa::tool
