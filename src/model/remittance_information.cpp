/*
 * Holds the remittance information of a transaction and validates it. A single plain unstructured
 * entry lives in text_ inside the object, flagged by has_text_; otherwise entries are separate
 * objects owned by informations_. Between calls the two stores are never filled together: the
 * first addition picks one, and a further one makes Spread move the text into the list. Readers go
 * through Information and InformationCount, which hide the difference. The checks want exactly one
 * entry and treat each according to its type.
 */
#include "orvsepa/model/remittance_information.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "model/checks.h"
#include "model/node_checks.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CheckMaxLength;
using CRemittanceInformation = EPaymentData::CPaymentInformation::
    CTransactionInformation::CRemittanceInformation;
using CInformation = CRemittanceInformation::CInformation;
using CUnstructuredInformation =
    CRemittanceInformation::CUnstructuredInformation;
using CStructuredInformation = CRemittanceInformation::CStructuredInformation;

namespace {

// Max35Text, the bound of every text of a creditor reference.
constexpr size_t kReferenceTextLength = 35;

// DocumentType3Code, the ISO types of a creditor reference.
bool IsReferenceTypeCode(const Chaine& code) {
  for (std::string_view known :
       {"RADM", "RPIN", "FXDR", "DISP", "PUOR", "SCOR"}) {
    if (code.View() == known) return true;
  }
  return false;
}

}  // namespace

CRemittanceInformation::CRemittanceInformation() = default;

CRemittanceInformation::CRemittanceInformation(
    const CRemittanceInformation& other)
    : IBankingData(other), text_(other.text_), has_text_(other.has_text_) {
  // With the room reserved, emplace_back need not allocate while it holds the raw pointer from
  // Clone, which a failure would leak. A null entry stays null, so positions and count match the
  // source.
  informations_.reserve(other.informations_.size());
  for (const auto& information : other.informations_) {
    informations_.emplace_back(information ? information->Clone() : nullptr);
  }
}

CRemittanceInformation::~CRemittanceInformation() = default;

