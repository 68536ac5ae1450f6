/*
 * Models the credit transfer kind of payment data: payment blocks that carry the debtor side
 * (party, account, agent and an optional ultimate debtor). The generic bases hold the blocks,
 * transactions and type information, and the accessors here narrow what the bases return to the
 * credit transfer classes. Validation runs from the top down: each GetValidationMessages lets its
 * base report first, then adds its own findings and hands a longer context path to the parts it
 * holds. The shortcut setters of a block write straight into the nested parts, so both routes read
 * and change the same state.
 */
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"

#include <cassert>

#include "model/checks.h"
#include "model/kind_support.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CopyOf;

namespace {

// Used twice: the constructor of a block sets it, and validation compares the current method with
// it.
constexpr char kPaymentMethod[] = "TRF";
constexpr char kEuro[] = "EUR";
// Serves both as the upper limit and as the exact length of a currency code, so a code passes only
// with three capitals.
constexpr size_t kMaxCurrencyLength = 3;

}  // namespace

// ECreditTransferData

ECreditTransferData::ECreditTransferData() = default;

ECreditTransferData::ECreditTransferData(const Chaine& prefix)
    : EPaymentData(prefix) {}

ECreditTransferData::ECreditTransferData(const ECreditTransferData& other) =
    default;

ECreditTransferData::~ECreditTransferData() = default;

// Adds no finding of its own at this level; the rules special to credit transfers sit in the block
// and the parts below it.
void ECreditTransferData::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  EPaymentData::GetValidationMessages(messages, context);
}

// The base returns a generic block, which is narrowed here. The index must name an existing block
// of the credit transfer kind: the assert stops on a null pointer or another class, but with
// NDEBUG defined nothing tests this and the static_cast simply relies on it.
const ECreditTransferData::CPaymentInformation& ECreditTransferData::Payment(
    unsigned int i) const {
  const EPaymentData::CPaymentInformation* payment = EPaymentData::Payment(i);
  assert(dynamic_cast<const CPaymentInformation*>(payment) != nullptr);
  return static_cast<const CPaymentInformation&>(*payment);
}

// ECreditTransferData::CPaymentInformation::CPaymentTypeInformation

using CreditTransferBlock = ECreditTransferData::CPaymentInformation;

CreditTransferBlock::CPaymentTypeInformation::CPaymentTypeInformation() =
    default;

CreditTransferBlock::CPaymentTypeInformation::CPaymentTypeInformation(
    const CPaymentTypeInformation& other) = default;

CreditTransferBlock::CPaymentTypeInformation::~CPaymentTypeInformation() =
    default;

// Copies through the copy constructor, so code that holds only a base pointer still gets an object
// of this class with its instruction priority. The caller owns the result.
CreditTransferBlock::CPaymentTypeInformation*
CreditTransferBlock::CPaymentTypeInformation::Clone() const {
  return new CPaymentTypeInformation(*this);
}

void CreditTransferBlock::CPaymentTypeInformation::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  EPaymentData::CPaymentInformation::CPaymentTypeInformation::
      GetValidationMessages(messages, context);
  // The priority is optional: an empty one passes, HIGH and NORM pass, and another text such as
  // "URGENT" is reported.
  if (!instruction_priority_.IsEmpty() && instruction_priority_ != "HIGH" &&
      instruction_priority_ != "NORM")
    Report(messages, "CT.PRIORITY.INVALID", context);
}

const Chaine&
CreditTransferBlock::CPaymentTypeInformation::InstructionPriority() const {
  return instruction_priority_;
}

void CreditTransferBlock::CPaymentTypeInformation::SetInstructionPriority(
    const Chaine& priority) {
  instruction_priority_ = priority;
}

// ECreditTransferData::CPaymentInformation::CDebtor

CreditTransferBlock::CDebtor::CDebtor() = default;

CreditTransferBlock::CDebtor::CDebtor(const CDebtor& other) = default;

CreditTransferBlock::CDebtor::~CDebtor() = default;

const Chaine& CreditTransferBlock::CDebtor::EmetteurCFONB() const {
  return emetteur_cfonb_;
}

void CreditTransferBlock::CDebtor::SetEmetteurCFONB(const Chaine& number) {
  emetteur_cfonb_ = number;
}

const Chaine& CreditTransferBlock::CDebtor::CompteTP() const {
  return compte_tp_;
}

void CreditTransferBlock::CDebtor::SetCompteTP(const Chaine& account) {
  compte_tp_ = account;
}

// ECreditTransferData::CPaymentInformation::CDebtorAccount

CreditTransferBlock::CDebtorAccount::CDebtorAccount() : currency_(kEuro) {}

CreditTransferBlock::CDebtorAccount::CDebtorAccount(
    const CDebtorAccount& other) = default;

