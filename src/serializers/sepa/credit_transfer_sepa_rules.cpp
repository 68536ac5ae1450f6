// The export rules of ECreditTransferSerializerSEPA.
#include "model/kind_of.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "serializers/sepa/sepa_address_checks.h"
#include "serializers/sepa/sepa_checks.h"
#include "serializers/sepa/sepa_schema_rules.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::ContextPath;
using orvsepa::validation::Finding;
using orvsepa::validation::Report;

namespace {

using orvsepa::sepa::AddressRules;
using orvsepa::sepa::EMessages;
using EPayment = ECreditTransferData::CPaymentInformation;
using ETransfer = EPayment::CCreditTransferTransactionInformation;
using EInstructedAmount = EPaymentData::CPaymentInformation::
    CTransactionInformation::CInstructedAmount;

// The addresses of the parties of a transfer, at the requested date of its
// block.
void CheckTransferAddresses(const ETransfer& transfer,
                            const AddressRules& rules, const BDate& date,
                            EMessages& messages, const ContextPath& context) {
  // A UETR is a loss to report only where the message cannot hold it: with the 2019 form a filled
  // UETR passes without a finding, with the 2009 form it gives SEPA.UETR_DROPPED, and an empty one
  // gives nothing in either.
  if (!rules.carries_2019_elements && !transfer.UETR().IsEmpty())
    Report(messages, "SEPA.UETR_DROPPED", context);
  // The creditor goes in together with its agent; the ultimate parties have no agent and pass
  // nullptr in its place. Their own pointer may be null in these calls, whereas CheckPartyAddress
  // below takes a reference and needs the test first.
  orvsepa::sepa::CheckLeiNotSent(&transfer.Creditor(),
                                 &transfer.CreditorAgent(), rules, messages,
                                 context);
  orvsepa::sepa::CheckLeiNotSent(transfer.UltimateDebtor(), nullptr, rules,
                                 messages, context);
  orvsepa::sepa::CheckLeiNotSent(transfer.UltimateCreditor(), nullptr, rules,
                                 messages, context);
  if (const auto* ultimate = transfer.UltimateDebtor())
    orvsepa::sepa::CheckPartyAddress(
        *ultimate, rules, date, messages,
        ContextPath(context, orvsepa::sepa::kUltimateDebtorSegment));
  orvsepa::sepa::CheckPartyAddress(
      transfer.Creditor(), rules, date, messages,
      ContextPath(context, orvsepa::sepa::kCreditorSegment));
  if (const auto* ultimate = transfer.UltimateCreditor())
    orvsepa::sepa::CheckPartyAddress(
        *ultimate, rules, date, messages,
        ContextPath(context, orvsepa::sepa::kUltimateCreditorSegment));
}

// The block's debtor needs an address when one of its transfers goes between
// the EEA and a SEPA country outside it.
bool NeedsDebtorAddress(const EPayment& payment) {
  // The debtor side belongs to the block, so its country is worked out once and compared with the
  // creditor country of each transfer in turn.
  const Chaine debtor_country = orvsepa::sepa::BankCountry(
      payment.DebtorAgentBIC(), payment.DebtorAccountIdentification());
  // One matching transfer settles the answer for the block and ends the loop. With three transfers
  // of which the second needs the address, the third is not looked at; a block without transfers
  // yields false.
  for (unsigned int i = 0; i < payment.TransactionCount(); ++i) {
    const ETransfer& transfer = payment.Transaction(i);
    if (orvsepa::sepa::NeedsDebtorAddress(
            debtor_country, orvsepa::sepa::BankCountry(
                                transfer.CreditorAgentBIC(),
                                transfer.CreditorAccountIdentification())))
      return true;
  }
  return false;
}

// Works on what the block itself holds: the debtor, its agent and the ultimate debtor. The parties
// of the transfers are left to CheckTransferAddresses, which gets the same requested date, so
// block and transfers are judged by the same day.
void CheckPaymentAddresses(const EPayment& payment, const AddressRules& rules,
                           EMessages& messages, const ContextPath& context) {
  const ContextPath debtor(context, orvsepa::sepa::kDebtorSegment);
  orvsepa::sepa::CheckLeiNotSent(&payment.Debtor(), &payment.DebtorAgent(),
                                 rules, messages, context);
  orvsepa::sepa::CheckLeiNotSent(payment.UltimateDebtor(), nullptr, rules,
                                 messages, context);
  orvsepa::sepa::CheckPartyAddress(payment.Debtor(), rules,
                                   payment.RequestedDate(), messages, debtor);
  // Asked once for the block, so a missing debtor address is checked once however many transfers
  // need it. The unqualified name means the block function above, not the comparison of two
  // countries in orvsepa::sepa.
  if (NeedsDebtorAddress(payment))
    orvsepa::sepa::CheckDebtorAddressPresent(payment.Debtor(), messages,
                                             debtor);
  if (const auto* ultimate = payment.UltimateDebtor())
    orvsepa::sepa::CheckPartyAddress(
        *ultimate, rules, payment.RequestedDate(), messages,
        ContextPath(context, orvsepa::sepa::kUltimateDebtorSegment));
}

// Checks the content of one transfer that depends on neither the address rules nor the date; the
// rest is in CheckTransferAddresses. Findings go into messages, and an early one does not stop the
// later checks.
void CheckTransfer(const ETransfer& transfer, EMessages& messages,
                   EMessages::QualityLevel level, const ContextPath& context) {
  orvsepa::sepa::CheckAgentBIC(transfer.CreditorAgentBIC(),
                               orvsepa::sepa::AgentOf::kCreditor, messages,
                               context);
  // Only an instructed amount has an XML form.
  if (transfer.Amount().Value() &&
      !orvsepa::model::KindOf<EInstructedAmount>(transfer.Amount().Value()))
    Report(messages, "SEPA.CT.AMOUNT.UNSUPPORTED_KIND", context);
  if (const auto* ultimate = transfer.UltimateDebtor()) {
    // The result is not needed, here and below: the verdict is taken once, by PassesLevel at the
    // end of CanExport, from the findings collected.
    static_cast<void>(orvsepa::sepa::CheckParty(
        *ultimate, messages, level,
        ContextPath(context, orvsepa::sepa::kUltimateDebtorSegment)));
  }
  static_cast<void>(orvsepa::sepa::CheckParty(
      transfer.Creditor(), messages, level,
      ContextPath(context, orvsepa::sepa::kCreditorSegment)));
  if (const auto* ultimate = transfer.UltimateCreditor()) {
    static_cast<void>(orvsepa::sepa::CheckParty(
        *ultimate, messages, level,
        ContextPath(context, orvsepa::sepa::kUltimateCreditorSegment)));
  }
  orvsepa::sepa::CheckRemittanceTexts(transfer, messages, context);
  orvsepa::sepa::CheckWrittenTransaction(transfer, messages, context);
}

// Runs the block's own checks first and those of its transfers after them. The level is handed on
// to the party checks and does not filter the other findings here.
void CheckPayment(const EPayment& payment, const AddressRules& rules,
                  EMessages& messages, EMessages::QualityLevel level,
                  const ContextPath& context) {
  orvsepa::sepa::CheckPaymentInformationIdentification(payment, messages,
                                                       context);
  orvsepa::sepa::CheckWrittenBlockHead(payment, messages, context);
  orvsepa::sepa::CheckAgentBIC(payment.DebtorAgentBIC(),
                               orvsepa::sepa::AgentOf::kDebtor, messages,
                               context);
  static_cast<void>(orvsepa::sepa::CheckParty(
      payment.Debtor(), messages, level,
      ContextPath(context, orvsepa::sepa::kDebtorSegment)));
  if (const auto* ultimate = payment.UltimateDebtor()) {
    static_cast<void>(orvsepa::sepa::CheckParty(
        *ultimate, messages, level,
        ContextPath(context, orvsepa::sepa::kUltimateDebtorSegment)));
  }
  CheckPaymentAddresses(payment, rules, messages, context);
  for (unsigned int i = 0; i < payment.TransactionCount(); ++i) {
    const ETransfer& transfer = payment.Transaction(i);
    // Built once per transfer from the creditor's name and the index and shared by both checks, so
    // that their findings point at the same transfer.
    const ContextPath transfer_context =
        orvsepa::sepa::TransactionContext(context, transfer.CreditorName(), i);
    CheckTransfer(transfer, messages, level, transfer_context);
    // The date comes from the block, because a transfer is executed on the requested date of its
    // block.
    CheckTransferAddresses(transfer, rules, payment.RequestedDate(), messages,
                           transfer_context);
  }
}

}  // namespace

