// The checks and context segments that the nodes of the payment model share.
#ifndef ORVSEPA_SRC_MODEL_CHECKS_H_
#define ORVSEPA_SRC_MODEL_CHECKS_H_

#include <cstddef>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/validation/validation_message_collection.h"

namespace orvsepa::model {

// Adds the error description at context when text is longer than max_length
// characters.
inline void CheckMaxLength(EBankingDataValidationMessageCollection& messages,
                           const Chaine& text, size_t max_length,
                           const char* description, const Chaine& context) {
  if (text.Length() > max_length) messages.AddError(description, context);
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
