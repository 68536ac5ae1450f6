/*
 * Implements the bank side of a party: an agent that holds one institution identification by
 * value, which in turn carries the BIC and name. The agent adds no check of its own and passes
 * validation on to that identification.
 */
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

// Returns a new object of this exact class as a base pointer, so holders of a CIdentification can
// copy it without losing the BIC. The caller takes ownership.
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

// The BIC is not checked here: the formats decide what a missing or odd BIC
// means for them.
void CFinancialAgent::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  financial_institution_identification_.GetValidationMessages(
      messages, context.CombinePath("Identification"));
}

// Setters such as those of the direct debit transaction write the BIC and name through this
// reference, so it must refer to the stored member, not a copy.
CFinancialInstitutionIdentification&
CFinancialAgent::FinancialInstitutionIdentification() {
  return financial_institution_identification_;
}

const CFinancialInstitutionIdentification&
CFinancialAgent::FinancialInstitutionIdentification() const {
  return financial_institution_identification_;
}
