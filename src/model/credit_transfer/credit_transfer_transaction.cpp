#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"

#include <typeinfo>

#include "model/iso_identifiers.h"
#include "model/kind_support.h"
#include "model/node_checks.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CopyOf;
using Transfer = ECreditTransferData::CPaymentInformation::
    CCreditTransferTransactionInformation;

// CAmount

Transfer::CAmount::CAmount() = default;

Transfer::CAmount::CAmount(const CAmount& other)
    : IBankingData(other),
      value_(other.value_ != nullptr ? other.value_->Clone() : nullptr) {}

Transfer::CAmount::~CAmount() = default;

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
    Report(messages, "TX.AMOUNT.VALUE_MISSING", context);
    return;
  }
  const ContextPath value_context(context, "Valeur");
  if (typeid(*value) == typeid(Transfer::CInstructedAmount))
    CheckInstructedAmount(
        static_cast<const Transfer::CInstructedAmount&>(*value), messages,
        value_context);
  else
    value->GetValidationMessages(messages, value_context.Text());
}

const Transfer::CAmountValue* Transfer::CAmount::Value() const {
  return value_.get();
}

void Transfer::CAmount::SetValue(const CAmountValue* value) {
  value_.reset(value != nullptr ? value->Clone() : nullptr);
}

void Transfer::CAmount::SetInstructedAmount(const ECurrency& value,
                                            const Chaine& currency) {
  auto amount = std::make_unique<CInstructedAmount>();
  amount->SetCurrencyCode(currency);
  amount->SetValue(value);
  value_ = std::move(amount);
}

ECurrency Transfer::CAmount::InstructedAmountValue() const {
  const auto* amount = dynamic_cast<const CInstructedAmount*>(value_.get());
  return amount != nullptr ? amount->Value() : ECurrency();
}

Chaine Transfer::CAmount::InstructedAmountCurrency() const {
  const auto* amount = dynamic_cast<const CInstructedAmount*>(value_.get());
  return amount != nullptr ? amount->CurrencyCode() : Chaine();
}

// CCreditor and CUltimateCreditor

Transfer::CCreditor::CCreditor() : CIdentifiedParty(false) {}

Transfer::CCreditor::CCreditor(const CCreditor& other) = default;

Transfer::CCreditor::~CCreditor() = default;

const EPaymentData::COrganisationIdentification*
Transfer::CCreditor::Identification() const {
  return dynamic_cast<const COrganisationIdentification*>(
      CIdentifiedParty::Identification());
}

void Transfer::CCreditor::SetIdentification(
    const COrganisationIdentification* identification) {
  CIdentifiedParty::SetIdentification(identification);
}

Transfer::CUltimateCreditor::CUltimateCreditor() = default;

Transfer::CUltimateCreditor::CUltimateCreditor(const CUltimateCreditor& other) =
    default;

Transfer::CUltimateCreditor::~CUltimateCreditor() = default;

// CCreditTransferTransactionInformation

Transfer::CCreditTransferTransactionInformation() = default;

Transfer::CCreditTransferTransactionInformation(
    const CCreditTransferTransactionInformation& other)
    : CTransactionInformation(other),
      ultimate_debtor_(CopyOf(other.ultimate_debtor_.get())),
      creditor_agent_(other.creditor_agent_),
      creditor_(other.creditor_),
      creditor_account_(other.creditor_account_),
      ultimate_creditor_(CopyOf(other.ultimate_creditor_.get())),
      amount_(other.amount_),
      uetr_(other.uetr_) {}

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
  const Chaine& uetr = transfer.UETR();
  if (!uetr.IsEmpty() && !IsUuidVersion4(uetr.View()))
    Report(messages, "CT.UETR.INVALID", context);
}

const Chaine& Transfer::UETR() const { return uetr_; }

void Transfer::SetUETR(const Chaine& uetr) { uetr_ = uetr; }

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
  return ultimate_debtor_.get();
}

void Transfer::SetUltimateDebtor(const CUltimateDebtor* ultimate_debtor) {
  ultimate_debtor_ = CopyOf(ultimate_debtor);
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

void Transfer::SetCreditorAccount(const EIBAN& iban, const EBIC& bic) {
  SetCreditorAccountIdentification(iban);
  SetCreditorAgentBIC(bic);
}

void Transfer::SetCreditorAccount(const EIBAN& iban, const EBIC& bic,
                                  const Chaine& bank_name) {
  SetCreditorAccount(iban, bic);
  SetCreditorAgentName(bank_name);
}

const Transfer::CUltimateCreditor* Transfer::UltimateCreditor() const {
  return ultimate_creditor_.get();
}

void Transfer::SetUltimateCreditor(const CUltimateCreditor* ultimate_creditor) {
  ultimate_creditor_ = CopyOf(ultimate_creditor);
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
