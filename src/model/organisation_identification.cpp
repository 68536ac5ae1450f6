/*
 * Adds a BIC and an LEI to the base identification and decides how a party's identification is
 * checked. CheckAnyIdentification takes the direct route for exactly this class and the virtual
 * one for the rest. The SIRET has no field here: it lives in the base's other identification.
 */
#include "orvsepa/model/organisation_identification.h"

#include "model/iso_identifiers.h"
#include "model/node_checks.h"
#include "orvsepa/model/other_identification.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

EPaymentData::COrganisationIdentification::COrganisationIdentification() =
    default;

EPaymentData::COrganisationIdentification::COrganisationIdentification(
    const COrganisationIdentification& other) = default;

EPaymentData::COrganisationIdentification::~COrganisationIdentification() =
    default;

// The BIC has no rule at this level: the formats check what their files need.
void EPaymentData::COrganisationIdentification::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckOrganisationIdentification(
      *this, messages, orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckOrganisationIdentification(
    const EPaymentData::COrganisationIdentification& identification,
    EMessages& messages, const ContextPath& context) {
  // Findings of the other identification come first, then that of the LEI.
  CheckIdentificationBase(identification, messages, context);
  const Chaine& lei = identification.LEI();
  // An empty LEI means none was given and is accepted; a filled one must pass the form test.
  if (!lei.IsEmpty() && !IsLegalEntityIdentifier(lei.View()))
    Report(messages, "PARTY.LEI.INVALID", context);
}

void orvsepa::model::CheckAnyIdentification(
    const EPaymentData::CIdentification& identification, EMessages& messages,
    const ContextPath& context) {
  // A class derived from this one is not an exact match, so it takes the virtual call and its own
  // checks run.
  if (IsExactly<EPaymentData::COrganisationIdentification>(identification))
    CheckOrganisationIdentification(
        static_cast<const EPaymentData::COrganisationIdentification&>(
            identification),
        messages, context);
  else
    identification.GetValidationMessages(messages, context.Text());
}

EPaymentData::CIdentification*
EPaymentData::COrganisationIdentification::Clone() const {
  return new COrganisationIdentification(*this);
}

const EBIC& EPaymentData::COrganisationIdentification::BIC() const {
  return bic_;
}

void EPaymentData::COrganisationIdentification::SetBIC(const EBIC& bic) {
  bic_ = bic;
}

const Chaine& EPaymentData::COrganisationIdentification::LEI() const {
  return lei_;
}

void EPaymentData::COrganisationIdentification::SetLEI(const Chaine& lei) {
  lei_ = lei;
}

void EPaymentData::COrganisationIdentification::SetSiret(const Chaine& siret) {
  // A fresh object replaces the whole other identification, so an issuer set before is lost; the
  // BIC, the LEI and the name stay.
  COtherIdentification other;
  other.SetSiret(siret);
  SetOther(&other);
}

Chaine EPaymentData::COrganisationIdentification::Siret() const {
  // Empty when there is no other identification or when its scheme is not the SIRET one.
  return Other() ? Other()->Siret() : Chaine();
}
