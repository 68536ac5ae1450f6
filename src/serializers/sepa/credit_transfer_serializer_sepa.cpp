/*
 * Turns a credit transfer document into a pain.001 XML message in the 2009 or the 2019 form.
 * Export picks the form from version_ and hands it down through WritePayment to WriteTransfer, so
 * that blocks and transfers are written for one message version. Each writer fills an element its
 * caller has created and adds the children in the order the schema demands. Export runs none of
 * the export rules itself, so CanExport has to be asked before it. The constructor takes the first
 * version from a process setting, and Import may replace it.
 */
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"

#include "model/iso_identifiers.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "serializers/sepa/message_version.h"
#include "serializers/sepa/sepa_blocks.h"

namespace {

using orvsepa::sepa::Child;
using orvsepa::sepa::MessageForm;
using orvsepa::sepa::NewChild;
using orvsepa::sepa::WriteValue;
using EPayment = ECreditTransferData::CPaymentInformation;
using ETransfer = EPayment::CCreditTransferTransactionInformation;
using EInstructedAmount = EPaymentData::CPaymentInformation::
    CTransactionInformation::CInstructedAmount;

// InstrPrty, SvcLvl and CtgyPurp form a sequence in the schema, so the three tests must stay in
// this order. The priority is a plain value, while the other two wrap their code in a Cd element.
void WritePaymentType(const EPayment::CPaymentTypeInformation& type,
                      EXMLGenElement& element) {
  if (!type.InstructionPriority().IsEmpty())
    WriteValue(element, "InstrPrty", type.InstructionPriority());
  // A null text means that the service level has no code; Child is then not called, so no empty
  // SvcLvl appears.
  if (const char* code = orvsepa::sepa::ServiceLevelText(type.ServiceLevel()))
    WriteValue(Child(element, "SvcLvl"), "Cd", code);
  if (!type.CategoryPurpose().IsEmpty())
    WriteValue(Child(element, "CtgyPurp"), "Cd", type.CategoryPurpose());
}

// Amt under element. Only an instructed amount has an XML form: for another
// kind, or none, the element is left out rather than written empty (the
// export check refuses such a transfer).
void WriteAmount(const ETransfer::CAmount& amount, EXMLGenElement& element) {
  const auto* instructed = orvsepa::sepa::As<EInstructedAmount>(amount.Value());
  if (instructed)
    orvsepa::sepa::WriteInstructedAmount(*instructed, Child(element, "Amt"));
}

// The UETR written for a transfer: its own, else a new one when asked.
Chaine UetrOf(const ETransfer& transfer, bool generate_uetr) {
  // A UETR held by the transfer wins even when generation is on. Without one, and with generation
  // off, the result is empty.
  if (!transfer.UETR().IsEmpty() || !generate_uetr) return transfer.UETR();
  // Made anew at each call and not stored in the transfer, which is const: exporting the same data
  // twice gives such a transfer two different UETRs.
  return Chaine(orvsepa::model::NewUuidVersion4());
}

void WriteTransfer(const ETransfer& transfer, const MessageForm& form,
                   bool generate_uetr, EXMLGenElement& element) {
  // A form without UETR gets an empty text and UetrOf is not called, so no identifier is generated
  // that the message could not carry.
  orvsepa::sepa::WritePaymentIdentification(
      transfer, form, form.uetr ? UetrOf(transfer, generate_uetr) : Chaine(),
      element);
  // From here on the children follow the schema: amount, ultimate debtor, creditor agent,
  // creditor, creditor account, ultimate creditor, then the details. Moving a call would make the
  // message invalid even with complete content.
  WriteAmount(transfer.Amount(), element);
  if (const auto* ultimate = transfer.UltimateDebtor())
    orvsepa::sepa::WriteParty(*ultimate, form, Child(element, "UltmtDbtr"));
  // The creditor agent is optional in the schema: without BIC it is left out
  // rather than written with an empty BIC, which the schema refuses.
  if (orvsepa::sepa::HasBIC(transfer.CreditorAgent()))
    orvsepa::sepa::WriteAgent(transfer.CreditorAgent(), form,
                              Child(element, "CdtrAgt"));
  orvsepa::sepa::WriteParty(transfer.Creditor(), form, Child(element, "Cdtr"));
  orvsepa::sepa::WriteAccount(transfer.CreditorAccount(),
                              Child(element, "CdtrAcct"));
  if (const auto* ultimate = transfer.UltimateCreditor())
    orvsepa::sepa::WriteParty(*ultimate, form, Child(element, "UltmtCdtr"));
  orvsepa::sepa::WriteTransactionDetails(transfer, element);
}

// The head, payment type, execution date and debtor side come before the transfers, again because
// the schema fixes the sequence.
void WritePayment(const EPayment& payment, const MessageForm& form,
                  bool generate_uetr, orvsepa::sepa::SizeHint& hint,
                  EXMLGenElement& element) {
  orvsepa::sepa::WritePaymentHead(payment, element);
  if (const EPayment::CPaymentTypeInformation* type =
          payment.PaymentTypeInformation())
    WritePaymentType(*type, Child(element, "PmtTpInf"));
  orvsepa::sepa::WriteExecutionDate(payment.RequestedDate(), form, element);
  orvsepa::sepa::WriteParty(payment.Debtor(), form, Child(element, "Dbtr"));
  // Kept in a reference because Ccy goes into the same element, after the content that
  // WriteAccount puts there.
  EXMLGenElement& account = Child(element, "DbtrAcct");
  orvsepa::sepa::WriteAccount(payment.DebtorAccount(), account);
  if (!payment.DebtorAccount().Currency().IsEmpty())
    WriteValue(account, "Ccy", payment.DebtorAccount().Currency());
  // The debtor agent is required: without BIC it is written "NOTPROVIDED".
  orvsepa::sepa::WriteAgent(payment.DebtorAgent(), form,
                            Child(element, "DbtrAgt"));
  if (const auto* ultimate = payment.UltimateDebtor())
    orvsepa::sepa::WriteParty(*ultimate, form, Child(element, "UltmtDbtr"));
  orvsepa::sepa::WriteChargeBearer(payment, element);
  for (unsigned int i = 0; i < payment.TransactionCount(); ++i) {
    WriteTransfer(payment.Transaction(i), form, generate_uetr,
                  NewChild(element, "CdtTrfTxInf"));
    // Told after each transfer, across the limits of the blocks: the hint was set up with the
    // count of the whole document, so this must be the one object Export made, not a copy per
    // block.
    hint.TransactionWritten();
  }
}

}  // namespace

