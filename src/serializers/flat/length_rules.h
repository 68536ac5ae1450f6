// The warnings of the 240-character formats about texts longer than the
// fields that hold them.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_LENGTH_RULES_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_LENGTH_RULES_H_

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "serializers/flat/record.h"
#include "validation/finding_catalogue.h"

namespace orvsepa::flat {

// The warnings of texts cut to their field, named by what they cut.
inline constexpr orvsepa::validation::Finding kDebtorNameSubject =
    "FLAT.DEBTOR_NAME.CUT";
inline constexpr orvsepa::validation::Finding kCreditorNameSubject =
    "FLAT.CREDITOR_NAME.CUT";
inline constexpr orvsepa::validation::Finding kDebtorAgentNameSubject =
    "FLAT.DEBTOR_AGENT_NAME.CUT";
inline constexpr orvsepa::validation::Finding kCreditorAgentNameSubject =
    "FLAT.CREDITOR_AGENT_NAME.CUT";
inline constexpr orvsepa::validation::Finding kRemittanceSubject =
    "FLAT.REMITTANCE.CUT";

// The warning subject ("<subject> sera tronqué à <width> caractères") at
// context when text is longer than field; the width comes from the layout, so
// that the text and the record cannot disagree. The length is
// that of the text as the host gave it, before the CFONB conversion.
void CheckLength(const Chaine& text, Field field,
                 orvsepa::validation::Finding subject,
                 EBankingDataValidationMessageCollection& messages,
                 const Chaine& context);

}  // namespace orvsepa::flat

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_LENGTH_RULES_H_
