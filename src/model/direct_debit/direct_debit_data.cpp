/*
 * Models the direct debit kind of payment data: blocks that carry the creditor side (party,
 * account, agent, optional ultimate creditor and optional scheme identification). The generic
 * bases hold the blocks, transactions and type information, and the accessors here cast what they
 * return to the direct debit classes. Validation descends from the data to the block and on to its
 * parts, extending the context path on the way. Some parts call the base's checks first, while
 * others replace them with their own. Setters that need type information or a scheme
 * identification create it on demand, whereas the getters create nothing.
 */
#include "orvsepa/model/direct_debit/direct_debit_data.h"

#include <cassert>

#include "model/checks.h"
#include "model/kind_support.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CopyOf;

namespace {

// Set by the block's constructor and compared again during validation, so a method changed in
// between is reported.
constexpr char kPaymentMethod[] = "DD";
constexpr char kEuro[] = "EUR";
constexpr size_t kMaxNameLength = 70;
// Both the upper limit and the exact length of a currency code.
constexpr size_t kMaxCurrencyLength = 3;

}  // namespace

// EDirectDebitData

EDirectDebitData::EDirectDebitData() = default;

EDirectDebitData::EDirectDebitData(const Chaine& prefix)
    : EPaymentData(prefix) {}

EDirectDebitData::EDirectDebitData(const EDirectDebitData& other) = default;

EDirectDebitData::~EDirectDebitData() = default;

// Only runs the generic checks; the findings special to direct debits come from the block and its
// parts.
void EDirectDebitData::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  EPaymentData::GetValidationMessages(messages, context);
}

// The index must name an existing block of the direct debit class. The assert catches null and
// other classes in debug builds; with NDEBUG defined the static_cast relies on the caller and on
// what was added to the list.
const EDirectDebitData::CPaymentInformation& EDirectDebitData::Payment(
    unsigned int i) const {
  const EPaymentData::CPaymentInformation* payment = EPaymentData::Payment(i);
  assert(dynamic_cast<const CPaymentInformation*>(payment) != nullptr);
  return static_cast<const CPaymentInformation&>(*payment);
}

// EDirectDebitData::CPaymentInformation::CPaymentTypeInformation

using DirectDebitBlock = EDirectDebitData::CPaymentInformation;
using DirectDebitTypeInformation = DirectDebitBlock::CPaymentTypeInformation;

// The two defaults differ in effect: OOFF is a usable sequence type, while LocalInstrumentNone is
// reported by validation until SetLocalInstrument() has been called with another code.
DirectDebitTypeInformation::CPaymentTypeInformation()
    : local_instrument_(LocalInstrumentNone),
      sequence_type_(SequenceTypeOOFF) {}

DirectDebitTypeInformation::CPaymentTypeInformation(
    const CPaymentTypeInformation& other) = default;

DirectDebitTypeInformation::~CPaymentTypeInformation() = default;

// Replaces the base's checks instead of extending them, so a rule added to the generic type
// information does not reach direct debits unless it is repeated here.
void DirectDebitTypeInformation::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  if (local_instrument_ == LocalInstrumentNone)
    Report(messages, "DD.LOCAL_INSTRUMENT.MISSING", context);
  // Four characters pass and five are reported. An empty category purpose has length 0 and passes
  // as well.
  orvsepa::model::CheckMaxLength(messages, CategoryPurpose(), 4,
                                 "BLOCK.CATEGORY_PURPOSE.TOO_LONG", context);
}

// Keeps the class, local instrument and sequence type when the copy is made through a base
// pointer; the caller owns the new object.
DirectDebitTypeInformation* DirectDebitTypeInformation::Clone() const {
  return new CPaymentTypeInformation(*this);
}

DirectDebitTypeInformation::LocalInstrumentCode
DirectDebitTypeInformation::LocalInstrument() const {
  return local_instrument_;
}

void DirectDebitTypeInformation::SetLocalInstrument(
    LocalInstrumentCode local_instrument) {
  local_instrument_ = local_instrument;
}

DirectDebitTypeInformation::SequenceTypeCode
DirectDebitTypeInformation::SequenceType() const {
  return sequence_type_;
}

