/*
 * Moves a finished transaction into a block without copying it, by passing on the released raw
 * pointer.
 */
#include "model/transaction_handover.h"

#include <cassert>
#include <utility>

namespace orvsepa::model {

void TransactionHandover::Give(EPaymentData::CPaymentInformation& block,
                               std::unique_ptr<const Transaction> transaction) {
  assert(transaction != nullptr);
  block.transactions_.Add(transaction.release());
}

}  // namespace orvsepa::model
