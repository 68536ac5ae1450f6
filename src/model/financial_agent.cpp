/*
 * Holds the bank side of a payment: an agent wraps an institution identification, which carries
 * the bank's BIC, name and LEI. The agent keeps the identification as a plain member, so it always
 * exists and callers can reach through it without a null test. Validation looks at the LEI alone.
 */
#include "orvsepa/model/financial_agent.h"

#include "model/iso_identifiers.h"
#include "model/node_checks.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using CFinancialAgent = EPaymentData::CPaymentInformation::CFinancialAgent;
using CFinancialInstitutionIdentification =
    CFinancialAgent::CFinancialInstitutionIdentification;

CFinancialInstitutionIdentification::CFinancialInstitutionIdentification() =
    default;

CFinancialInstitutionIdentification::CFinancialInstitutionIdentification(
    const CFinancialInstitutionIdentification& other) = default;

CFinancialInstitutionIdentification::~CFinancialInstitutionIdentification() =
    default;

// Returns a new object that the caller must own, with the full derived class kept behind the base
// pointer.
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

// The formats decide what a missing or odd BIC means for them, and no file
// carries the bank's name or other identification, so they are not judged;
// the 2019 messages carry its LEI.
void CFinancialAgent::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckAgent(*this, messages,
                             orvsepa::model::ContextPath(context));
}

// Shared by the method above and by CheckDebit, which calls it with the path of the debtor's bank.
void orvsepa::model::CheckAgent(const CFinancialAgent& agent,
                                EMessages& messages,
                                const ContextPath& context) {
  const Chaine& lei = agent.FinancialInstitutionIdentification().LEI();
  // The LEI is optional: an empty one passes, and a filled one must satisfy
  // IsLegalEntityIdentifier or gives a single finding.
  if (!lei.IsEmpty() && !IsLegalEntityIdentifier(lei.View()))
    Report(messages, "AGENT.LEI.INVALID", context);
}

// Changes through this reference go into the agent itself; a debit's setters for BIC and bank name
// rely on that.
CFinancialInstitutionIdentification&
CFinancialAgent::FinancialInstitutionIdentification() {
  return financial_institution_identification_;
}

const CFinancialInstitutionIdentification&
CFinancialAgent::FinancialInstitutionIdentification() const {
  return financial_institution_identification_;
}