void DirectDebitTypeInformation::SetSequenceType(
    SequenceTypeCode sequence_type) {
  sequence_type_ = sequence_type;
}

// EDirectDebitData::CPaymentInformation::CCreditor

DirectDebitBlock::CCreditor::CCreditor() = default;

DirectDebitBlock::CCreditor::CCreditor(const CCreditor& other) = default;

DirectDebitBlock::CCreditor::~CCreditor() = default;

// Runs its own name check and the inherited address check, and does not call the inherited
// GetValidationMessages. Findings of the generic party that should apply to the creditor have to
// be called for here.
void DirectDebitBlock::CCreditor::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  // A name of 70 characters passes and one of 71 is reported.
  orvsepa::model::CheckMaxLength(messages, Name(), kMaxNameLength,
                                 "DD.CREDITOR.NAME.TOO_LONG", context);
  ValidatePostalAddress(messages, context);
}

const Chaine& DirectDebitBlock::CCreditor::EmetteurCFONB() const {
  return emetteur_cfonb_;
}

void DirectDebitBlock::CCreditor::SetEmetteurCFONB(const Chaine& number) {
  emetteur_cfonb_ = number;
}

const Chaine& DirectDebitBlock::CCreditor::CompteTP() const {
  return compte_tp_;
}

void DirectDebitBlock::CCreditor::SetCompteTP(const Chaine& account) {
  compte_tp_ = account;
}

// EDirectDebitData::CPaymentInformation::CCreditorAccount

DirectDebitBlock::CCreditorAccount::CCreditorAccount() : currency_(kEuro) {}

DirectDebitBlock::CCreditorAccount::CCreditorAccount(
    const CCreditorAccount& other) = default;

DirectDebitBlock::CCreditorAccount::~CCreditorAccount() = default;

void DirectDebitBlock::CCreditorAccount::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  CAccount::GetValidationMessages(messages, context);
  // The three currency checks exclude one another, so a bad value gives exactly one of these
  // findings. An empty text is only missing, "EURO" with its 4 characters is only too long, and
  // "eur" is only invalid because its letters are not capitals.
  if (currency_.IsEmpty())
    Report(messages, "DD.CREDITOR_ACCOUNT.CURRENCY_MISSING", context);
  orvsepa::model::CheckMaxLength(messages, currency_, kMaxCurrencyLength,
                                 "DD.CREDITOR_ACCOUNT.CURRENCY_TOO_LONG",
                                 context);
  orvsepa::model::CheckCapitalCode(
      messages, currency_, kMaxCurrencyLength, kMaxCurrencyLength,
      "DD.CREDITOR_ACCOUNT.CURRENCY_INVALID", context);
}

const Chaine& DirectDebitBlock::CCreditorAccount::Currency() const {
  return currency_;
}

void DirectDebitBlock::CCreditorAccount::SetCurrency(const Chaine& currency) {
  currency_ = currency;
}

// EDirectDebitData::CPaymentInformation::CUltimateCreditor

DirectDebitBlock::CUltimateCreditor::CUltimateCreditor()
    : CIdentifiedParty(false) {}

DirectDebitBlock::CUltimateCreditor::CUltimateCreditor(
    const CUltimateCreditor& other) = default;

DirectDebitBlock::CUltimateCreditor::~CUltimateCreditor() = default;

// EDirectDebitData::CPaymentInformation::CCreditorSchemeIdentification

DirectDebitBlock::CCreditorSchemeIdentification::CCreditorSchemeIdentification()
    : CIdentifiedParty(true) {}

DirectDebitBlock::CCreditorSchemeIdentification::CCreditorSchemeIdentification(
    const CCreditorSchemeIdentification& other) = default;

DirectDebitBlock::CCreditorSchemeIdentification::
    ~CCreditorSchemeIdentification() = default;

// Overrides the inherited checks with an empty body, so the call made by the block's validation
// adds no message for this part.
void DirectDebitBlock::CCreditorSchemeIdentification::GetValidationMessages(
    EBankingDataValidationMessageCollection& /*messages*/,
    const Chaine& /*context*/) const {}

