// The export rules of ECreditTransferSerializerSEPA.
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "serializers/sepa/sepa_checks.h"

namespace {

using orvsepa::sepa::EMessages;
using EPayment = ECreditTransferData::CPaymentInformation;
using ETransfer = EPayment::CCreditTransferTransactionInformation;

// Checks the creditor side and the remittance texts of one transfer. Findings go only into
// messages: the results of CheckParty are dropped on purpose, so a refused party does not keep the
// later checks from running.
void CheckTransfer(const ETransfer& transfer, EMessages& messages,
                   EMessages::QualityLevel level, const Chaine& context) {
  orvsepa::sepa::CheckAgentBIC(transfer.CreditorAgentBIC(),
                               orvsepa::sepa::AgentOf::kCreditor, messages,
                               context);
  static_cast<void>(orvsepa::sepa::CheckParty(
      transfer.Creditor(), messages, level,
      context.CombinePath(orvsepa::sepa::kCreditorSegment)));
  // The ultimate creditor is optional: null means that the transfer has none, and then there is no
  // party to check.
  if (const auto* ultimate = transfer.UltimateCreditor()) {
    static_cast<void>(orvsepa::sepa::CheckParty(
        *ultimate, messages, level,
        context.CombinePath(orvsepa::sepa::kUltimateCreditorSegment)));
  }
  orvsepa::sepa::CheckRemittanceTexts(transfer, messages, context);
}

// Runs the rules on the block's identification and debtor side, then those on its transfers.
// Nothing is returned, because CanExport judges the collection as a whole.
void CheckPayment(const EPayment& payment, EMessages& messages,
                  EMessages::QualityLevel level, const Chaine& context) {
  orvsepa::sepa::CheckPaymentInformationIdentification(payment, messages,
                                                       context);
  orvsepa::sepa::CheckAgentBIC(payment.DebtorAgentBIC(),
                               orvsepa::sepa::AgentOf::kDebtor, messages,
                               context);
  static_cast<void>(orvsepa::sepa::CheckParty(
      payment.Debtor(), messages, level,
      context.CombinePath(orvsepa::sepa::kDebtorSegment)));
  if (const auto* ultimate = payment.UltimateDebtor()) {
    static_cast<void>(orvsepa::sepa::CheckParty(
        *ultimate, messages, level,
        context.CombinePath(orvsepa::sepa::kUltimateDebtorSegment)));
  }
  // Each transfer gets its own context, made from the block's context, the creditor name and the
  // index counted from 0. A block without transfers adds nothing here.
  for (unsigned int i = 0; i < payment.TransactionCount(); ++i) {
    const ETransfer& transfer = payment.Transaction(i);
    CheckTransfer(
        transfer, messages, level,
        orvsepa::sepa::TransactionContext(context, transfer.CreditorName(), i));
  }
}

}  // namespace

bool ECreditTransferSerializerSEPA::CanExport(
    const ECreditTransferData& data, EMessages& messages,
    EMessages::QualityLevel level) const {
  // Every rule runs whatever the base check found: the final level test over
  // the whole collection decides.
  static_cast<void>(
      ECreditTransferSerializer::CanExport(data, messages, level));
  orvsepa::sepa::CheckMessageIdentification(data, messages, Context());
  static_cast<void>(orvsepa::sepa::CheckParty(
      data.InitiatingParty(), messages, level,
      Context().CombinePath(orvsepa::sepa::kInitiatingPartySegment)));
  // BlockContext receives the number of blocks as well as the index: with two blocks the calls
  // pass 2 and 0, then 2 and 1.
  for (unsigned int i = 0; i < data.PaymentsCount(); ++i) {
    CheckPayment(
        data.Payment(i), messages, level,
        orvsepa::sepa::BlockContext(Context(), data.PaymentsCount(), i));
  }
  // The level matters here once more, after the block and transfer rules have added their
  // messages, so a finding in the last transfer counts as much as one in the header.
  return orvsepa::sepa::PassesLevel(messages, level);
}
