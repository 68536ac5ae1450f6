/*
 * Stores and checks the mandate of a direct debit on nested levels: a transaction may hold a
 * mandate, which may hold the details of an amendment. The setters store copies and judge nothing,
 * so an unsuitable value shows up when validation runs. Validation walks down the same levels and
 * lengthens the context path as it goes, so that a finding tells where it arose. The transaction
 * holds its mandate in place, which makes the order of copying and replacing matter there; the
 * amendment and its parts are held through pointers.
 */
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"

#include "model/checks.h"
#include "model/kind_support.h"
#include "model/node_checks.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CopyOf;
using DirectDebit = EDirectDebitData::CPaymentInformation::
    CDirectDebitTransactionInformation::CDirectDebitTransaction;
using Mandate = DirectDebit::CMandateRelatedInformation;
using Amendment = Mandate::CAmendmentInformationDetails;

namespace {

// One limit serves both the current mandate identification and the original one kept in an
// amendment.
constexpr size_t kMaxIdentificationLength = 35;

// The amendment indicator's stored values.
constexpr int32_t kIndicatorNotSet = -1;
// The not-set value must stay below this one, because HasAmendmentIndicator tests with >= rather
// than comparing against each stored value.
constexpr int32_t kIndicatorFalse = 0;
constexpr int32_t kIndicatorTrue = 1;

}  // namespace

// CDirectDebitTransaction

DirectDebit::CDirectDebitTransaction() = default;

// Copying the optional runs the mandate's own copy constructor, so the new transaction gets its
// own mandate and amendment details.
DirectDebit::CDirectDebitTransaction(const CDirectDebitTransaction& other)
    : IBankingData(other),
      mandate_related_information_(other.mandate_related_information_) {}

DirectDebit::~CDirectDebitTransaction() = default;

