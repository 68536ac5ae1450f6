// EPaymentData::CPaymentInformation::CTransactionInformation::CPurpose, the ISO
// purpose code of a transaction.
#ifndef ORVSEPA_MODEL_PURPOSE_H_
#define ORVSEPA_MODEL_PURPOSE_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/transaction_information.h"

// The purpose of a transaction: an ISO purpose code of at most 4 characters.
class ORVSEPA_EXPORT
    EPaymentData::CPaymentInformation::CTransactionInformation::CPurpose
    : public IBankingData {
 public:
  CPurpose();
  explicit CPurpose(const Chaine& code);
  CPurpose(const CPurpose& other);
  CPurpose& operator=(const CPurpose&) = delete;

  // An empty code, else a code longer than 4 characters.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CPurpose();

  const Chaine& Code() const;
  void SetCode(const Chaine& code);

 private:
  Chaine code_;
};

#endif  // ORVSEPA_MODEL_PURPOSE_H_
