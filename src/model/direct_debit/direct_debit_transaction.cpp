/*
 * Holds one direct debit: its amount, the debtor with account and bank, the mandate and the
 * optional ultimate parties. Amount, account, bank and debtor are plain members and so exist from
 * the start, while the mandate's transaction and the ultimate parties are created when first set.
 * The short accessors reach through these nodes, so that a caller can set an IBAN, a BIC or a
 * mandate without building the nodes. Validation visits the same nodes, each under its own path
 * segment, after the checks shared by all transactions.
 */
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"

#include "model/kind_support.h"
#include "model/node_checks.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"

using orvsepa::model::CopyOf;
using Debit =
    EDirectDebitData::CPaymentInformation::CDirectDebitTransactionInformation;

// Groups the two ultimate parties behind a single pointer, so a debit with neither carries just
// that pointer. Either member may be null, even when the group itself exists.
struct Debit::CUltimateParties {
  CUltimateParties() = default;
  // Written out because unique_ptr members cannot be copied; each party is duplicated, so no two
  // debits own the same one.
  CUltimateParties(const CUltimateParties& other)
      : creditor(CopyOf(other.creditor.get())),
        debtor(CopyOf(other.debtor.get())) {}

  std::unique_ptr<CUltimateCreditor> creditor;
  std::unique_ptr<CUltimateDebtor> debtor;
};

Debit::CDirectDebitTransactionInformation() = default;

// The base part is copied first, then each node. The group of ultimate parties is tested for null
// before it is dereferenced, and a debit without one yields a copy without one. New members must
// be listed here as well, or Clone will lose them.
Debit::CDirectDebitTransactionInformation(
    const CDirectDebitTransactionInformation& other)
    : CTransactionInformation(other),
      instructed_amount_(other.instructed_amount_),
      direct_debit_transaction_(CopyOf(other.direct_debit_transaction_.get())),
      ultimate_parties_(
          other.ultimate_parties_ != nullptr
              ? std::make_unique<CUltimateParties>(*other.ultimate_parties_)
              : nullptr),
      debtor_account_(other.debtor_account_),
      debtor_agent_(other.debtor_agent_),
      debtor_(other.debtor_) {}

// Defined here rather than in the header because deleting the group of ultimate parties needs its
// complete type, which this file alone defines.
Debit::~CDirectDebitTransactionInformation() = default;

void Debit::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckDebit(*this, messages,
                             orvsepa::model::ContextPath(context));
}

// The parties, agent, account, amount and direct debit transaction of a debit
// are held as their exact classes; none of its parties requires an
// identification.
void orvsepa::model::CheckDebit(const Debit& debit, EMessages& messages,
                                const ContextPath& context) {
  // The checks run in this order, so moving a call changes the order in which findings are
  // reported.
  CheckTransactionBase(debit, messages, context);
  if (const auto* ultimate = debit.UltimateCreditor())
    CheckIdentifiedParty(*ultimate, false, messages,
                         ContextPath(context, kSegmentUltimateCreditor));
  if (const auto* ultimate = debit.UltimateDebtor())
    CheckIdentifiedParty(*ultimate, false, messages,
                         ContextPath(context, kSegmentUltimateDebtor));
  // An absent transaction produces no finding here; the account, agent, debtor and amount below
  // are always present and are therefore checked without a test.
  if (const auto* transaction = debit.DirectDebitTransaction())
    CheckDirectDebitTransaction(*transaction, messages,
                                ContextPath(context, "Mandat"));
  CheckAccount(debit.DebtorAccount(), messages,
               ContextPath(context, kSegmentDebtorAccount));
  CheckAgent(debit.DebtorAgent(), messages,
             ContextPath(context, kSegmentDebtorAgent));
  CheckIdentifiedParty(debit.Debtor(), false, messages,
                       ContextPath(context, kSegmentDebtor));
  CheckInstructedAmount(debit.InstructedAmount(), messages,
                        ContextPath(context, "Montant"));
}

// Left to the amount itself; a document's control sum adds up the sums of its payments.
ECurrency Debit::ControlSum() const { return instructed_amount_.ControlSum(); }

// Lets code that knows just the base class copy a debit without cutting it down to that base. The
// object comes from new and the caller must take ownership of it.
const EPaymentData::CPaymentInformation::CTransactionInformation* Debit::Clone()
    const {
  return new CDirectDebitTransactionInformation(*this);
}

Chaine Debit::ContextName() const { return debtor_.Name(); }

// Gives access to the stored amount itself, so changes made through the reference take effect in
// this debit at once.
Debit::CInstructedAmount& Debit::InstructedAmount() {
  return instructed_amount_;
}

const Debit::CInstructedAmount& Debit::InstructedAmount() const {
  return instructed_amount_;
}

ECurrency Debit::InstructedAmountValue() const {
  return instructed_amount_.Value();
}

Chaine Debit::InstructedAmountCurrency() const {
  return instructed_amount_.CurrencyCode();
}

// Replaces value and currency together, so the earlier currency never stays beside a new value.
void Debit::SetInstructedAmount(const ECurrency& value,
                                const Chaine& currency) {
  instructed_amount_.SetValue(value);
  instructed_amount_.SetCurrencyCode(currency);
}

