// The checks and context segments that the nodes of the payment model share.
#ifndef ORVSEPA_SRC_MODEL_CHECKS_H_
#define ORVSEPA_SRC_MODEL_CHECKS_H_

#include <cstddef>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "validation/finding_catalogue.h"

namespace orvsepa::model {

// Reports the finding at context (a Chaine or a ContextPath) when text is
// longer than max_length characters.
template <typename Context>
void CheckMaxLength(EBankingDataValidationMessageCollection& messages,
                    const Chaine& text, size_t max_length,
                    orvsepa::validation::Finding finding,
                    const Context& context) {
  if (text.Length() > max_length)
    orvsepa::validation::Report(messages, finding, context);
}

// True for a real calendar date of the years 1 to 9999, the years that a file
// can carry as four digits.
inline bool IsWritableDate(const BDate& date) {
  return date.IsValid() && date.Year() >= 1 && date.Year() <= 9999;
}

// True when text is exactly length capital letters A to Z, the form of ISO
// country and currency codes.
inline bool IsCapitalCode(const Chaine& text, size_t length) {
  if (text.Length() != length) return false;
  for (size_t i = 0; i < length; ++i) {
    if (text[i] < 'A' || text[i] > 'Z') return false;
  }
  return true;
}

// Reports the finding at context when text is set, no longer than max_length
// (longer texts have their own finding) and not length capitals.
template <typename Context>
void CheckCapitalCode(EBankingDataValidationMessageCollection& messages,
                      const Chaine& text, size_t length, size_t max_length,
                      orvsepa::validation::Finding finding,
                      const Context& context) {
  if (!text.IsEmpty() && text.Length() <= max_length &&
      !IsCapitalCode(text, length))
    orvsepa::validation::Report(messages, finding, context);
}

// The segment of the list member at the 0-based index: "word[index + 1]".
inline Chaine IndexedSegment(const char* word, size_t index) {
  return Chaine::Format("%s[%d]", word, static_cast<int>(index + 1));
}

// The segment of a list member known by a name: the name, or the indexed word
// when the name is empty.
inline Chaine NamedSegment(const Chaine& name, const char* word, size_t index) {
  return name.IsEmpty() ? IndexedSegment(word, index) : name;
}

}  // namespace orvsepa::model

#endif  // ORVSEPA_SRC_MODEL_CHECKS_H_
