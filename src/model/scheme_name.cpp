/*
 * Names the scheme of an other identification, either by a code from a list or by a proprietary
 * text, both stored in the same code_ field. The class of the object, not a flag, tells the two
 * apart: CheckSchemeName tests it at run time to choose the length limit. GetValidationMessages
 * only wraps the context text and hands over to that function, so one check serves both derived
 * classes.
 */
#include "orvsepa/model/scheme_name.h"

#include "model/checks.h"
#include "model/node_checks.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using CSchemeName =
    EPaymentData::CIdentification::COtherIdentification::CSchemeName;
using CSchemeNameCode =
    EPaymentData::CIdentification::COtherIdentification::CSchemeNameCode;
using CSchemeNameProprietary =
    EPaymentData::CIdentification::COtherIdentification::CSchemeNameProprietary;

CSchemeName::CSchemeName() = default;

CSchemeName::CSchemeName(const Chaine& code) : code_(code) {}

CSchemeName::CSchemeName(const CSchemeName& other)
    : IBankingData(other), code_(other.code_) {}

CSchemeName::~CSchemeName() = default;

void CSchemeName::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckSchemeName(*this, messages,
                                  orvsepa::model::ContextPath(context));
}

// Being a member of orvsepa::model, the body finds CheckMaxLength without a using line. Five
// characters are too long for CSchemeNameCode but fit CSchemeNameProprietary.
void orvsepa::model::CheckSchemeName(const CSchemeName& scheme,
                                     EMessages& messages,
                                     const ContextPath& context) {
  const Chaine& code = scheme.Code();
  if (code.IsEmpty()) Report(messages, "PARTY.SCHEME.CODE_MISSING", context);
  // A code of the ISO list has four characters, a proprietary one 35; a
  // host's own kind has no bound here.
  if (dynamic_cast<const CSchemeNameCode*>(&scheme))
    CheckMaxLength(messages, code, 4, "PARTY.SCHEME.CODE_TOO_LONG", context);
  else if (dynamic_cast<const CSchemeNameProprietary*>(&scheme))
    CheckMaxLength(messages, code, 35, "PARTY.SCHEME.PROPRIETARY_TOO_LONG",
                   context);
}

const Chaine& CSchemeName::Code() const { return code_; }

void CSchemeName::SetCode(const Chaine& code) { code_ = code; }

CSchemeNameCode::CSchemeNameCode() = default;

CSchemeNameCode::CSchemeNameCode(const Chaine& code) : CSchemeName(code) {}

CSchemeNameCode::CSchemeNameCode(const CSchemeNameCode& other) = default;

CSchemeNameCode::~CSchemeNameCode() = default;

// Each derived class needs its own Clone: the new object must keep its class, or the check would
// pick the wrong limit. The caller owns the result.
CSchemeName* CSchemeNameCode::Clone() const {
  return new CSchemeNameCode(*this);
}

CSchemeNameProprietary::CSchemeNameProprietary() = default;

CSchemeNameProprietary::CSchemeNameProprietary(const Chaine& code)
    : CSchemeName(code) {}

CSchemeNameProprietary::CSchemeNameProprietary(
    const CSchemeNameProprietary& other) = default;

CSchemeNameProprietary::~CSchemeNameProprietary() = default;

CSchemeName* CSchemeNameProprietary::Clone() const {
  return new CSchemeNameProprietary(*this);
}