// The ICS is kept inside a private identification. If the party holds none, or an identification
// of another kind, the result is an empty text.
Chaine DirectDebitBlock::CCreditorSchemeIdentification::ICS() const {
  const auto* identification =
      dynamic_cast<const CPrivateIdentification*>(Identification());
  return identification != nullptr ? identification->ICS() : Chaine();
}

// Updates a private identification that is already held, or stores a new one. The inherited setter
// is used in both cases, so the party stays the owner of what it holds.
void DirectDebitBlock::CCreditorSchemeIdentification::SetICS(
    const Chaine& ics) {
  if (const auto* held =
          dynamic_cast<const CPrivateIdentification*>(Identification())) {
    // The party hands out its identification read-only: change a copy and store
    // it back, which keeps the identification's name and date and place of
    // birth.
    std::unique_ptr<CIdentification> changed(held->Clone());
    // The dynamic_cast above has shown that the held object is a CPrivateIdentification, and its
    // clone has the same class, so no second run-time test is needed.
    static_cast<CPrivateIdentification&>(*changed).SetICS(ics);
    // The unique_ptr deletes the changed object when this branch returns, so the party has to keep
    // a copy of its own and not the pointer.
    SetIdentification(changed.get());
    return;
  }
  // Reached when nothing is held or when the identification is of another kind; in the latter case
  // it is replaced as a whole, and its data is not carried over.
  CPrivateIdentification fresh;
  fresh.SetICS(ics);
  SetIdentification(&fresh);
}

// EDirectDebitData::CPaymentInformation::CDebtorAccount

DirectDebitBlock::CDebtorAccount::CDebtorAccount() = default;

DirectDebitBlock::CDebtorAccount::CDebtorAccount(const CDebtorAccount& other) =
    default;

DirectDebitBlock::CDebtorAccount::~CDebtorAccount() = default;

// EDirectDebitData::CPaymentInformation

DirectDebitBlock::CPaymentInformation() : cfonb_operation_(CFONBOperation08) {
  // Gives new blocks the method that GetValidationMessages expects; the generic base class serves
  // other payment kinds too.
  SetPaymentMethod(kPaymentMethod);
}

// Written out because two optional parts are held through owning pointers and have to be copied as
// objects. A new member must be added to this list as well, or copies and clones will carry its
// default.
DirectDebitBlock::CPaymentInformation(const CPaymentInformation& other)
    : EPaymentData::CPaymentInformation(other),
      creditor_(other.creditor_),
      creditor_account_(other.creditor_account_),
      creditor_agent_(other.creditor_agent_),
      ultimate_creditor_(CopyOf(other.ultimate_creditor_.get())),
      creditor_scheme_identification_(
          CopyOf(other.creditor_scheme_identification_.get())),
      cfonb_operation_(other.cfonb_operation_) {}

DirectDebitBlock::~CPaymentInformation() = default;

// Copies the whole block, with its optional parts, through the copy constructor; the caller has to
// delete the result.
const DirectDebitBlock* DirectDebitBlock::Clone() const {
  return new CPaymentInformation(*this);
}

void DirectDebitBlock::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  using namespace orvsepa::model;
  // Generic findings come first, then those of the direct debit block and its parts.
  EPaymentData::CPaymentInformation::GetValidationMessages(messages, context);
  if (PaymentMethod() != kPaymentMethod)
    Report(messages, "DD.METHOD.NOT_DD", context);
  creditor_.GetValidationMessages(messages,
                                  context.CombinePath(kSegmentCreditor));
  creditor_account_.GetValidationMessages(
      messages, context.CombinePath(kSegmentCreditorAccount));
  creditor_agent_.GetValidationMessages(
      messages, context.CombinePath(kSegmentCreditorAgent));
  // A null ultimate creditor is valid and skipped, while the creditor, its account and its agent
  // above are plain members and are always checked.
  if (ultimate_creditor_ != nullptr)
    ultimate_creditor_->GetValidationMessages(
        messages, context.CombinePath(kSegmentUltimateCreditor));
  if (creditor_scheme_identification_ != nullptr) {
    // The literal is split after \xE9 because a hex escape takes in every hex digit that follows
    // it. Written in one piece, the "d" of "diteur" would join the escape and give \xE9d, a value
    // too large for a char.
    creditor_scheme_identification_->GetValidationMessages(
        messages, context.CombinePath("Identification du cr\xE9"
                                      "diteur"));
  }
}

