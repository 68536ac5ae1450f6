// The warnings of the 240-character formats about texts longer than the
// fields that hold them.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_LENGTH_RULES_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_LENGTH_RULES_H_

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "serializers/flat/record.h"

namespace orvsepa::flat {

// The texts the warnings name.
inline constexpr const char* kDebtorNameSubject =
    "Le nom du d\xE9"
    "biteur";
inline constexpr const char* kCreditorNameSubject =
    "Le nom du cr\xE9"
    "diteur";
inline constexpr const char* kDebtorAgentNameSubject =
    "Le nom de la banque du d\xE9"
    "biteur";
inline constexpr const char* kCreditorAgentNameSubject =
    "Le nom de la banque du cr\xE9"
    "diteur";
inline constexpr const char* kRemittanceSubject = "Le libell\xE9";

// The warning "<subject> sera tronqué à <width> caractères" of a text cut to
// field; the width comes from the layout, so that the text and the record
// cannot disagree.
Chaine CutWarning(const char* subject, Field field);

// The warning above at context when text is longer than field. The length is
// that of the text as the host gave it, before the CFONB conversion.
void CheckLength(const Chaine& text, Field field, const char* subject,
                 EBankingDataValidationMessageCollection& messages,
                 const Chaine& context);

}  // namespace orvsepa::flat

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_LENGTH_RULES_H_
