// The checks that the public-sector credit transfer and direct debit files
// share: the texts cut to their fields and the amounts their fields can hold.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_RULES_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_RULES_H_

#include <cstdint>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "serializers/flat/flat_rules.h"
#include "serializers/flat/length_rules.h"
#include "validation/finding_catalogue.h"

namespace orvsepa::flat::collectivites {

// How the findings name the two parties of a file: the ordering party, whose
// account opens every record, and the counterparty of each detail.
struct Roles {
  orvsepa::validation::Finding ordering_name;
  orvsepa::validation::Finding counterparty_name;
  orvsepa::validation::Finding counterparty_agent_name;
};
inline constexpr Roles kCreditTransferRoles{
    kDebtorNameSubject, kCreditorNameSubject, kCreditorAgentNameSubject};
inline constexpr Roles kDirectDebitRoles{
    kCreditorNameSubject, kDebtorNameSubject, kDebtorAgentNameSubject};

// What a detail record carries of one operation.
struct Operation {
  const Chaine& counterparty_name;
  const Chaine& counterparty_agent_name;
  const Chaine* remittance;  // null when the detail carries none
  int64_t cents;
};

// A warning at context when the ordering party's name is longer than the 18
// positions of every record (the details also carry it whole up to 32).
void CheckOrderingName(const Chaine& name, const Roles& roles,
                       EBankingDataValidationMessageCollection& messages,
                       const Chaine& context);

// The findings of one operation at its context, in this order: warnings for
// the counterparty's name, its bank's name and the remittance text longer
// than their fields, then an error for an amount the 12-digit field cannot
// hold. False when that error was added.
[[nodiscard]] bool CheckOperation(
    const Operation& operation, const Roles& roles,
    EBankingDataValidationMessageCollection& messages, const Chaine& context);

// A critical error without_rib at context when iban is valid but not a French
// account, whose RIB fields would stay blank in the records. An IBAN that is
// not valid is left to the document's own validation. False when the error
// was added.
[[nodiscard]] bool CheckHasRib(
    const EIBAN& iban, orvsepa::validation::Finding without_rib,
    EBankingDataValidationMessageCollection& messages, const Chaine& context);

// An error at context when the total of the file does not fit its 12 digits.
// False when it was added.
[[nodiscard]] bool CheckTotal(const CentsTotal& total,
                              EBankingDataValidationMessageCollection& messages,
                              const Chaine& context);

// An error at context when a file of `operations` details has more records
// than the 6-digit sequence numbers can count. False when it was added.
[[nodiscard]] bool CheckRecordCount(
    unsigned int operations, EBankingDataValidationMessageCollection& messages,
    const Chaine& context);

}  // namespace orvsepa::flat::collectivites

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_COLLECTIVITES_RULES_H_
