/*
 * Models a single transfer of a credit transfer block: its amount, its creditor with agent and
 * account, and a few optional parts. The amount is either an instructed amount embedded in the
 * object or a heap clone of some other amount kind, and one pointer tells which is current. The
 * ultimate parties and the UETR live in a separately allocated struct that is created at the first
 * write that needs it, so a transfer without them carries just a null pointer. The validation
 * methods wrap free functions that pass ContextPath objects down through the parts.
 */
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"

#include <typeinfo>

#include "model/iso_identifiers.h"
#include "model/kind_support.h"
#include "model/node_checks.h"
#include "orvsepa/model/sparse_text.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CopyOf;
using Transfer = ECreditTransferData::CPaymentInformation::
    CCreditTransferTransactionInformation;

// CAmount

Transfer::CAmount::CAmount() = default;

// The pointer must not be copied as it is: it may point at the instructed amount embedded in the
// other object, or at a heap value which both objects would then delete. Store() builds a value
// that belongs to this object.
Transfer::CAmount::CAmount(const CAmount& other) : IBankingData(other) {
  Store(other.value_);
}

// The embedded instructed amount is destroyed as a member; only a value on the heap needs deleting
// here.
Transfer::CAmount::~CAmount() { DeleteOtherKind(); }

void Transfer::CAmount::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckTransferAmount(*this, messages,
                                      orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckTransferAmount(const Transfer::CAmount& amount,
                                         EMessages& messages,
                                         const ContextPath& context) {
  const Transfer::CAmountValue* value = amount.Value();
  if (value == nullptr) {
    // Without a value there is nothing more to check, so this finding is reported alone, at the
    // amount's own context.
    Report(messages, "TX.AMOUNT.VALUE_MISSING", context);
    return;
  }
  const ContextPath value_context(context, "Valeur");
  // Only the exact class takes the direct call. A class derived from CInstructedAmount may
  // override GetValidationMessages, so it goes through the virtual call, which needs the context
  // as a finished text.
  if (IsExactly<Transfer::CInstructedAmount>(*value))
    CheckInstructedAmount(
        static_cast<const Transfer::CInstructedAmount&>(*value), messages,
        value_context);
  else
    value->GetValidationMessages(messages, value_context.Text());
}

// Null while no amount is set. The pointer refers to storage owned by this object, so a later
// SetValue() or SetInstructedAmount() can delete or overwrite what it points at.
const Transfer::CAmountValue* Transfer::CAmount::Value() const {
  return value_;
}

void Transfer::CAmount::SetValue(const CAmountValue* value) { Store(value); }

// Reuses the embedded amount, so setting a plain value and currency allocates no new amount
// object. Both arguments are copied before the old value is deleted, because they may refer to
// parts of it.
void Transfer::CAmount::SetInstructedAmount(const ECurrency& value,
                                            const Chaine& currency) {
  instructed_.SetCurrencyCode(currency);
  instructed_.SetValue(value);
  // Must run while value_ still points at the old value: once the next line has replaced the
  // pointer, a heap value could no longer be freed.
  DeleteOtherKind();
  value_ = &instructed_;
}

// Accepts classes derived from CInstructedAmount too, unlike the exact test in Store(). With no
// value, or one of an unrelated kind, the result is a default ECurrency.
ECurrency Transfer::CAmount::InstructedAmountValue() const {
  const auto* amount = dynamic_cast<const CInstructedAmount*>(value_);
  return amount != nullptr ? amount->Value() : ECurrency();
}

Chaine Transfer::CAmount::InstructedAmountCurrency() const {
  const auto* amount = dynamic_cast<const CInstructedAmount*>(value_);
  return amount != nullptr ? amount->CurrencyCode() : Chaine();
}

// Takes a copy of the value, which stays with the caller; null clears the amount. An exact
// CInstructedAmount goes into the embedded member, and other classes are cloned to the heap.
void Transfer::CAmount::Store(const CAmountValue* value) {
  // Storing the value already held, as in SetValue(Value()), changes nothing. Null on an empty
  // amount ends here too.
  if (value == value_) return;
  // Compares the exact class on purpose: a derived class copied into the embedded member would
  // lose its own fields and overrides, so it must take the cloning path.
  if (value != nullptr && typeid(*value) == typeid(CInstructedAmount)) {
    // The value may be held here: read it before anything is replaced.
    const auto& amount = static_cast<const CInstructedAmount&>(*value);
    SetInstructedAmount(amount.Value(), amount.CurrencyCode());
    return;
  }
  // A kind of the host's keeps its class through Clone(); the clone is taken
  // before the held value, which value may be part of, is deleted.
  CAmountValue* clone = value != nullptr ? value->Clone() : nullptr;
  DeleteOtherKind();
  value_ = clone;
}

// Deleting null is harmless, so an empty amount needs no test of its own. value_ is left pointing
// at freed memory, so a caller other than the destructor must assign it straight afterwards.
void Transfer::CAmount::DeleteOtherKind() {
  if (value_ != &instructed_) delete value_;
}

// CCreditor and CUltimateCreditor

Transfer::CCreditor::CCreditor() : CIdentifiedParty(false) {}

Transfer::CCreditor::CCreditor(const CCreditor& other) = default;

Transfer::CCreditor::~CCreditor() = default;

// Null when no identification is held, and also when the one held is not that of an organisation.
const EPaymentData::COrganisationIdentification*
Transfer::CCreditor::Identification() const {
  return dynamic_cast<const COrganisationIdentification*>(
      CIdentifiedParty::Identification());
}

// The narrower parameter type matches the getter: what is stored by this route can be read back
// through it.
void Transfer::CCreditor::SetIdentification(
    const COrganisationIdentification* identification) {
  CIdentifiedParty::SetIdentification(identification);
}

Transfer::CUltimateCreditor::CUltimateCreditor() = default;

Transfer::CUltimateCreditor::CUltimateCreditor(const CUltimateCreditor& other) =
    default;

Transfer::CUltimateCreditor::~CUltimateCreditor() = default;

// CCreditTransferTransactionInformation

struct Transfer::CRareParts {
  CRareParts() = default;
  // The unique_ptr members cannot be copied by default, so each party is copied into an object
  // that belongs to the new struct.
  CRareParts(const CRareParts& other)
      : ultimate_debtor(CopyOf(other.ultimate_debtor.get())),
        ultimate_creditor(CopyOf(other.ultimate_creditor.get())),
        uetr(other.uetr) {}

  std::unique_ptr<CUltimateDebtor> ultimate_debtor;
  std::unique_ptr<CUltimateCreditor> ultimate_creditor;
  orvsepa::model::SparseText uetr;
};

Transfer::CCreditTransferTransactionInformation() = default;

// Allocates the optional parts only if the source has them, so copying a transfer without them
// leaves the pointer null. The amount is rebuilt by its own copy constructor.
Transfer::CCreditTransferTransactionInformation(
    const CCreditTransferTransactionInformation& other)
    : CTransactionInformation(other),
      creditor_agent_(other.creditor_agent_),
      creditor_(other.creditor_),
      creditor_account_(other.creditor_account_),
      amount_(other.amount_),
      rare_parts_(other.rare_parts_ != nullptr
                      ? std::make_unique<CRareParts>(*other.rare_parts_)
                      : nullptr) {}

// Has to be defined after CRareParts: unique_ptr needs the complete type to delete it, and that
// struct is defined in this source file.
Transfer::~CCreditTransferTransactionInformation() = default;

void Transfer::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckTransfer(*this, messages,
                                orvsepa::model::ContextPath(context));
}

