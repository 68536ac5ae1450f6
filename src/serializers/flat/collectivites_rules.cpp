/*
 * Applies the field widths of the public-sector records to the values of a document, by handing
 * each value, its field and the wording of its finding to the general checks of the flat formats.
 * A text that is too long adds a finding but has no say in a result. The amount, RIB, total and
 * record count checks return a verdict instead, which the caller has to join to its own.
 */
#include "serializers/flat/collectivites_rules.h"

#include "serializers/flat/collectivites_format.h"
#include "validation/finding_catalogue.h"

namespace orvsepa::flat::collectivites {

void CheckOrderingName(const Chaine& name, const Roles& roles,
                       EBankingDataValidationMessageCollection& messages,
                       const Chaine& context) {
  CheckLength(name, kName, roles.ordering_name, messages, context);
}

bool CheckOperation(const Operation& operation, const Roles& roles,
                    EBankingDataValidationMessageCollection& messages,
                    const Chaine& context) {
  CheckLength(operation.counterparty_name, detail::kName,
              roles.counterparty_name, messages, context);
  CheckLength(operation.counterparty_agent_name, detail::kAgentName,
              roles.counterparty_agent_name, messages, context);
  if (operation.remittance != nullptr)
    CheckLength(*operation.remittance, detail::kRemittance, kRemittanceSubject,
                messages, context);
  // Only the amount decides the result. The text findings above have been added by then, whether
  // it fits or not.
  return CheckAmountFits(operation.cents, detail::kAmount, messages, context);
}

bool CheckHasRib(const EIBAN& iban, orvsepa::validation::Finding without_rib,
                 EBankingDataValidationMessageCollection& messages,
                 const Chaine& context) {
  // True means that no finding was added, not that the account has a RIB: an IBAN that is not
  // valid passes here too.
  if (!iban.IsValid() || iban.HasRIB()) return true;
  orvsepa::validation::Report(messages, without_rib, context);
  return false;
}

bool CheckTotal(const CentsTotal& total,
                EBankingDataValidationMessageCollection& messages,
                const Chaine& context) {
  return CheckTotalFits(total, total::kAmount, messages, context);
}

bool CheckRecordCount(unsigned int operations,
                      EBankingDataValidationMessageCollection& messages,
                      const Chaine& context) {
  return flat::CheckRecordCount(operations, kSequenceNumber, messages, context);
}

}  // namespace orvsepa::flat::collectivites
