// The library's own way of adding a transaction to a block: the block takes
// the transaction built for it instead of storing a Clone() of it, as Add()
// does for the host's objects.
#ifndef ORVSEPA_SRC_MODEL_TRANSACTION_HANDOVER_H_
#define ORVSEPA_SRC_MODEL_TRANSACTION_HANDOVER_H_

#include <memory>

#include "orvsepa/model/payment_information.h"
#include "orvsepa/model/transaction_information.h"

namespace orvsepa::model {

class TransactionHandover {
 public:
  using Transaction =
      EPaymentData::CPaymentInformation::CTransactionInformation;

  // Appends transaction to block's transactions; block owns it from then on.
  // REQUIRES: transaction != nullptr, of the block's own kind of transaction.
  static void Give(EPaymentData::CPaymentInformation& block,
                   std::unique_ptr<const Transaction> transaction);
};

}  // namespace orvsepa::model

#endif  // ORVSEPA_SRC_MODEL_TRANSACTION_HANDOVER_H_