// The parties, agent and account of a transfer are held as their exact
// classes, none of which requires an identification.
void orvsepa::model::CheckTransfer(const Transfer& transfer,
                                   EMessages& messages,
                                   const ContextPath& context) {
  CheckTransactionBase(transfer, messages, context);
  // Gets the context of the transfer without a further segment, so a missing amount is reported at
  // the transfer itself.
  CheckTransferAmount(transfer.Amount(), messages, context);
  if (const auto* ultimate = transfer.UltimateDebtor())
    CheckIdentifiedParty(*ultimate, false, messages,
                         ContextPath(context, kSegmentUltimateDebtor));
  CheckAgent(transfer.CreditorAgent(), messages,
             ContextPath(context, kSegmentCreditorAgent));
  CheckIdentifiedParty(transfer.Creditor(), false, messages,
                       ContextPath(context, kSegmentCreditor));
  CheckAccount(transfer.CreditorAccount(), messages,
               ContextPath(context, kSegmentCreditorAccount));
  if (const auto* ultimate = transfer.UltimateCreditor())
    CheckIdentifiedParty(*ultimate, false, messages,
                         ContextPath(context, kSegmentUltimateCreditor));
  // The UETR is optional: an empty one passes, and a set one must be a version 4 UUID.
  const Chaine& uetr = transfer.UETR();
  if (!uetr.IsEmpty() && !IsUuidVersion4(uetr.View()))
    Report(messages, "CT.UETR.INVALID", context);
}

// Returns a reference, so the empty result needs an object that outlives the call; the static one
// serves all transfers without optional parts.
const Chaine& Transfer::UETR() const {
  static const Chaine kNone;
  return rare_parts_ != nullptr ? rare_parts_->uetr.Get() : kNone;
}

// An empty UETR on a transfer without optional parts is already the current state, so nothing is
// allocated. If the struct exists, the empty text is stored and overwrites the old one.
void Transfer::SetUETR(const Chaine& uetr) {
  if (rare_parts_ != nullptr || !uetr.IsEmpty()) MutableRareParts().uetr = uetr;
}

