// The findings that the CFONB credit transfer and direct debit checks share:
// texts cut to their fields and characters outside the CFONB set.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_RULES_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_RULES_H_

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "serializers/flat/flat_rules.h"

namespace orvsepa::flat::cfonb {

// Every finding below is a warning at context.

// The initiating party's name holds characters outside the CFONB set.
void CheckInitiatingPartyName(const Chaine& name,
                              EBankingDataValidationMessageCollection& messages,
                              const Chaine& context);
// The payment information identification is longer than its 7 positions.
void CheckReferenceLength(const Chaine& reference,
                          EBankingDataValidationMessageCollection& messages,
                          const Chaine& context);
// The issuer number is empty, or holds characters outside the CFONB set.
void CheckIssuerNumber(const Chaine& issuer_number,
                       EBankingDataValidationMessageCollection& messages,
                       const Chaine& context);
// The payment information identification holds characters outside the set.
void CheckReferenceChars(const Chaine& reference,
                         EBankingDataValidationMessageCollection& messages,
                         const Chaine& context);
// The end-to-end identification is longer than its 12 positions, or holds
// characters outside the set.
void CheckEndToEndId(const Chaine& end_to_end_id,
                     EBankingDataValidationMessageCollection& messages,
                     const Chaine& context);
// text when a name holds characters outside the set; names are cut to their
// field without a finding.
void CheckNameChars(const Chaine& name, const char* text,
                    EBankingDataValidationMessageCollection& messages,
                    const Chaine& context);
// The remittance text the detail carries is longer than its 29 positions, or
// holds characters outside the set.
void CheckRemittance(const Transaction& transaction,
                     EBankingDataValidationMessageCollection& messages,
                     const Chaine& context);

}  // namespace orvsepa::flat::cfonb

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_RULES_H_
