// Findings and quality levels as the orvsepa tool prints and reads them.
#ifndef ORVSEPA_TOOLS_FINDINGS_REPORT_H_
#define ORVSEPA_TOOLS_FINDINGS_REPORT_H_

#include <optional>
#include <string>
#include <string_view>

#include "console.h"
#include "orvsepa/validation/validation_message.h"
#include "orvsepa/validation/validation_message_collection.h"

namespace orvsepa::tool {

using QualityLevel = EBankingDataValidationMessageCollection::QualityLevel;

// "low", "normal" or "strict", in any case.
std::optional<QualityLevel> ParseQualityLevel(std::string_view name);
std::string QualityLevelName(QualityLevel level);

// "critical", "error" or "warning".
std::string LevelName(EBankingDataValidationMessage::LevelCode level);

// One line per finding, in the collection's order: its level, then its
// context and text as the library summarises them, in UTF-8:
// "warning: Export SEPA\Dupont SARL: Le BIC du créditeur n'est pas renseigné".
void PrintFindings(const Console& console,
                   const EBankingDataValidationMessageCollection& findings,
                   std::string_view indent = "");

// "1 critical error, 2 warnings", or "no finding".
std::string FindingCounts(
    const EBankingDataValidationMessageCollection& findings);

// "SEPA: export allowed at quality level normal (1 warning)".
std::string Verdict(std::string_view format_name, bool allowed,
                    QualityLevel level,
                    const EBankingDataValidationMessageCollection& findings);

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_FINDINGS_REPORT_H_