// Turns the text context into a ContextPath and hands over to the free function, which CheckDebit
// calls directly with the path it already has.
void DirectDebit::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckDirectDebitTransaction(
      *this, messages, orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckDirectDebitTransaction(const DirectDebit& transaction,
                                                 EMessages& messages,
                                                 const ContextPath& context) {
  // The transaction already validates this node under "Mandat"; the mandate
  // itself gets a second "Mandat" segment. It is held as its exact class.
  if (const Mandate* mandate = transaction.MandateRelatedInformation())
    CheckMandate(*mandate, messages, ContextPath(context, "Mandat"));
}

// The pointer refers to the mandate held in place, or is null if there is none. Replacing the
// mandate through SetMandate or SetMandateRelatedInformation ends the life of the object it
// pointed to, so fetch it again afterwards.
const Mandate* DirectDebit::MandateRelatedInformation() const {
  return mandate_related_information_ ? &*mandate_related_information_
                                      : nullptr;
}

void DirectDebit::SetMandateRelatedInformation(
    const CMandateRelatedInformation* information) {
  // Must come first: emplace destroys the held mandate before building the new one, so handing a
  // transaction its own mandate would copy from a destroyed object. It also covers null given when
  // nothing is held.
  if (information == MandateRelatedInformation()) return;
  if (information == nullptr) {
    mandate_related_information_.reset();
  } else {
    // Copies as a plain CMandateRelatedInformation, whatever class derived from it the caller
    // passes.
    mandate_related_information_.emplace(*information);
  }
}

void DirectDebit::SetMandate(const Chaine& identification,
                             const BDate& date_of_signature) {
  // Copied first: the texts given may be the held mandate's own.
  const Chaine copied_identification = identification;
  const BDate copied_date = date_of_signature;
  // Starts from a fresh mandate rather than editing the held one, so an earlier amendment
  // indicator and earlier amendment details are dropped: the indicator is back to not set.
  Mandate& mandate = mandate_related_information_.emplace();
  mandate.SetMandateIdentification(copied_identification);
  mandate.SetDateOfSignature(copied_date);
}

// Returned by value because without a mandate there is no stored text to refer to; the caller then
// gets a default Chaine.
Chaine DirectDebit::MandateIdentification() const {
  return mandate_related_information_
             ? mandate_related_information_->MandateIdentification()
             : Chaine();
}

BDate DirectDebit::MandateDateOfSignature() const {
  return mandate_related_information_
             ? mandate_related_information_->DateOfSignature()
             : BDate();
}

// CMandateRelatedInformation

Mandate::CMandateRelatedInformation()
    : amendment_indicator_(kIndicatorNotSet) {}

// The details are held through a pointer, so they are copied explicitly with CopyOf; the other
// fields copy by value. A field added to the class must be added here too, or copies will silently
// lose it.
Mandate::CMandateRelatedInformation(const CMandateRelatedInformation& other)
    : IBankingData(other),
      mandate_identification_(other.mandate_identification_),
      date_of_signature_(other.date_of_signature_),
      amendment_indicator_(other.amendment_indicator_),
      amendment_information_details_(
          CopyOf(other.amendment_information_details_.get())) {}

Mandate::~CMandateRelatedInformation() = default;

void Mandate::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckMandate(*this, messages,
                               orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckMandate(const Mandate& mandate, EMessages& messages,
                                  const ContextPath& context) {
  CheckMaxLength(messages, mandate.MandateIdentification(),
                 kMaxIdentificationLength, "DD.MANDATE.ID.TOO_LONG", context);
  const BDate& signature = mandate.DateOfSignature();
  // An empty date passes without a finding; a date that is filled in but cannot be written is
  // reported.
  if (!signature.IsEmpty() && !IsWritableDate(signature))
    Report(messages, "DD.MANDATE.SIGNATURE_DATE.INVALID", context);
  // The amendment is checked when details are held, whatever the indicator says. Its method takes
  // a text context, so the path is rendered to text here.
  if (const Amendment* amendment = mandate.AmendmentInformationDetails())
    amendment->GetValidationMessages(
        messages, ContextPath(context, "Modifications").Text());
}

const Chaine& Mandate::MandateIdentification() const {
  return mandate_identification_;
}

void Mandate::SetMandateIdentification(const Chaine& identification) {
  mandate_identification_ = identification;
}

const BDate& Mandate::DateOfSignature() const { return date_of_signature_; }

void Mandate::SetDateOfSignature(const BDate& date) {
  date_of_signature_ = date;
}

void Mandate::ResetDateOfSignature() { date_of_signature_ = BDate(); }

// True for the stored values 0 and 1, false for -1.
bool Mandate::HasAmendmentIndicator() const {
  return amendment_indicator_ >= kIndicatorFalse;
}

// Compares with the false value alone, so a stored 1 gives true, 0 gives false, and the not-set -1
// also gives true. Ask HasAmendmentIndicator first to tell an unset indicator from a true one.
bool Mandate::AmendmentIndicator() const {
  return amendment_indicator_ != kIndicatorFalse;
}

void Mandate::SetAmendmentIndicator(bool amended) {
  amendment_indicator_ = amended ? kIndicatorTrue : kIndicatorFalse;
}

void Mandate::ResetAmendmentIndicator() {
  amendment_indicator_ = kIndicatorNotSet;
}

const Amendment* Mandate::AmendmentInformationDetails() const {
  return amendment_information_details_.get();
}

void Mandate::SetAmendmentInformationDetails(
    const CAmendmentInformationDetails* details) {
  // The copy is complete before the old details are released, so passing the details already held
  // works without a check for identity. The amendment indicator is left as it is.
  amendment_information_details_ = CopyOf(details);
}

// CAmendmentInformationDetails

Amendment::CAmendmentInformationDetails() = default;

Amendment::CAmendmentInformationDetails(
    const CAmendmentInformationDetails& other)
    : IBankingData(other),
      original_mandate_identification_(other.original_mandate_identification_),
      original_creditor_scheme_identification_(
          CopyOf(other.original_creditor_scheme_identification_.get())),
      original_debtor_account_(CopyOf(other.original_debtor_account_.get())),
      original_debtor_agent_(CopyOf(other.original_debtor_agent_.get())) {}

Amendment::~CAmendmentInformationDetails() = default;

void Amendment::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckMaxLength(messages, original_mandate_identification_,
                                 kMaxIdentificationLength,
                                 "DD.AMENDMENT.ORIGINAL_ID.TOO_LONG", context);
  // Each of the three nodes is optional and is checked under its own segment of the path.
  if (original_creditor_scheme_identification_ != nullptr) {
    original_creditor_scheme_identification_->GetValidationMessages(
        messages, context.CombinePath("Anciennes donn\xE9"
                                      "es cr\xE9"
                                      "diteur"));
  }
  if (original_debtor_account_ != nullptr) {
    original_debtor_account_->GetValidationMessages(
        messages, context.CombinePath("Ancien compte d\xE9"
                                      "biteur"));
  }
  if (original_debtor_agent_ != nullptr) {
    original_debtor_agent_->GetValidationMessages(
        messages, context.CombinePath("Ancienne banque d\xE9"
                                      "biteur"));
  }
}

const Chaine& Amendment::OriginalMandateIdentification() const {
  return original_mandate_identification_;
}

void Amendment::SetOriginalMandateIdentification(const Chaine& identification) {
  original_mandate_identification_ = identification;
}

const EDirectDebitData::CPaymentInformation::CCreditorSchemeIdentification*
Amendment::OriginalCreditorSchemeIdentification() const {
  return original_creditor_scheme_identification_.get();
}

// As with the two setters below, the argument is copied and the caller keeps its own object.
void Amendment::SetOriginalCreditorSchemeIdentification(
    const CCreditorSchemeIdentification* identification) {
  original_creditor_scheme_identification_ = CopyOf(identification);
}

const EDirectDebitData::CPaymentInformation::CDebtorAccount*
Amendment::OriginalDebtorAccount() const {
  return original_debtor_account_.get();
}

void Amendment::SetOriginalDebtorAccount(const CDebtorAccount* account) {
  original_debtor_account_ = CopyOf(account);
}

const EPaymentData::CPaymentInformation::CFinancialAgent*
Amendment::OriginalDebtorAgent() const {
  return original_debtor_agent_.get();
}

void Amendment::SetOriginalDebtorAgent(const CFinancialAgent* agent) {
  original_debtor_agent_ = CopyOf(agent);
}