const Debit::CDirectDebitTransaction* Debit::DirectDebitTransaction() const {
  return direct_debit_transaction_.get();
}

void Debit::SetDirectDebitTransaction(
    const CDirectDebitTransaction* transaction) {
  // The argument is copied before the old transaction is released, so the one already held may be
  // passed in.
  direct_debit_transaction_ = CopyOf(transaction);
}

void Debit::SetMandate(const Chaine& identification,
                       const BDate& date_of_signature) {
  // The new transaction is finished before it replaces the old one. The arguments may thus refer
  // to texts of the held mandate, and if building it throws, the old mandate stays. Amendment data
  // of the previous mandate does not carry over.
  auto transaction = std::make_unique<CDirectDebitTransaction>();
  transaction->SetMandate(identification, date_of_signature);
  direct_debit_transaction_ = std::move(transaction);
}

// Gives a default Chaine in two cases: when there is no transaction, and when the transaction has
// no mandate. The second is settled by the transaction's own accessor.
Chaine Debit::MandateIdentification() const {
  return direct_debit_transaction_ != nullptr
             ? direct_debit_transaction_->MandateIdentification()
             : Chaine();
}

BDate Debit::MandateDateOfSignature() const {
  return direct_debit_transaction_ != nullptr
             ? direct_debit_transaction_->MandateDateOfSignature()
             : BDate();
}

// Null both when no group exists and when the group holds just the other party, so callers need a
// single test.
const EDirectDebitData::CPaymentInformation::CUltimateCreditor*
Debit::UltimateCreditor() const {
  return ultimate_parties_ != nullptr ? ultimate_parties_->creditor.get()
                                      : nullptr;
}

void Debit::SetUltimateCreditor(const CUltimateCreditor* ultimate_creditor) {
  // Clearing a party that was never set creates no group. With a group present, null must still go
  // through, so that it replaces the creditor held there; the debtor beside it is untouched.
  if (ultimate_parties_ != nullptr || ultimate_creditor != nullptr) {
    MutableUltimateParties().creditor = CopyOf(ultimate_creditor);
  }
}

const EPaymentData::CPaymentInformation::CUltimateDebtor*
Debit::UltimateDebtor() const {
  return ultimate_parties_ != nullptr ? ultimate_parties_->debtor.get()
                                      : nullptr;
}

void Debit::SetUltimateDebtor(const CUltimateDebtor* ultimate_debtor) {
  // Same rule as for the creditor: null on a debit without a group does nothing.
  if (ultimate_parties_ != nullptr || ultimate_debtor != nullptr) {
    MutableUltimateParties().debtor = CopyOf(ultimate_debtor);
  }
}

// Creates the group on first use. The setters call it after deciding that there is something to
// store or to replace.
Debit::CUltimateParties& Debit::MutableUltimateParties() {
  if (ultimate_parties_ == nullptr) {
    ultimate_parties_ = std::make_unique<CUltimateParties>();
  }
  return *ultimate_parties_;
}

EDirectDebitData::CPaymentInformation::CDebtorAccount& Debit::DebtorAccount() {
  return debtor_account_;
}

const EDirectDebitData::CPaymentInformation::CDebtorAccount&
Debit::DebtorAccount() const {
  return debtor_account_;
}

const EIBAN& Debit::DebtorAccountIdentification() const {
  return debtor_account_.Identification();
}

void Debit::SetDebtorAccountIdentification(const EIBAN& iban) {
  debtor_account_.SetIdentification(iban);
}

// Sets the IBAN on the account and the BIC on the agent, which are separate nodes. A bank name set
// earlier stays, so switching to another bank calls for the overload with a name.
void Debit::SetDebtorAccount(const EIBAN& iban, const EBIC& bic) {
  SetDebtorAccountIdentification(iban);
  SetDebtorAgentBIC(bic);
}

void Debit::SetDebtorAccount(const EIBAN& iban, const EBIC& bic,
                             const Chaine& bank_name) {
  SetDebtorAccount(iban, bic);
  SetDebtorAgentName(bank_name);
}

EPaymentData::CPaymentInformation::CFinancialAgent& Debit::DebtorAgent() {
  return debtor_agent_;
}

const EPaymentData::CPaymentInformation::CFinancialAgent& Debit::DebtorAgent()
    const {
  return debtor_agent_;
}

const EBIC& Debit::DebtorAgentBIC() const {
  return debtor_agent_.FinancialInstitutionIdentification().BIC();
}

// Goes through the agent's institution identification, so the name and LEI stored beside the BIC
// are kept.
void Debit::SetDebtorAgentBIC(const EBIC& bic) {
  debtor_agent_.FinancialInstitutionIdentification().SetBIC(bic);
}

const Chaine& Debit::DebtorAgentName() const {
  return debtor_agent_.FinancialInstitutionIdentification().Name();
}

void Debit::SetDebtorAgentName(const Chaine& name) {
  debtor_agent_.FinancialInstitutionIdentification().SetName(name);
}

EPaymentData::CPaymentInformation::CDebtor& Debit::Debtor() { return debtor_; }

const EPaymentData::CPaymentInformation::CDebtor& Debit::Debtor() const {
  return debtor_;
}

const Chaine& Debit::DebtorName() const { return debtor_.Name(); }

void Debit::SetDebtorName(const Chaine& name) { debtor_.SetName(name); }
