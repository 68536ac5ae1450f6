/*
 * Holds an identification, its issuer and the scheme that says what kind it is. A proprietary
 * scheme whose code is SIRET makes the identification a SIRET, which changes the findings
 * CheckOtherIdentification reports and what Siret() returns. SetSiret sets identification and
 * scheme together; the separate setters change one and leave the other as it was.
 */
#include "orvsepa/model/other_identification.h"

#include "model/checks.h"
#include "model/node_checks.h"
#include "orvsepa/model/scheme_name.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Finding;
using orvsepa::validation::Report;

using orvsepa::model::CheckMaxLength;

using COtherIdentification =
    EPaymentData::CIdentification::COtherIdentification;

namespace {
constexpr const char kSiretScheme[] = "SIRET";

// Byte comparison: "siret" is another scheme.
bool HasSiretScheme(const COtherIdentification& other) {
  // Naming CSchemeNameCode as the other class lets KindOf answer null without a dynamic_cast. A
  // code scheme does not count as SIRET even if its code reads SIRET, and a null scheme gives
  // false.
  const auto* proprietary =
      orvsepa::model::KindOf<COtherIdentification::CSchemeNameProprietary,
                             COtherIdentification::CSchemeNameCode>(
          other.SchemeName());
  return proprietary != nullptr && proprietary->Code() == kSiretScheme;
}
}  // namespace

EPaymentData::CIdentification::COtherIdentification::COtherIdentification() =
    default;

// The scheme is copied through Clone() because it may be a code or a proprietary scheme behind the
// same base pointer.
EPaymentData::CIdentification::COtherIdentification::COtherIdentification(
    const COtherIdentification& other)
    : IBankingData(other),
      identification_(other.identification_),
      issuer_(other.issuer_),
      scheme_name_(other.scheme_name_ ? other.scheme_name_->Clone() : nullptr) {
}

EPaymentData::CIdentification::COtherIdentification::~COtherIdentification() =
    default;

void EPaymentData::CIdentification::COtherIdentification::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckOtherIdentification(
      *this, messages, orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckOtherIdentification(const COtherIdentification& other,
                                              EMessages& messages,
                                              const ContextPath& context) {
  using CSchemeName = COtherIdentification::CSchemeName;
  if (const CSchemeName* scheme = other.SchemeName()) {
    // The two library classes are checked here with the path still unbuilt; a host's own scheme
    // class needs the text for its own checks.
    if (IsExactly<COtherIdentification::CSchemeNameCode>(*scheme) ||
        IsExactly<COtherIdentification::CSchemeNameProprietary>(*scheme))
      CheckSchemeName(*scheme, messages, context);
    else
      scheme->GetValidationMessages(messages, context.Text());
  } else {
    Report(messages, "PARTY.OTHER_ID.SCHEME_MISSING", context);
  }
  const Chaine& identification = other.Identification();
  // The scheme chooses the finding, not the limit. An empty identification reports SIRET_MISSING
  // under the SIRET scheme, and MISSING under another scheme or none.
  const bool siret = HasSiretScheme(other);
  if (identification.IsEmpty()) {
    Report(messages,
           siret ? Finding("PARTY.OTHER_ID.SIRET_MISSING")
                 : Finding("PARTY.OTHER_ID.MISSING"),
           context);
  }
  CheckMaxLength(messages, identification, 35,
                 siret ? Finding("PARTY.OTHER_ID.SIRET_TOO_LONG")
                       : Finding("PARTY.OTHER_ID.TOO_LONG"),
                 context);
  CheckMaxLength(messages, other.Issuer(), 35, "PARTY.OTHER_ID.ISSUER_TOO_LONG",
                 context);
}

const Chaine&
EPaymentData::CIdentification::COtherIdentification::Identification() const {
  return identification_;
}

void EPaymentData::CIdentification::COtherIdentification::SetIdentification(
    const Chaine& identification) {
  identification_ = identification;
}

const Chaine& EPaymentData::CIdentification::COtherIdentification::Issuer()
    const {
  return issuer_;
}

void EPaymentData::CIdentification::COtherIdentification::SetIssuer(
    const Chaine& issuer) {
  issuer_ = issuer;
}

const EPaymentData::CIdentification::COtherIdentification::CSchemeName*
EPaymentData::CIdentification::COtherIdentification::SchemeName() const {
  return scheme_name_.get();
}

void EPaymentData::CIdentification::COtherIdentification::SetSchemeName(
    const CSchemeName* scheme_name) {
  // Clone() runs before reset() destroys the old scheme, so the pointer from SchemeName() may be
  // passed back in. Null removes the scheme.
  scheme_name_.reset(scheme_name ? scheme_name->Clone() : nullptr);
}

void EPaymentData::CIdentification::COtherIdentification::
    SetProprietarySchemeName(const Chaine& code) {
  scheme_name_ = std::make_unique<CSchemeNameProprietary>(code);
}

Chaine EPaymentData::CIdentification::COtherIdentification::SchemeNameCode()
    const {
  // Gives the code of either kind of scheme; IsSchemeNameProprietary() tells them apart.
  return scheme_name_ ? scheme_name_->Code() : Chaine();
}

bool EPaymentData::CIdentification::COtherIdentification::
    IsSchemeNameProprietary() const {
  // Null casts to null, so a missing scheme answers false; a class derived from the proprietary
  // one answers true.
  return dynamic_cast<const CSchemeNameProprietary*>(scheme_name_.get()) !=
         nullptr;
}

void EPaymentData::CIdentification::COtherIdentification::SetSiret(
    const Chaine& siret) {
  // The issuer is left as it was.
  identification_ = siret;
  SetProprietarySchemeName(kSiretScheme);
}

Chaine EPaymentData::CIdentification::COtherIdentification::Siret() const {
  // Under another scheme the value is withheld: "123" under scheme "X" gives an empty text here,
  // while Identification() still returns "123".
  return IsSiretScheme() ? identification_ : Chaine();
}

bool EPaymentData::CIdentification::COtherIdentification::IsSiretScheme()
    const {
  return HasSiretScheme(*this);
}
