// The findings that the CFONB credit transfer and direct debit checks share:
// texts cut to their fields and characters outside the CFONB set.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_RULES_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_RULES_H_

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "serializers/flat/flat_rules.h"
#include "validation/finding_catalogue.h"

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
void CheckNameChars(const Chaine& name, orvsepa::validation::Finding text,
                    EBankingDataValidationMessageCollection& messages,
                    const Chaine& context);
// The remittance text the detail carries is longer than its 29 positions, or
// holds characters outside the set.
void CheckRemittance(const Transaction& transaction,
                     EBankingDataValidationMessageCollection& messages,
                     const Chaine& context);

// The amounts of the details and their total, which must fit their 16
// digits: a larger value would be cut and change the amount paid.
class AmountCheck {
 public:
  // Adds the amount in cents to the total; an error at context when it does
  // not fit the detail's amount field.
  void Add(const ECurrency& amount,
           EBankingDataValidationMessageCollection& messages,
           const Chaine& context);
  // An error at context when the total does not fit the total's field.
  void CheckTotal(EBankingDataValidationMessageCollection& messages,
                  const Chaine& context);
  // False once an error was added: the file cannot be written at any level.
  bool Fit() const { return fit_; }

 private:
  CentsTotal total_;
  bool fit_ = true;
};

}  // namespace orvsepa::flat::cfonb

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_CFONB_RULES_H_
