// EPaymentData::CPaymentInformation::CTransactionInformation::CRemittanceInformation,
// the reason for payment of a transaction, and the unstructured (free text)
// kind of information.
#ifndef ORVSEPA_MODEL_REMITTANCE_INFORMATION_H_
#define ORVSEPA_MODEL_REMITTANCE_INFORMATION_H_

#include <memory>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/transaction_information.h"

// The remittance information of a transaction: a list of informations of any
// kind, which it owns (Add() stores a Clone(), a copy clones each). The files
// take exactly one.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::
    CTransactionInformation::CRemittanceInformation : public IBankingData {
 public:
  class CInformation;
  class CUnstructuredInformation;

  CRemittanceInformation();
  CRemittanceInformation(const CRemittanceInformation& other);
  CRemittanceInformation& operator=(const CRemittanceInformation&) = delete;

  // An empty list, more than one information, then each information under
  // "Information[n]".
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CRemittanceInformation();

  // Appends a Clone() of information; null adds nothing.
  void Add(const CInformation* information);
  // Appends an unstructured information holding text.
  void AddUnstructuredData(const Chaine& text);
  // REQUIRES: i < InformationCount().
  const CInformation* Information(unsigned int i) const;
  unsigned int InformationCount() const;
  bool HasInformation() const;

 private:
  std::vector<std::unique_ptr<CInformation>> informations_;
};

// One information of a remittance information. Abstract: Clone() gives a copy
// of the concrete kind; the library defines the unstructured kind only.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::
    CTransactionInformation::CRemittanceInformation::CInformation
    : public IBankingData {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override = 0;
  virtual ~CInformation();
  // A new copy of the concrete information; the caller owns it.
  virtual CInformation* Clone() const = 0;

  CInformation& operator=(const CInformation&) = delete;

 protected:
  CInformation();
  CInformation(const CInformation& other);
};

// A free-text reason for payment of at most 140 characters.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::
    CTransactionInformation::CRemittanceInformation::CUnstructuredInformation
    : public CInformation {
 public:
  CUnstructuredInformation();
  explicit CUnstructuredInformation(const Chaine& data);
  CUnstructuredInformation(const CUnstructuredInformation& other);
  CUnstructuredInformation& operator=(const CUnstructuredInformation&) = delete;

  // A text longer than 140 characters.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~CUnstructuredInformation() override;
  CInformation* Clone() const override;

  const Chaine& Data() const;
  void SetData(const Chaine& data);

 private:
  Chaine data_;
};

#endif  // ORVSEPA_MODEL_REMITTANCE_INFORMATION_H_