CreditTransferBlock::CDebtorAccount::~CDebtorAccount() = default;

void CreditTransferBlock::CDebtorAccount::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  CAccount::GetValidationMessages(messages, context);
  // The two checks divide the bad values so that one currency gives at most one of these findings.
  // "EURO" has 4 characters and is only too long; "EU" and "eur" fit the limit but are not three
  // capitals and are only invalid. An empty currency passes both.
  orvsepa::model::CheckMaxLength(messages, currency_, kMaxCurrencyLength,
                                 "CT.DEBTOR_ACCOUNT.CURRENCY_TOO_LONG",
                                 context);
  orvsepa::model::CheckCapitalCode(
      messages, currency_, kMaxCurrencyLength, kMaxCurrencyLength,
      "CT.DEBTOR_ACCOUNT.CURRENCY_INVALID", context);
}

const Chaine& CreditTransferBlock::CDebtorAccount::Currency() const {
  return currency_;
}

void CreditTransferBlock::CDebtorAccount::SetCurrency(const Chaine& currency) {
  currency_ = currency;
}

// ECreditTransferData::CPaymentInformation

CreditTransferBlock::CPaymentInformation()
    : cfonb_operation_(CFONBOperation02) {
  // The generic block has no fixed method, so it is set here; without this a new block would
  // depend on the base's value when validation looks for CT.METHOD.NOT_TRF.
  SetPaymentMethod(kPaymentMethod);
}

// Written out because the ultimate debtor is held through an owning pointer and the new block
// needs a copy of its own. A member added to the class must be added to this list too, or copies
// and clones will silently carry its default value.
CreditTransferBlock::CPaymentInformation(const CPaymentInformation& other)
    : EPaymentData::CPaymentInformation(other),
      ultimate_debtor_(CopyOf(other.ultimate_debtor_.get())),
      debtor_(other.debtor_),
      debtor_account_(other.debtor_account_),
      debtor_agent_(other.debtor_agent_),
      cfonb_operation_(other.cfonb_operation_) {}

CreditTransferBlock::~CPaymentInformation() = default;

// Goes through the copy constructor above, so the clone shares no ultimate debtor with this block.
// The caller must delete it.
const CreditTransferBlock* CreditTransferBlock::Clone() const {
  return new CPaymentInformation(*this);
}

void CreditTransferBlock::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  using namespace orvsepa::model;
  EPaymentData::CPaymentInformation::GetValidationMessages(messages, context);
  // The method can be changed after construction through the setter inherited from the generic
  // block, so it is compared again here.
  if (PaymentMethod() != kPaymentMethod)
    Report(messages, "CT.METHOD.NOT_TRF", context);
  // Only the ultimate debtor is optional and skipped when null. The debtor, its account and its
  // agent are plain members, so they are checked even if nobody filled them in.
  if (ultimate_debtor_ != nullptr)
    ultimate_debtor_->GetValidationMessages(
        messages, context.CombinePath(kSegmentUltimateDebtor));
  debtor_.GetValidationMessages(messages, context.CombinePath(kSegmentDebtor));
  debtor_account_.GetValidationMessages(
      messages, context.CombinePath(kSegmentDebtorAccount));
  debtor_agent_.GetValidationMessages(messages,
                                      context.CombinePath(kSegmentDebtorAgent));
}

Chaine CreditTransferBlock::ContextName() const { return debtor_.Name(); }

const EPaymentData::CPaymentInformation::CUltimateDebtor*
CreditTransferBlock::UltimateDebtor() const {
  return ultimate_debtor_.get();
}

// The block keeps its own copy; the object passed in stays with the caller, who may change or
// delete it afterwards.
void CreditTransferBlock::SetUltimateDebtor(
    const CUltimateDebtor* ultimate_debtor) {
  ultimate_debtor_ = CopyOf(ultimate_debtor);
}

CreditTransferBlock::CDebtor& CreditTransferBlock::Debtor() { return debtor_; }

const CreditTransferBlock::CDebtor& CreditTransferBlock::Debtor() const {
  return debtor_;
}

const Chaine& CreditTransferBlock::DebtorName() const { return debtor_.Name(); }

void CreditTransferBlock::SetDebtorName(const Chaine& name) {
  debtor_.SetName(name);
}

const Chaine& CreditTransferBlock::EmetteurCFONB() const {
  return debtor_.EmetteurCFONB();
}

// The number is stored in the debtor, not in the block, so assigning a whole new debtor through
// Debtor() replaces it as well.
void CreditTransferBlock::SetEmetteurCFONB(const Chaine& number) {
  debtor_.SetEmetteurCFONB(number);
}

const Chaine& CreditTransferBlock::CompteTP() const {
  return debtor_.CompteTP();
}

void CreditTransferBlock::SetCompteTP(const Chaine& account) {
  debtor_.SetCompteTP(account);
}

