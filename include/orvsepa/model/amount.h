// The amount of a transaction: the abstract amount value and the instructed
// amount (an ISO currency code and a value).
#ifndef ORVSEPA_MODEL_AMOUNT_H_
#define ORVSEPA_MODEL_AMOUNT_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/transaction_information.h"

// An amount as a transaction holds it. Abstract: Clone() gives a copy of the
// concrete kind and ControlSum() the sum it contributes to its block.
class ORVSEPA_EXPORT
    EPaymentData::CPaymentInformation::CTransactionInformation::CAmountValue
    : public IBankingData {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override = 0;
  virtual ~CAmountValue();
  // A new copy of the concrete amount; the caller owns it.
  virtual CAmountValue* Clone() const = 0;
  virtual ECurrency ControlSum() const = 0;

  CAmountValue& operator=(const CAmountValue&) = delete;

 protected:
  CAmountValue();
  CAmountValue(const CAmountValue& other);
};

// An amount in a currency: currency code "EUR" and value 0 by default.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::
    CTransactionInformation::CInstructedAmount : public CAmountValue {
 public:
  CInstructedAmount();
  CInstructedAmount(const CInstructedAmount& other);
  CInstructedAmount& operator=(const CInstructedAmount&) = delete;

  // A currency other than "EUR" (case-sensitive), then an amount below 0.01 or
  // above 999999999.99, compared in cents.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~CInstructedAmount() override;
  CAmountValue* Clone() const override;
  // The value itself.
  ECurrency ControlSum() const override;

  const ECurrency& Value() const;
  void SetValue(const ECurrency& value);
  const Chaine& CurrencyCode() const;
  void SetCurrencyCode(const Chaine& currency_code);

 private:
  Chaine currency_code_;
  ECurrency value_;
};

#endif  // ORVSEPA_MODEL_AMOUNT_H_
