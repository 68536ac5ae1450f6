/*
 * Implements three levels of party: a named one with an optional address, one that adds an
 * identification, and the initiating party, which may go without one. Checks run from the base
 * outwards: CheckIdentifiedParty calls CheckNamedParty, then hands the identification to
 * CheckAnyIdentification. A party stores copies of the nodes it is given, so the caller keeps its
 * own.
 */
#include "orvsepa/model/party.h"

#include "foundation/windows_1252.h"
#include "model/checks.h"
#include "model/node_checks.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/postal_address.h"
#include "orvsepa/model/private_identification.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CheckMaxLength;

EPaymentData::CNamedParty::CNamedParty() = default;

// The address can use its copy constructor because it is held as its exact class; the
// identification of CIdentifiedParty needs Clone().
EPaymentData::CNamedParty::CNamedParty(const CNamedParty& other)
    : IBankingData(other),
      name_(other.name_),
      postal_address_(other.postal_address_ ? std::make_unique<CPostalAddress>(
                                                  *other.postal_address_)
                                            : nullptr) {}

EPaymentData::CNamedParty::~CNamedParty() = default;

void EPaymentData::CNamedParty::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckNamedParty(*this, messages,
                                  orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckNamedParty(const EPaymentData::CNamedParty& party,
                                     EMessages& messages,
                                     const ContextPath& context) {
  const Chaine& name = party.Name();
  CheckMaxLength(messages, name, 70, "PARTY.NAME.TOO_LONG", context);
#ifndef NDEBUG
  // A host that passes UTF-8 through Chaine(const char*) stores it garbled;
  // the debug build says so where the developer looks first.
  if (orvsepa::LooksLikeUtf8(name.View()))
    Report(messages, "PARTY.NAME.LOOKS_UTF8", context);
#endif
  // The address is held as its exact class.
  if (const EPaymentData::CPostalAddress* address = party.PostalAddress())
    address->GetValidationMessages(messages,
                                   ContextPath(context, "Adresse").Text());
}

// Checks the address alone, without the name, under the same segment name as CheckNamedParty. No
// address means no finding.
void EPaymentData::CNamedParty::ValidatePostalAddress(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  if (postal_address_)
    postal_address_->GetValidationMessages(messages,
                                           context.CombinePath("Adresse"));
}

const EPaymentData::CPostalAddress* EPaymentData::CNamedParty::PostalAddress()
    const {
  return postal_address_.get();
}

void EPaymentData::CNamedParty::SetPostalAddress(
    const CPostalAddress* address) {
  // The new copy exists before the old address is destroyed, so PostalAddress() may be passed back
  // in; null removes the address.
  postal_address_ =
      address ? std::make_unique<CPostalAddress>(*address) : nullptr;
}

const Chaine& EPaymentData::CNamedParty::Name() const { return name_; }

void EPaymentData::CNamedParty::SetName(const Chaine& name) { name_ = name; }

// The flag is the derived class's rule, handed down at construction. It matters when the party is
// checked without an identification.
EPaymentData::CIdentifiedParty::CIdentifiedParty(bool identification_required)
    : identification_required_(identification_required) {}

// Clone() keeps the real class, so a copied organisation still has its BIC and LEI; copying as a
// plain CIdentification would keep only the base part.
EPaymentData::CIdentifiedParty::CIdentifiedParty(const CIdentifiedParty& other)
    : CNamedParty(other),
      identification_(other.identification_ ? other.identification_->Clone()
                                            : nullptr),
      identification_required_(other.identification_required_) {}

EPaymentData::CIdentifiedParty::~CIdentifiedParty() = default;

void EPaymentData::CIdentifiedParty::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckIdentifiedParty(*this, identification_required_,
                                       messages,
                                       orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckIdentifiedParty(
    const EPaymentData::CIdentifiedParty& party, bool identification_required,
    EMessages& messages, const ContextPath& context) {
  CheckNamedParty(party, messages, context);
  // A present identification is checked whether or not it is required. A missing one is reported
  // at the party's own path, not under the Identification segment.
  if (const EPaymentData::CIdentification* identification =
          party.Identification()) {
    CheckAnyIdentification(*identification, messages,
                           ContextPath(context, "Identification"));
  } else if (identification_required) {
    Report(messages, "PARTY.IDENTIFICATION.MISSING", context);
  }
}

const EPaymentData::CIdentification*
EPaymentData::CIdentifiedParty::Identification() const {
  return identification_.get();
}

void EPaymentData::CIdentifiedParty::SetIdentification(
    const CIdentification* identification) {
  // Cloned before the old one is released, so Identification() may be passed back in.
  identification_.reset(identification ? identification->Clone() : nullptr);
}

// Answers by class, derived classes included, and is false without an identification. For a host's
// own kind, both this and IsIdentificationPrivate() can be false.
bool EPaymentData::CIdentifiedParty::IsIdentificationOrganisation() const {
  return dynamic_cast<const COrganisationIdentification*>(
             identification_.get()) != nullptr;
}

bool EPaymentData::CIdentifiedParty::IsIdentificationPrivate() const {
  return dynamic_cast<const CPrivateIdentification*>(identification_.get()) !=
         nullptr;
}

void EPaymentData::CIdentifiedParty::SetSiret(const Chaine& siret) {
  // A new organisation replaces whatever identification was held, so an earlier BIC, LEI or
  // private identification is lost. To keep the BIC and LEI, set the SIRET on the organisation
  // itself and pass that to SetIdentification().
  auto organisation = std::make_unique<COrganisationIdentification>();
  organisation->SetSiret(siret);
  identification_ = std::move(organisation);
}

Chaine EPaymentData::CIdentifiedParty::Siret() const {
  const auto* organisation =
      dynamic_cast<const COrganisationIdentification*>(identification_.get());
  // A private identification gives an empty text, as does none at all.
  return organisation ? organisation->Siret() : Chaine();
}

// With false, an initiating party without an identification gets no finding for it.
EPaymentData::CInitiatingParty::CInitiatingParty() : CIdentifiedParty(false) {}

EPaymentData::CInitiatingParty::CInitiatingParty(
    const CInitiatingParty& other) = default;

EPaymentData::CInitiatingParty::~CInitiatingParty() = default;
