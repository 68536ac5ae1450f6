// EPaymentData::CPaymentInformation::CTransactionInformation::CRegulatoryReporting,
// the declaration of a transaction to the French balance of payments, and its
// details.
#ifndef ORVSEPA_MODEL_REGULATORY_REPORTING_H_
#define ORVSEPA_MODEL_REGULATORY_REPORTING_H_

#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/transaction_information.h"

// A regulatory reporting: a list of details held by value (Add() copies). A
// value type: a copy copies the list.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::
    CTransactionInformation::CRegulatoryReporting : public IBankingData {
 public:
  // One detail of a regulatory reporting: a regulatory code of at most 10
  // characters.
  class ORVSEPA_EXPORT CDetails : public IBankingData {
   public:
    CDetails();
    explicit CDetails(const Chaine& code);
    CDetails(const CDetails& other);
    CDetails& operator=(const CDetails&) = delete;

    // An empty code, else a code longer than 10 characters.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;
    virtual ~CDetails();

    const Chaine& Code() const;
    void SetCode(const Chaine& code);

   private:
    Chaine code_;
  };

  CRegulatoryReporting();
  CRegulatoryReporting(const CRegulatoryReporting& other);
  CRegulatoryReporting& operator=(const CRegulatoryReporting&) = delete;

  // Each detail under "Detail[n]"; an empty list is not reported.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CRegulatoryReporting();

  // Appends a copy of details.
  void Add(const CDetails& details);
  // Appends a detail of that code.
  void AddDetailCode(const Chaine& code);
  // REQUIRES: i < DetailsCount().
  const CDetails& Details(unsigned int i) const;
  unsigned int DetailsCount() const;
  bool HasDetails() const;

 private:
  std::vector<CDetails> details_;
};

#endif  // ORVSEPA_MODEL_REGULATORY_REPORTING_H_
