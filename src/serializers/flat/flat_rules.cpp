/*
 * Decides whether a transaction, an account or a whole file can be put into fixed-width records,
 * and picks out the texts and RIB parts those records take. The checks add a finding to the
 * caller's collection and answer with a bool for the caller to combine with its other results.
 * Nothing is kept between calls.
 */
#include "serializers/flat/flat_rules.h"

#include "orvsepa/model/remittance_information.h"
#include "orvsepa/platform/rib.h"
#include "validation/finding_catalogue.h"

namespace orvsepa::flat {

// Index 0 without a name gives "Transaction[1]". Two operations with the same party name under one
// root share the same context.
Chaine OperationContext(const Chaine& root, const Chaine& party_name,
                        unsigned int index) {
  if (!party_name.IsEmpty()) return root.CombinePath(party_name);
  return root.CombinePath(Chaine::Format("Transaction[%u]", index + 1));
}

bool CheckFrenchAccount(const EIBAN& iban,
                        EBankingDataValidationMessageCollection& messages,
                        const Chaine& context,
                        orvsepa::validation::Finding without_rib,
                        orvsepa::validation::Finding wrong_key) {
  if (!iban.IsValid()) return true;
  if (!iban.HasRIB()) {
    orvsepa::validation::Report(messages, without_rib, context);
    return false;
  }
  // The key is tested only once a RIB is known to be there, and a wrong one leaves the result
  // true.
  if (CRIB(iban.GetRIB()).IsValidEx() == 0)
    orvsepa::validation::Report(messages, wrong_key, context);
  return true;
}

RibParts::RibParts(const EIBAN& account) {
  if (!account.HasRIB()) return;
  // "FR", the check digits, then the RIB: 5, 5, 11 and 2 characters.
  const std::string_view iban = account.GetIBAN_EDI().View();
  // The parts end at character 27 of the IBAN. The HasRIB test above must come first, since substr
  // throws when it starts past the end of a shorter text.
  bank_code = iban.substr(4, 5);
  branch_code = iban.substr(9, 5);
  account_number = iban.substr(14, 11);
  key = iban.substr(25, 2);
}

const Chaine* FirstRemittanceText(const Transaction& transaction) {
  using Remittance = Transaction::CRemittanceInformation;
  const Remittance* remittance = transaction.RemittanceInformation();
  if (remittance == nullptr || !remittance->HasInformation()) return nullptr;
  const Remittance::CInformation* first = remittance->Information(0);
  // An unstructured text is returned even when empty, whereas an empty reference counts as none.
  // Later informations are not looked at.
  if (const auto* text =
          dynamic_cast<const Remittance::CUnstructuredInformation*>(first))
    return &text->Data();
  if (const auto* reference =
          dynamic_cast<const Remittance::CStructuredInformation*>(first))
    return reference->Reference().IsEmpty() ? nullptr : &reference->Reference();
  return nullptr;
}

bool CheckAmountFits(int64_t cents, Field field,
                     EBankingDataValidationMessageCollection& messages,
                     const Chaine& context) {
  if (FitsIn(cents, field)) return true;
  orvsepa::validation::Report(messages, kAmountTooLarge, context);
  return false;
}

bool CheckTotalFits(const CentsTotal& total, Field field,
                    EBankingDataValidationMessageCollection& messages,
                    const Chaine& context) {
  if (total.FitsIn(field)) return true;
  orvsepa::validation::Report(messages, kTotalTooLarge, context);
  return false;
}

bool CheckRecordCount(unsigned int operations, Field sequence_field,
                      EBankingDataValidationMessageCollection& messages,
                      const Chaine& context) {
  // The header and the total around the details.
  const int64_t last_record = static_cast<int64_t>(operations) + 2;
  // The count is widened to 64 bits before 2 is added, so that one near the unsigned maximum
  // cannot wrap to a small number that fits. With six digits, 999997 operations end at record
  // 999999 and pass; one more is refused.
  if (FitsIn(last_record, sequence_field)) return true;
  orvsepa::validation::Report(messages, kTooManyOperations, context);
  return false;
}

}  // namespace orvsepa::flat