bool ECreditTransferSerializerSEPA::CanExport(
    const ECreditTransferData& data, EMessages& messages,
    EMessages::QualityLevel level) const {
  // The object must keep its name: an unnamed one would be destroyed at the end of this statement,
  // before any rule has run.
  const orvsepa::validation::LanguageScope language;
  // Every rule runs whatever the base check found: the final level test over
  // the whole collection decides.
  static_cast<void>(
      ECreditTransferSerializer::CanExport(data, messages, level));
  const ContextPath root(Context());
  orvsepa::sepa::CheckDocumentHead(data, messages, level, root);
  // Fixed once per call, so one document is judged by one set of rules. The version may stem from
  // the constructor or from the last Import, so the same data can gain or lose a finding such as
  // SEPA.UETR_DROPPED after a file of the other version has been read.
  const AddressRules rules =
      orvsepa::sepa::CurrentAddressRules(Version() == MessageVersion2019);
  for (unsigned int i = 0; i < data.PaymentsCount(); ++i) {
    CheckPayment(data.Payment(i), rules, messages, level,
                 orvsepa::sepa::BlockContext(root, data.PaymentsCount(), i));
  }
  // A document without blocks gets here with just the findings of the base and head checks.
  return orvsepa::sepa::PassesLevel(messages, level);
}
