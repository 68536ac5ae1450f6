// EPaymentData::CPaymentInformation::CAccount, a bank account identified by its
// IBAN.
#ifndef ORVSEPA_MODEL_ACCOUNT_H_
#define ORVSEPA_MODEL_ACCOUNT_H_

#include "orvsepa/export.h"
#include "orvsepa/model/payment_information.h"
#include "orvsepa/platform/iban.h"

namespace orvsepa::model {
class FieldHandover;
}  // namespace orvsepa::model

// An account: its IBAN, built from the empty text by default.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::CAccount
    : public IBankingData {
 public:
  CAccount();
  CAccount(const CAccount& other);
  CAccount& operator=(const CAccount&) = delete;

  // An invalid IBAN (an empty one included) is a critical error; a valid one
  // whose national check digits are wrong, a warning.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CAccount();

  const EIBAN& Identification() const;
  void SetIdentification(const EIBAN& iban);

 private:
  // The library's readers move in the IBAN they make for it.
  friend class orvsepa::model::FieldHandover;

  EIBAN identification_;
};

#endif  // ORVSEPA_MODEL_ACCOUNT_H_
