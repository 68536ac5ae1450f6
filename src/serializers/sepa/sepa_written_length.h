// What the conversion to the SEPA characters makes of a text's length, known
// without converting the text.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_WRITTEN_LENGTH_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_WRITTEN_LENGTH_H_

#include <cstddef>

#include "orvsepa/foundation/chaine.h"

namespace orvsepa::sepa {

// The sum over the bytes of text of the length the conversion
// (EPaymentSerializerTools::ToSEPAChars) gives each byte alone: never less
// than the converted text's length, which the conversion makes shorter only
// by writing a run of spaces as one; 0 exactly when the conversion leaves
// nothing of the text.
size_t WrittenLengthBound(const Chaine& text);

// What the bound tells of the written text against max_length characters,
// found without the sum when even the most the conversion writes for one
// byte, for each byte, would fit.
enum class WrittenFit {
  kNothingLeft,  // the conversion leaves nothing
  kWithin,       // the written text is at most max_length long
  kUnknown,      // only the conversion itself can tell
};
WrittenFit FitOfWritten(const Chaine& text, size_t max_length);

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_WRITTEN_LENGTH_H_
