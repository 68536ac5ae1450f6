// EPaymentData::CPaymentInformation::CFinancialAgent, a bank identified by its
// BIC.
#ifndef ORVSEPA_MODEL_FINANCIAL_AGENT_H_
#define ORVSEPA_MODEL_FINANCIAL_AGENT_H_

#include "orvsepa/export.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/payment_information.h"

// A financial agent (the debtor's or the creditor's bank): the BIC, the bank's
// name and an optional other identification, in its financial institution
// identification.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::CFinancialAgent
    : public IBankingData {
 public:
  // The identification of a bank: an organisation identification (name, BIC,
  // other identification) under its ISO name.
  class ORVSEPA_EXPORT CFinancialInstitutionIdentification
      : public EPaymentData::COrganisationIdentification {
   public:
    CFinancialInstitutionIdentification();
    CFinancialInstitutionIdentification(
        const CFinancialInstitutionIdentification& other);
    ~CFinancialInstitutionIdentification() override;
    CFinancialInstitutionIdentification& operator=(
        const CFinancialInstitutionIdentification&) = delete;

    CIdentification* Clone() const override;
  };

  CFinancialAgent();
  CFinancialAgent(const CFinancialAgent& other);
  CFinancialAgent& operator=(const CFinancialAgent&) = delete;

  // Validates the financial institution identification at the child context
  // "Identification"; the BIC is not checked here.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CFinancialAgent();

  CFinancialInstitutionIdentification& FinancialInstitutionIdentification();
  const CFinancialInstitutionIdentification&
  FinancialInstitutionIdentification() const;

 private:
  CFinancialInstitutionIdentification financial_institution_identification_;
};

#endif  // ORVSEPA_MODEL_FINANCIAL_AGENT_H_
