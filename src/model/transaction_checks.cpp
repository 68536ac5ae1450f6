#include "model/node_checks.h"

namespace orvsepa::model {

// A transfer and a debit are named as their ContextName() names them, by the
// creditor's and the debtor's name.
bool CheckTransactionAt(const ETransaction& transaction, EMessages& messages,
                        const ContextPath& block, size_t index) {
  if (IsExactly<ETransfer>(transaction)) {
    const auto& transfer = static_cast<const ETransfer&>(transaction);
    CheckTransfer(
        transfer, messages,
        ContextPath(block, transfer.CreditorName(), "Transaction", index));
    return true;
  }
  if (IsExactly<EDebit>(transaction)) {
    const auto& debit = static_cast<const EDebit&>(transaction);
    CheckDebit(debit, messages,
               ContextPath(block, debit.DebtorName(), "Transaction", index));
    return true;
  }
  return false;
}

}  // namespace orvsepa::model