CreditTransferBlock::CDebtorAccount& CreditTransferBlock::DebtorAccount() {
  return debtor_account_;
}

const CreditTransferBlock::CDebtorAccount& CreditTransferBlock::DebtorAccount()
    const {
  return debtor_account_;
}

const EIBAN& CreditTransferBlock::DebtorAccountIdentification() const {
  return debtor_account_.Identification();
}

void CreditTransferBlock::SetDebtorAccountIdentification(const EIBAN& iban) {
  debtor_account_.SetIdentification(iban);
}

EPaymentData::CPaymentInformation::CFinancialAgent&
CreditTransferBlock::DebtorAgent() {
  return debtor_agent_;
}

const EPaymentData::CPaymentInformation::CFinancialAgent&
CreditTransferBlock::DebtorAgent() const {
  return debtor_agent_;
}

const EBIC& CreditTransferBlock::DebtorAgentBIC() const {
  return debtor_agent_.FinancialInstitutionIdentification().BIC();
}

// The BIC lies two levels down, in the institution identification of the agent, next to the name
// that SetDebtorAgentName changes.
void CreditTransferBlock::SetDebtorAgentBIC(const EBIC& bic) {
  debtor_agent_.FinancialInstitutionIdentification().SetBIC(bic);
}

const Chaine& CreditTransferBlock::DebtorAgentName() const {
  return debtor_agent_.FinancialInstitutionIdentification().Name();
}

void CreditTransferBlock::SetDebtorAgentName(const Chaine& name) {
  debtor_agent_.FinancialInstitutionIdentification().SetName(name);
}

// Changes the IBAN and the BIC only: the currency of the account and the name of the agent stay as
// they were.
void CreditTransferBlock::SetDebtorAccount(const EIBAN& iban, const EBIC& bic) {
  SetDebtorAccountIdentification(iban);
  SetDebtorAgentBIC(bic);
}

// Null has two meanings here: the base holds no type information, or it holds an object of another
// class. In the second case the base's own accessor still returns it.
const CreditTransferBlock::CPaymentTypeInformation*
CreditTransferBlock::PaymentTypeInformation() const {
  return dynamic_cast<const CPaymentTypeInformation*>(
      EPaymentData::CPaymentInformation::PaymentTypeInformation());
}

CreditTransferBlock::CPaymentTypeInformation*
CreditTransferBlock::MutableCreditTransferTypeInformation() {
  return dynamic_cast<CPaymentTypeInformation*>(
      MutablePaymentTypeInformation());
}

// Gives the setters below an object to write to. If type information of another class was held, it
// is replaced as a whole and its values are not carried over.
CreditTransferBlock::CPaymentTypeInformation&
CreditTransferBlock::EnsureCreditTransferTypeInformation() {
  if (CPaymentTypeInformation* held = MutableCreditTransferTypeInformation())
    return *held;
  // None held, or one of another kind: a fresh one (service level SEPA) takes
  // its place.
  const CPaymentTypeInformation fresh;
  // The argument is a local object, so the block has to keep a copy. The lookup that follows
  // fetches that stored copy, since a reference to the local would dangle after the return. It
  // also relies on the copy keeping its class: otherwise the dynamic_cast would yield null.
  SetPaymentTypeInformation(&fresh);
  return *MutableCreditTransferTypeInformation();
}

void CreditTransferBlock::SetServiceLevel(ServiceLevelCode service_level) {
  EnsureCreditTransferTypeInformation().SetServiceLevel(service_level);
}

void CreditTransferBlock::SetCategoryPurpose(const Chaine& category_purpose) {
  EnsureCreditTransferTypeInformation().SetCategoryPurpose(category_purpose);
}

// Returns by value because there may be no object to refer to. Reading creates nothing: without
// credit transfer type information the result is an empty text.
Chaine CreditTransferBlock::CategoryPurpose() const {
  const CPaymentTypeInformation* information = PaymentTypeInformation();
  return information != nullptr ? information->CategoryPurpose() : Chaine();
}

CreditTransferBlock::CFONBOperationCode CreditTransferBlock::CFONBOperation()
    const {
  return cfonb_operation_;
}

void CreditTransferBlock::SetCFONBOperation(CFONBOperationCode code) {
  cfonb_operation_ = code;
}

// Works like Payment(): the index must name an existing transaction of the credit transfer class,
// which only the assert verifies.
const CreditTransferBlock::CCreditTransferTransactionInformation&
CreditTransferBlock::Transaction(unsigned int i) const {
  const CTransactionInformation* transaction =
      EPaymentData::CPaymentInformation::Transaction(i);
  assert(dynamic_cast<const CCreditTransferTransactionInformation*>(
             transaction) != nullptr);
  return static_cast<const CCreditTransferTransactionInformation&>(
      *transaction);
}
