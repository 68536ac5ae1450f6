// IBankingData: the interface of every node of a payment document that
// validates itself.
#ifndef ORVSEPA_VALIDATION_BANKING_DATA_H_
#define ORVSEPA_VALIDATION_BANKING_DATA_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/validation/validation_message_collection.h"

// A validatable node. It holds no data and declares no virtual destructor: each
// derived class declares its own. The destructor here is protected, so a node
// is never deleted through this interface.
class ORVSEPA_EXPORT IBankingData {
 public:
  // Appends the findings of this node and of the nodes it owns to messages,
  // using context as the path of this node. Only appends: findings already
  // present are kept.
  virtual void GetValidationMessages(
      EBankingDataValidationMessageCollection& messages,
      const Chaine& context) const = 0;

 protected:
  IBankingData() = default;
  IBankingData(const IBankingData&) = default;
  IBankingData& operator=(const IBankingData&) = default;
  ~IBankingData() = default;
};

#endif  // ORVSEPA_VALIDATION_BANKING_DATA_H_
