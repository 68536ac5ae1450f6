/*
 * Turns a direct debit document into a pain.008 message by building an XML tree from the outside
 * in. Export picks the form for the serializer's message version and opens the document;
 * WritePayment then fills one PmtInf per block and WriteDebit one DrctDbtTxInf per debit. The form
 * travels down to the party and agent writers, so the differences between versions are settled
 * there. Elements are appended in the sequence the pain.008 schema prescribes, so the order of the
 * calls is part of the output format.
 */
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "serializers/sepa/direct_debit_sepa_blocks.h"
#include "serializers/sepa/message_version.h"
#include "serializers/sepa/sepa_blocks.h"

namespace {

using orvsepa::sepa::Child;
using orvsepa::sepa::MessageForm;
using orvsepa::sepa::NewChild;
using EPayment = EDirectDebitData::CPaymentInformation;
using EDebit = EPayment::CDirectDebitTransactionInformation;

// Optional parts come as pointers and give no element when null; the debtor, its account and its
// agent come as references and get their element every time. Moving a call moves its element, and
// a validating bank would then reject the file.
void WriteDebit(const EDebit& debit, const MessageForm& form,
                EXMLGenElement& element) {
  orvsepa::sepa::WritePaymentIdentification(debit, form, Chaine(), element);
  // A direct child of the debit, with no "Amt" level.
  orvsepa::sepa::WriteInstructedAmount(debit.InstructedAmount(), element);
  if (const auto* direct_debit = debit.DirectDebitTransaction())
    orvsepa::sepa::WriteDirectDebitTransaction(*direct_debit, form,
                                               Child(element, "DrctDbtTx"));
  if (const auto* ultimate = debit.UltimateCreditor())
    orvsepa::sepa::WriteParty(*ultimate, form, Child(element, "UltmtCdtr"));
  // The debtor agent is required: without BIC it is written "NOTPROVIDED".
  orvsepa::sepa::WriteAgent(debit.DebtorAgent(), form,
                            Child(element, "DbtrAgt"));
  orvsepa::sepa::WriteParty(debit.Debtor(), form, Child(element, "Dbtr"));
  orvsepa::sepa::WriteAccount(debit.DebtorAccount(),
                              Child(element, "DbtrAcct"));
  if (const auto* ultimate = debit.UltimateDebtor())
    orvsepa::sepa::WriteParty(*ultimate, form, Child(element, "UltmtDbtr"));
  orvsepa::sepa::WriteTransactionDetails(debit, element);
}

// Writes the block's own elements first and its debits last, as the schema wants. The hint belongs
// to the whole document, hence the reference: it goes on counting from one block to the next.
void WritePayment(const EPayment& payment, const MessageForm& form,
                  orvsepa::sepa::SizeHint& hint, EXMLGenElement& element) {
  orvsepa::sepa::WritePaymentHead(payment, element);
  // A payment type information of another kind has no pain.008 form.
  if (const EPayment::CPaymentTypeInformation* type =
          payment.PaymentTypeInformation())
    orvsepa::sepa::WriteDirectDebitPaymentType(*type,
                                               Child(element, "PmtTpInf"));
  orvsepa::sepa::WriteDate(element, "ReqdColltnDt", payment.RequestedDate());
  // The creditor has a name and an address only; "Cdtr" is required and
  // written even when it stays empty, which the schema allows.
  orvsepa::sepa::WriteNamedParty(payment.Creditor(), form,
                                 Child(element, "Cdtr"));
  // The reference is kept because Ccy has to follow, inside the same CdtrAcct, what WriteAccount
  // puts there.
  EXMLGenElement& account = Child(element, "CdtrAcct");
  orvsepa::sepa::WriteAccount(payment.CreditorAccount(), account);
  if (!payment.CreditorAccountCurrency().IsEmpty())
    orvsepa::sepa::WriteValue(account, "Ccy",
                              payment.CreditorAccountCurrency());
  // The creditor agent is required: without BIC it is written "NOTPROVIDED".
  orvsepa::sepa::WriteAgent(payment.CreditorAgent(), form,
                            Child(element, "CdtrAgt"));
  if (const auto* ultimate = payment.UltimateCreditor())
    orvsepa::sepa::WriteParty(*ultimate, form, Child(element, "UltmtCdtr"));
  orvsepa::sepa::WriteChargeBearer(payment, element);
  // The scheme identification uses the general party writer with the address suppressed, and
  // stands after the charge bearer and before the first debit.
  if (const auto* scheme = payment.CreditorSchemeIdentification())
    orvsepa::sepa::WriteParty(*scheme, form, Child(element, "CdtrSchmeId"),
                              orvsepa::sepa::PartyAddress::kLeftOut);
  // NewChild rather than Child, since DrctDbtTxInf repeats: each debit needs an element of its
  // own.
  for (unsigned int i = 0; i < payment.TransactionCount(); ++i) {
    WriteDebit(payment.Transaction(i), form, NewChild(element, "DrctDbtTxInf"));
    hint.TransactionWritten();
  }
}

}  // namespace

// The dictionary is consulted once, here. Changing the setting later affects serializers
// constructed afterwards, not this one.
EDirectDebitSerializerSEPA::EDirectDebitSerializerSEPA()
    : EDirectDebitSerializer(FormatSEPA, "Export SEPA"),
      version_(orvsepa::sepa::ProcessWants2019Messages() ? MessageVersion2019
                                                         : MessageVersion2009) {
}

// A copy takes version_ from its source without asking the dictionary again, so both write the
// same message version.
EDirectDebitSerializerSEPA::EDirectDebitSerializerSEPA(
    const EDirectDebitSerializerSEPA& other) = default;

EDirectDebitSerializerSEPA& EDirectDebitSerializerSEPA::operator=(
    const EDirectDebitSerializerSEPA& other) = default;

EDirectDebitSerializerSEPA::~EDirectDebitSerializerSEPA() = default;

void EDirectDebitSerializerSEPA::Export(const EDirectDebitData& data,
                                        EInetOStream& stream) {
  const MessageForm& form = version_ == MessageVersion2019
                                ? orvsepa::sepa::kPain008V08
                                : orvsepa::sepa::kPain008V02;
  orvsepa::sepa::WriteDocument(
      stream, EndOfLine(), UTF8InHeader(), form.name_space,
      [&](EXMLGenElement& root) {
        EXMLGenElement& initiation = Child(root, "CstmrDrctDbtInitn");
        orvsepa::sepa::WriteGroupHeader(
            data, FormatTime(data.CreationDateTime()), form, initiation);
        // One hint serves all blocks, built with the document's transaction count. With blocks of
        // 3 and 2 debits, TransactionWritten is called 5 times on it.
        orvsepa::sepa::SizeHint hint(root, data.TransactionCount());
        for (unsigned int i = 0; i < data.PaymentsCount(); ++i)
          WritePayment(data.Payment(i), form, hint,
                       NewChild(initiation, "PmtInf"));
      });
}