Chaine DirectDebitBlock::ContextName() const { return creditor_.Name(); }

DirectDebitBlock::CCreditor& DirectDebitBlock::Creditor() { return creditor_; }

const DirectDebitBlock::CCreditor& DirectDebitBlock::Creditor() const {
  return creditor_;
}

const Chaine& DirectDebitBlock::CreditorName() const {
  return creditor_.Name();
}

void DirectDebitBlock::SetCreditorName(const Chaine& name) {
  creditor_.SetName(name);
}

const Chaine& DirectDebitBlock::EmetteurCFONB() const {
  return creditor_.EmetteurCFONB();
}

// Stored in the creditor and not in the block, so a new creditor assigned through Creditor()
// brings its own number along.
void DirectDebitBlock::SetEmetteurCFONB(const Chaine& number) {
  creditor_.SetEmetteurCFONB(number);
}

const Chaine& DirectDebitBlock::CompteTP() const {
  return creditor_.CompteTP();
}

void DirectDebitBlock::SetCompteTP(const Chaine& account) {
  creditor_.SetCompteTP(account);
}

DirectDebitBlock::CCreditorAccount& DirectDebitBlock::CreditorAccount() {
  return creditor_account_;
}

const DirectDebitBlock::CCreditorAccount& DirectDebitBlock::CreditorAccount()
    const {
  return creditor_account_;
}

const EIBAN& DirectDebitBlock::CreditorAccountIdentification() const {
  return creditor_account_.Identification();
}

void DirectDebitBlock::SetCreditorAccountIdentification(const EIBAN& iban) {
  creditor_account_.SetIdentification(iban);
}

const Chaine& DirectDebitBlock::CreditorAccountCurrency() const {
  return creditor_account_.Currency();
}

// A new account starts with EUR, so this is needed only for another currency. The text is stored
// unchecked; validation judges its form later.
void DirectDebitBlock::SetCreditorAccountCurrency(const Chaine& currency) {
  creditor_account_.SetCurrency(currency);
}

// Changes the IBAN and BIC only; the account's currency and the agent's name keep their values.
void DirectDebitBlock::SetCreditorAccount(const EIBAN& iban, const EBIC& bic) {
  SetCreditorAccountIdentification(iban);
  SetCreditorAgentBIC(bic);
}

// Also overwrites the agent's name, so an empty bank_name erases one that the shorter overload
// would have kept.
void DirectDebitBlock::SetCreditorAccount(const EIBAN& iban, const EBIC& bic,
                                          const Chaine& bank_name) {
  SetCreditorAccount(iban, bic);
  SetCreditorAgentName(bank_name);
}

EPaymentData::CPaymentInformation::CFinancialAgent&
DirectDebitBlock::CreditorAgent() {
  return creditor_agent_;
}

const EPaymentData::CPaymentInformation::CFinancialAgent&
DirectDebitBlock::CreditorAgent() const {
  return creditor_agent_;
}

const EBIC& DirectDebitBlock::CreditorAgentBIC() const {
  return creditor_agent_.FinancialInstitutionIdentification().BIC();
}

// The agent keeps its BIC in a nested institution identification, which it shares with the name.
void DirectDebitBlock::SetCreditorAgentBIC(const EBIC& bic) {
  creditor_agent_.FinancialInstitutionIdentification().SetBIC(bic);
}

const Chaine& DirectDebitBlock::CreditorAgentName() const {
  return creditor_agent_.FinancialInstitutionIdentification().Name();
}

void DirectDebitBlock::SetCreditorAgentName(const Chaine& name) {
  creditor_agent_.FinancialInstitutionIdentification().SetName(name);
}

const DirectDebitBlock::CUltimateCreditor* DirectDebitBlock::UltimateCreditor()
    const {
  return ultimate_creditor_.get();
}

// Stores a copy, so the caller still owns its object and later changes to it do not reach the
// block.
void DirectDebitBlock::SetUltimateCreditor(
    const CUltimateCreditor* ultimate_creditor) {
  ultimate_creditor_ = CopyOf(ultimate_creditor);
}