// Creates the struct on first use. The setters test for an empty or null argument before they call
// this, and clearing a part later leaves the struct in place.
Transfer::CRareParts& Transfer::MutableRareParts() {
  if (rare_parts_ == nullptr) rare_parts_ = std::make_unique<CRareParts>();
  return *rare_parts_;
}

// Asks the value through a virtual call, so another amount kind can supply its own sum; without a
// value the transfer contributes a default ECurrency.
ECurrency Transfer::ControlSum() const {
  const CAmountValue* value = amount_.Value();
  return value != nullptr ? value->ControlSum() : ECurrency();
}

const EPaymentData::CPaymentInformation::CTransactionInformation*
Transfer::Clone() const {
  return new CCreditTransferTransactionInformation(*this);
}

Chaine Transfer::ContextName() const { return creditor_.Name(); }

const EPaymentData::CPaymentInformation::CUltimateDebtor*
Transfer::UltimateDebtor() const {
  return rare_parts_ != nullptr ? rare_parts_->ultimate_debtor.get() : nullptr;
}

// Null on a transfer without optional parts returns without allocating. Otherwise a copy is
// stored, and the argument stays with the caller.
void Transfer::SetUltimateDebtor(const CUltimateDebtor* ultimate_debtor) {
  if (rare_parts_ != nullptr || ultimate_debtor != nullptr) {
    MutableRareParts().ultimate_debtor = CopyOf(ultimate_debtor);
  }
}

EPaymentData::CPaymentInformation::CFinancialAgent& Transfer::CreditorAgent() {
  return creditor_agent_;
}

const EPaymentData::CPaymentInformation::CFinancialAgent&
Transfer::CreditorAgent() const {
  return creditor_agent_;
}

const EBIC& Transfer::CreditorAgentBIC() const {
  return creditor_agent_.FinancialInstitutionIdentification().BIC();
}

void Transfer::SetCreditorAgentBIC(const EBIC& bic) {
  creditor_agent_.FinancialInstitutionIdentification().SetBIC(bic);
}

const Chaine& Transfer::CreditorAgentName() const {
  return creditor_agent_.FinancialInstitutionIdentification().Name();
}

void Transfer::SetCreditorAgentName(const Chaine& name) {
  creditor_agent_.FinancialInstitutionIdentification().SetName(name);
}

Transfer::CCreditor& Transfer::Creditor() { return creditor_; }

const Transfer::CCreditor& Transfer::Creditor() const { return creditor_; }

const Chaine& Transfer::CreditorName() const { return creditor_.Name(); }

void Transfer::SetCreditorName(const Chaine& name) { creditor_.SetName(name); }

Chaine Transfer::CreditorSiret() const { return creditor_.Siret(); }

void Transfer::SetCreditorSiret(const Chaine& siret) {
  creditor_.SetSiret(siret);
}

EPaymentData::CPaymentInformation::CAccount& Transfer::CreditorAccount() {
  return creditor_account_;
}

const EPaymentData::CPaymentInformation::CAccount& Transfer::CreditorAccount()
    const {
  return creditor_account_;
}

const EIBAN& Transfer::CreditorAccountIdentification() const {
  return creditor_account_.Identification();
}

void Transfer::SetCreditorAccountIdentification(const EIBAN& iban) {
  creditor_account_.SetIdentification(iban);
}

// Leaves the agent's name untouched, so a name set earlier remains beside the new BIC.
void Transfer::SetCreditorAccount(const EIBAN& iban, const EBIC& bic) {
  SetCreditorAccountIdentification(iban);
  SetCreditorAgentBIC(bic);
}

// Also replaces the agent's name, even with an empty one, where the shorter overload keeps it.
void Transfer::SetCreditorAccount(const EIBAN& iban, const EBIC& bic,
                                  const Chaine& bank_name) {
  SetCreditorAccount(iban, bic);
  SetCreditorAgentName(bank_name);
}

const Transfer::CUltimateCreditor* Transfer::UltimateCreditor() const {
  return rare_parts_ != nullptr ? rare_parts_->ultimate_creditor.get()
                                : nullptr;
}

// Follows the same rule as SetUltimateDebtor(): null creates no struct when there is none to
// clear.
void Transfer::SetUltimateCreditor(const CUltimateCreditor* ultimate_creditor) {
  if (rare_parts_ != nullptr || ultimate_creditor != nullptr) {
    MutableRareParts().ultimate_creditor = CopyOf(ultimate_creditor);
  }
}

Transfer::CAmount& Transfer::Amount() { return amount_; }

const Transfer::CAmount& Transfer::Amount() const { return amount_; }

void Transfer::SetInstructedAmount(const ECurrency& value,
                                   const Chaine& currency) {
  amount_.SetInstructedAmount(value, currency);
}

ECurrency Transfer::InstructedAmountValue() const {
  return amount_.InstructedAmountValue();
}

Chaine Transfer::InstructedAmountCurrency() const {
  return amount_.InstructedAmountCurrency();
}
