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

// The most characters the conversion gives one byte alone.
size_t MostWrittenPerByte();

// True when the conversion leaves nothing of text: WrittenLengthBound() is 0,
// found at the first byte the conversion keeps.
bool NothingWritten(const Chaine& text);

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_WRITTEN_LENGTH_H_