void CRemittanceInformation::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckRemittanceInformation(
      *this, messages, orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckRemittanceInformation(
    const CRemittanceInformation& remittance, EMessages& messages,
    const ContextPath& context) {
  const unsigned int count = remittance.InformationCount();
  if (count == 0) Report(messages, "REMITTANCE.EMPTY", context);
  if (count >= 2) {
    Report(messages, "REMITTANCE.TOO_MANY", context);
  }
  for (unsigned int i = 0; i < count; ++i) {
    const CInformation* information = remittance.Information(i);
    // A null entry can come from a Clone that returned null. It is reported by its position
    // counted from 1, so index 0 gives 1.
    if (!information) {
      Report(messages, "REMITTANCE.UNKNOWN", context, static_cast<int>(i + 1));
      continue;
    }
    const ContextPath segment(context, "Information", i);
    // Only the exact class takes the direct route; a class derived from it may override
    // GetValidationMessages and so goes through the virtual call.
    if (IsExactly<CUnstructuredInformation>(*information)) {
      CheckUnstructuredInformation(
          static_cast<const CUnstructuredInformation&>(*information), messages,
          segment);
    } else {
      information->GetValidationMessages(messages, segment.Text());
    }
  }
}

void CRemittanceInformation::Add(const CInformation* information) {
  if (!information) return;
  // The typeid test matches the exact class only: a derived object put into text_ would lose its
  // extra parts and its overrides, so it is cloned instead.
  if (!HasInformation() &&
      typeid(*information) == typeid(CUnstructuredInformation)) {
    text_.SetData(
        static_cast<const CUnstructuredInformation&>(*information).Data());
    has_text_ = true;
    return;
  }
  // Cloned before the text held in place, which information may be, moves.
  std::unique_ptr<CInformation> clone(information->Clone());
  Spread();
  informations_.push_back(std::move(clone));
}

// For example, "A" given to an empty object goes into text_. With "B", Spread then moves "A" to
// informations_[0] and "B" becomes informations_[1], so InformationCount goes from 1 to 2.
void CRemittanceInformation::AddUnstructuredData(const Chaine& text) {
  if (!HasInformation()) {
    text_.SetData(text);
    has_text_ = true;
    return;
  }
  // Built before Spread, because text may refer to the data of text_, which Spread empties.
  auto information = std::make_unique<CUnstructuredInformation>(text);
  Spread();
  informations_.push_back(std::move(information));
}

const CInformation* CRemittanceInformation::Information(unsigned int i) const {
  // The index is ignored here; otherwise i must be below InformationCount. This object keeps
  // ownership, and a pointer to text_ sees empty data once Spread has run.
  if (has_text_) return &text_;
  return informations_[i].get();
}

unsigned int CRemittanceInformation::InformationCount() const {
  if (has_text_) return 1;
  return static_cast<unsigned int>(informations_.size());
}

// The text is copied into the list before it is cleared, so a failed allocation leaves the old
// state intact.
void CRemittanceInformation::Spread() {
  if (!has_text_) return;
  informations_.push_back(std::make_unique<CUnstructuredInformation>(text_));
  text_.SetData(Chaine());
  has_text_ = false;
}

bool CRemittanceInformation::HasInformation() const {
  return has_text_ || !informations_.empty();
}

CInformation::CInformation() = default;

CInformation::CInformation(const CInformation& other) = default;

CInformation::~CInformation() = default;

CUnstructuredInformation::CUnstructuredInformation() = default;

CUnstructuredInformation::CUnstructuredInformation(const Chaine& data)
    : data_(data) {}

CUnstructuredInformation::CUnstructuredInformation(
    const CUnstructuredInformation& other)
    : CInformation(other), data_(other.data_) {}

CUnstructuredInformation::~CUnstructuredInformation() = default;

void CUnstructuredInformation::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckUnstructuredInformation(
      *this, messages, orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckUnstructuredInformation(
    const CUnstructuredInformation& information, EMessages& messages,
    const ContextPath& context) {
  CheckMaxLength(messages, information.Data(), 140, "REMITTANCE.TEXT.TOO_LONG",
                 context);
}

// Makes a new object for the caller to own; Add and the copy constructor above put it straight
// into a unique_ptr.
CInformation* CUnstructuredInformation::Clone() const {
  return new CUnstructuredInformation(*this);
}

const Chaine& CUnstructuredInformation::Data() const { return data_; }

void CUnstructuredInformation::SetData(const Chaine& data) { data_ = data; }

CStructuredInformation::CStructuredInformation() = default;

CStructuredInformation::CStructuredInformation(const Chaine& type_code,
                                               const Chaine& reference)
    : type_code_(type_code), reference_(reference) {}

CStructuredInformation::CStructuredInformation(
    const CStructuredInformation& other) = default;

CStructuredInformation::~CStructuredInformation() = default;

// No finding ends the checks, so several can be reported together. "SCOR" with a reference of 36
// characters gives only the length finding; adding a short proprietary type also gives BOTH, since
// the two kinds of type are alternatives.
void CStructuredInformation::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  if (reference_.IsEmpty())
    Report(messages, "REMITTANCE.REFERENCE.MISSING", context);
  CheckMaxLength(messages, reference_, kReferenceTextLength,
                 "REMITTANCE.REFERENCE.TOO_LONG", context);
  if (!type_code_.IsEmpty() && !IsReferenceTypeCode(type_code_))
    Report(messages, "REMITTANCE.REFERENCE_TYPE.CODE_INVALID", context);
  CheckMaxLength(messages, proprietary_type_, kReferenceTextLength,
                 "REMITTANCE.REFERENCE_TYPE.PROPRIETARY_TOO_LONG", context);
  if (!type_code_.IsEmpty() && !proprietary_type_.IsEmpty())
    Report(messages, "REMITTANCE.REFERENCE_TYPE.BOTH", context);
  // An issuer needs a type of either kind beside it; a reference with neither issuer nor type is
  // accepted.
  if (type_code_.IsEmpty() && proprietary_type_.IsEmpty() && !issuer_.IsEmpty())
    Report(messages, "REMITTANCE.REFERENCE_TYPE.MISSING", context);
  CheckMaxLength(messages, issuer_, kReferenceTextLength,
                 "REMITTANCE.REFERENCE_ISSUER.TOO_LONG", context);
}

CInformation* CStructuredInformation::Clone() const {
  return new CStructuredInformation(*this);
}

const Chaine& CStructuredInformation::TypeCode() const { return type_code_; }

void CStructuredInformation::SetTypeCode(const Chaine& code) {
  type_code_ = code;
}

const Chaine& CStructuredInformation::ProprietaryType() const {
  return proprietary_type_;
}

void CStructuredInformation::SetProprietaryType(const Chaine& type) {
  proprietary_type_ = type;
}

const Chaine& CStructuredInformation::Issuer() const { return issuer_; }

void CStructuredInformation::SetIssuer(const Chaine& issuer) {
  issuer_ = issuer;
}

const Chaine& CStructuredInformation::Reference() const { return reference_; }

void CStructuredInformation::SetReference(const Chaine& reference) {
  reference_ = reference;
}
