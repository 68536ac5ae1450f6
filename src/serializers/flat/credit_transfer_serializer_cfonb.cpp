/*
 * Writes credit transfers as a CFONB file and tells beforehand whether a document can be written
 * so. Both methods work on the first payment block only. Export sends a header, one detail for
 * each transfer and a total through CfonbWriter, without judging the values. CanExport runs the
 * shared checks, then those of this format, and joins their results into one answer, so it is to
 * be called before Export.
 */
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "serializers/flat/cfonb_format.h"
#include "serializers/flat/cfonb_rules.h"
#include "serializers/flat/cfonb_writer.h"
#include "serializers/flat/flat_rules.h"
#include "validation/finding_catalogue.h"

namespace {

namespace flat = orvsepa::flat;
namespace cfonb = orvsepa::flat::cfonb;

// CheckNameChars is the same check for both names; the finding passed to it tells which of the two
// has the refused characters.
constexpr orvsepa::validation::Finding kCreditorNameChars =
    "CFONB.CREDITOR_NAME.REFUSED_CHARS";
constexpr orvsepa::validation::Finding kCreditorAgentNameChars =
    "CFONB.CREDITOR_AGENT_NAME.REFUSED_CHARS";

}  // namespace

ECreditTransferSerializerCFONB::ECreditTransferSerializerCFONB()
    : ECreditTransferSerializerFlat(FormatCFONB, "Export CFONB") {}

ECreditTransferSerializerCFONB::ECreditTransferSerializerCFONB(
    const ECreditTransferSerializerCFONB& other) = default;

ECreditTransferSerializerCFONB& ECreditTransferSerializerCFONB::operator=(
    const ECreditTransferSerializerCFONB& other) = default;

ECreditTransferSerializerCFONB::~ECreditTransferSerializerCFONB() = default;

void ECreditTransferSerializerCFONB::Export(const ECreditTransferData& data,
                                            EInetOStream& stream) {
  // The records take every value of their header from the block: without one
  // there is nothing to write.
  if (!data.HasPayment()) return;
  const ECreditTransferData::CPaymentInformation& block = data.Payment(0);
  cfonb::CfonbWriter writer(stream, EndOfLine(), block.CFONBOperation(),
                            block.EmetteurCFONB());
  writer.WriteHeader(block.RequestedDate(), data.InitiatingParty().Name(),
                     block.PaymentInformationIdentification(),
                     block.DebtorAccountIdentification());
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const auto& transfer = block.Transaction(i);
    // The amount goes to the writer in cents, and of the remittance information a single text is
    // passed.
    writer.WriteDetail(transfer.EndToEndIdentification(),
                       transfer.CreditorName(), transfer.CreditorAgentName(),
                       transfer.CreditorAccountIdentification(),
                       flat::Cents(transfer.InstructedAmountValue()),
                       flat::FirstRemittanceText(transfer));
  }
  writer.WriteTotal();
}

bool ECreditTransferSerializerCFONB::CanExport(
    const ECreditTransferData& data,
    EBankingDataValidationMessageCollection& messages,
    EBankingDataValidationMessageCollection::QualityLevel level) const {
  // A refusal by the shared checks is kept rather than returned at once, so that the caller also
  // gets the findings of this format.
  bool result = ECreditTransferSerializerFlat::CanExport(data, messages, level);
  const Chaine& root = Context();
  // The initiating party belongs to the document and not to a block, so its name can be checked
  // before the test for a block.
  cfonb::CheckInitiatingPartyName(data.InitiatingParty().Name(), messages,
                                  root);
  // Without a block there is no file to write, whatever the level.
  if (!data.HasPayment()) return false;

  const ECreditTransferData::CPaymentInformation& block = data.Payment(0);
  cfonb::CheckReferenceLength(block.PaymentInformationIdentification(),
                              messages, root);
  cfonb::CheckIssuerNumber(block.EmetteurCFONB(), messages, root);
  cfonb::CheckReferenceChars(block.PaymentInformationIdentification(), messages,
                             root);

  // Sees every amount in the loop below, and can judge the total only after the last one.
  cfonb::AmountCheck amounts;
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const auto& transfer = block.Transaction(i);
    // Findings on a transfer are reported under its own context, made from the creditor's name and
    // the index, while those on the block use the root.
    const Chaine context =
        flat::OperationContext(root, transfer.CreditorName(), i);
    cfonb::CheckEndToEndId(transfer.EndToEndIdentification(), messages,
                           context);
    cfonb::CheckNameChars(transfer.CreditorName(), kCreditorNameChars, messages,
                          context);
    cfonb::CheckNameChars(transfer.CreditorAgentName(), kCreditorAgentNameChars,
                          messages, context);
    cfonb::CheckRemittance(transfer, messages, context);
    amounts.Add(transfer.InstructedAmountValue(), messages, context);
  }
  amounts.CheckTotal(messages, root);
  // An amount that does not fit refuses the file whatever the level asked for; the other findings
  // of this format count only through HasMessage at that level.
  return result && amounts.Fit() && !messages.HasMessage(level);
}