const DirectDebitBlock::CCreditorSchemeIdentification*
DirectDebitBlock::CreditorSchemeIdentification() const {
  return creditor_scheme_identification_.get();
}

// Replaces the whole identification with a copy of the argument, including an ICS that SetICS()
// stored before. To change the ICS alone, use SetICS().
void DirectDebitBlock::SetCreditorSchemeIdentification(
    const CCreditorSchemeIdentification* identification) {
  creditor_scheme_identification_ = CopyOf(identification);
}

// Empty in three cases: the block has no scheme identification, that one holds no private
// identification, or the ICS in it is empty.
Chaine DirectDebitBlock::ICS() const {
  return creditor_scheme_identification_ != nullptr
             ? creditor_scheme_identification_->ICS()
             : Chaine();
}

// Creates the scheme identification when there is none, even for an empty ics. After the call
// CreditorSchemeIdentification() is therefore not null, whatever text was passed.
void DirectDebitBlock::SetICS(const Chaine& ics) {
  if (creditor_scheme_identification_ == nullptr)
    creditor_scheme_identification_ =
        std::make_unique<CCreditorSchemeIdentification>();
  creditor_scheme_identification_->SetICS(ics);
}

DirectDebitBlock::CFONBOperationCode DirectDebitBlock::CFONBOperation() const {
  return cfonb_operation_;
}

void DirectDebitBlock::SetCFONBOperation(CFONBOperationCode code) {
  cfonb_operation_ = code;
}

// Null if the base holds no type information, but also if it holds some of another class, which
// the base's accessor would still return.
const DirectDebitTypeInformation* DirectDebitBlock::PaymentTypeInformation()
    const {
  return dynamic_cast<const CPaymentTypeInformation*>(
      EPaymentData::CPaymentInformation::PaymentTypeInformation());
}

// Falls back to the value that new type information starts with, so a block without any reads the
// same as one whose instrument was never chosen.
DirectDebitTypeInformation::LocalInstrumentCode
DirectDebitBlock::LocalInstrument() const {
  const CPaymentTypeInformation* information = PaymentTypeInformation();
  return information != nullptr ? information->LocalInstrument()
                                : CPaymentTypeInformation::LocalInstrumentNone;
}

DirectDebitTypeInformation*
DirectDebitBlock::MutableDirectDebitTypeInformation() {
  return dynamic_cast<CPaymentTypeInformation*>(
      MutablePaymentTypeInformation());
}

// Returns the object that the setters below write to. Values held in type information of another
// class are lost when it is replaced.
DirectDebitTypeInformation&
DirectDebitBlock::EnsureDirectDebitTypeInformation() {
  if (CPaymentTypeInformation* held = MutableDirectDebitTypeInformation())
    return *held;
  // None held, or one of another kind: a fresh one with the defaults takes its
  // place.
  const CPaymentTypeInformation fresh;
  // The block must keep a copy, since the local object ends with this function. The lookup is then
  // repeated to reach the stored copy, and it yields a non-null pointer only if the copy kept its
  // class.
  SetPaymentTypeInformation(&fresh);
  return *MutableDirectDebitTypeInformation();
}

void DirectDebitBlock::SetLocalInstrument(
    CPaymentTypeInformation::LocalInstrumentCode local_instrument) {
  EnsureDirectDebitTypeInformation().SetLocalInstrument(local_instrument);
}

// On a block without type information this also brings in the defaults, that is
// LocalInstrumentNone and OOFF, so the local instrument still has to be set for validation to
// pass.
void DirectDebitBlock::SetServiceLevel(ServiceLevelCode service_level) {
  EnsureDirectDebitTypeInformation().SetServiceLevel(service_level);
}

// The index must name an existing transaction of the direct debit class, as in Payment(); the
// assert is the only test of it.
const DirectDebitBlock::CDirectDebitTransactionInformation&
DirectDebitBlock::Transaction(unsigned int i) const {
  const CTransactionInformation* transaction =
      EPaymentData::CPaymentInformation::Transaction(i);
  assert(dynamic_cast<const CDirectDebitTransactionInformation*>(transaction) !=
         nullptr);
  return static_cast<const CDirectDebitTransactionInformation&>(*transaction);
}