// The process setting is read once, at construction; a later change of it does not reach an
// existing object.
ECreditTransferSerializerSEPA::ECreditTransferSerializerSEPA()
    : ECreditTransferSerializer(FormatSEPA, "Export SEPA"),
      version_(orvsepa::sepa::ProcessWants2019Messages() ? MessageVersion2019
                                                         : MessageVersion2009) {
}

// A memberwise copy keeps the version of its source, including one taken over from an import,
// instead of asking the process setting again.
ECreditTransferSerializerSEPA::ECreditTransferSerializerSEPA(
    const ECreditTransferSerializerSEPA& other) = default;

ECreditTransferSerializerSEPA& ECreditTransferSerializerSEPA::operator=(
    const ECreditTransferSerializerSEPA& other) = default;

ECreditTransferSerializerSEPA::~ECreditTransferSerializerSEPA() = default;

void ECreditTransferSerializerSEPA::Export(const ECreditTransferData& data,
                                           EInetOStream& stream) {
  const MessageForm& form = version_ == MessageVersion2019
                                ? orvsepa::sepa::kPain001V09
                                : orvsepa::sepa::kPain001V03;
  const bool generate_uetr = generate_uetr_;
  // The lambda captures the locals of Export by reference, so it may run only while WriteDocument
  // is being called and must not be kept for later.
  orvsepa::sepa::WriteDocument(
      stream, EndOfLine(), UTF8InHeader(), form.name_space,
      [&](EXMLGenElement& root) {
        EXMLGenElement& initiation = Child(root, "CstmrCdtTrfInitn");
        orvsepa::sepa::WriteGroupHeader(
            data, FormatTime(data.CreationDateTime()), form, initiation);
        orvsepa::sepa::SizeHint hint(root, data.TransactionCount());
        for (unsigned int i = 0; i < data.PaymentsCount(); ++i)
          WritePayment(data.Payment(i), form, generate_uetr, hint,
                       NewChild(initiation, "PmtInf"));
      });
}
