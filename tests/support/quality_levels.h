// Test helpers for export checks: the three quality levels, and what a
// serializer's check answers at each of them.
#ifndef ORVSEPA_TESTS_SUPPORT_QUALITY_LEVELS_H_
#define ORVSEPA_TESTS_SUPPORT_QUALITY_LEVELS_H_

#include <vector>

#include "orvsepa/validation/validation_message_collection.h"

namespace orvsepa::test {

using Level = EBankingDataValidationMessageCollection::QualityLevel;

inline constexpr Level kLow =
    EBankingDataValidationMessageCollection::QualityLow;
inline constexpr Level kNormal =
    EBankingDataValidationMessageCollection::QualityNormal;
inline constexpr Level kStrict =
    EBankingDataValidationMessageCollection::QualityStrict;

// What serializer.CanExport(document) answers at each level, low to strict;
// messages is left with the findings of the last check.
template <typename Serializer, typename Document>
std::vector<bool> ResultsAtEveryLevel(
    const Serializer& serializer, const Document& document,
    EBankingDataValidationMessageCollection& messages) {
  std::vector<bool> results;
  for (Level level : {kLow, kNormal, kStrict})
    results.push_back(serializer.CanExport(document, messages, level));
  return results;
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SUPPORT_QUALITY_LEVELS_H_
