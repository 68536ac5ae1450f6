#include "orvsepa/model/financial_agent.h"

using CFinancialAgent = EPaymentData::CPaymentInformation::CFinancialAgent;
using CFinancialInstitutionIdentification =
    CFinancialAgent::CFinancialInstitutionIdentification;

CFinancialInstitutionIdentification::CFinancialInstitutionIdentification() =
    default;

CFinancialInstitutionIdentification::CFinancialInstitutionIdentification(
    const CFinancialInstitutionIdentification& other) = default;

CFinancialInstitutionIdentification::~CFinancialInstitutionIdentification() =
    default;

EPaymentData::CIdentification* CFinancialInstitutionIdentification::Clone()
    const {
  return new CFinancialInstitutionIdentification(*this);
}

CFinancialAgent::CFinancialAgent() = default;

CFinancialAgent::CFinancialAgent(const CFinancialAgent& other)
    : IBankingData(other),
      financial_institution_identification_(
          other.financial_institution_identification_) {}

CFinancialAgent::~CFinancialAgent() = default;

// Nothing here refuses a document: the formats decide what a missing or odd
// BIC means for them, and no file carries the bank's name or other
// identification, so they are not judged.
void CFinancialAgent::GetValidationMessages(
    EBankingDataValidationMessageCollection& /*messages*/,
    const Chaine& /*context*/) const {}

CFinancialInstitutionIdentification&
CFinancialAgent::FinancialInstitutionIdentification() {
  return financial_institution_identification_;
}

const CFinancialInstitutionIdentification&
CFinancialAgent::FinancialInstitutionIdentification() const {
  return financial_institution_identification_;
}
