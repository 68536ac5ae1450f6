/*
 * Writes, checks and reads public-sector credit transfer files, with the debtor as the ordering
 * party. Export and CanExport take the first payment block and see each transfer through
 * OperationOf, so the values checked are the values written. Import goes the other way: the reader
 * gives one operation at a time, each becomes a transfer of a local block, and the document
 * receives that block only after the whole file has been read.
 */
#include "orvsepa/serializers/flat/credit_transfer_serializer_collectivites.h"

#include <memory>
#include <utility>

#include "model/field_handover.h"
#include "model/transaction_handover.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "serializers/flat/collectivites_format.h"
#include "serializers/flat/collectivites_reader.h"
#include "serializers/flat/collectivites_rules.h"
#include "serializers/flat/collectivites_writer.h"
#include "serializers/flat/flat_money.h"
#include "serializers/flat/flat_rules.h"

namespace {

namespace col = orvsepa::flat::collectivites;
namespace flat = orvsepa::flat;

using Level = EBankingDataValidationMessageCollection::QualityLevel;
using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;

// The result refers to the names and the remittance text rather than holding them, so it must not
// outlive the transfer. The remittance is null when the transfer has none.
col::Operation OperationOf(const Transfer& transfer) {
  return {transfer.CreditorName(), transfer.CreditorAgentName(),
          flat::FirstRemittanceText(transfer),
          flat::Cents(transfer.InstructedAmountValue())};
}

}  // namespace

// The escape \xE9 is the letter e with an acute accent in Latin-1. It ends before the s, which is
// not a hexadecimal digit.
ECreditTransferSerializerCollectivites::ECreditTransferSerializerCollectivites()
    : ECreditTransferSerializerFlat(FormatCollectivites,
                                    "Export Collectivit\xE9s") {}

ECreditTransferSerializerCollectivites::ECreditTransferSerializerCollectivites(
    const ECreditTransferSerializerCollectivites& other) = default;

ECreditTransferSerializerCollectivites&
ECreditTransferSerializerCollectivites::operator=(
    const ECreditTransferSerializerCollectivites& other) = default;

ECreditTransferSerializerCollectivites::
    ~ECreditTransferSerializerCollectivites() = default;

void ECreditTransferSerializerCollectivites::Export(
    const ECreditTransferData& data, EInetOStream& stream) {
  if (!data.HasPayment()) return;
  const Block& block = data.Payment(0);
  // The braces follow the order of OrderingParty: account, treasury account, name. The creation
  // time is reduced to its local date, since the records hold a date only.
  col::CollectivitesWriter writer(stream, EndOfLine(),
                                  {block.DebtorAccountIdentification(),
                                   block.CompteTP(), block.DebtorName()},
                                  data.CreationDateTime().LocalDate());
  writer.WriteHeader(block.RequestedDate());
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const Transfer& transfer = block.Transaction(i);
    const col::Operation operation = OperationOf(transfer);
    writer.WriteDetail(transfer.CreditorAccountIdentification(),
                       operation.counterparty_name,
                       operation.counterparty_agent_name, operation.remittance,
                       operation.cents);
  }
  writer.WriteTotal();
}

bool ECreditTransferSerializerCollectivites::CanExport(
    const ECreditTransferData& data,
    EBankingDataValidationMessageCollection& messages, Level level) const {
  // The result is kept while the checks below run, so one call gives the findings of the shared
  // checks and of this format together.
  bool result = ECreditTransferSerializerFlat::CanExport(data, messages, level);
  // The shared check has reported the missing block; there is no file to
  // write, whatever the level.
  if (!data.HasPayment()) return false;

  const Chaine& root = Context();
  const Block& block = data.Payment(0);
  col::CheckOrderingName(block.DebtorName(), col::kCreditTransferRoles,
                         messages, root);
  flat::CentsTotal total;
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const Transfer& transfer = block.Transaction(i);
    const col::Operation operation = OperationOf(transfer);
    const Chaine context =
        flat::OperationContext(root, transfer.CreditorName(), i);
    // A failed amount does not end the loop: the transfers after it are still checked and
    // reported.
    if (!col::CheckOperation(operation, col::kCreditTransferRoles, messages,
                             context))
      result = false;
    // Added even when the amount alone did not fit, so that the total checked is that of all the
    // transfers.
    total.Add(operation.cents);
  }
  if (!col::CheckTotal(total, messages, root)) result = false;
  if (!col::CheckRecordCount(block.TransactionCount(), messages, root))
    result = false;
  // Two separate grounds for refusal: result holds the failures that count at any level,
  // HasMessage the findings at the level asked for.
  return result && !messages.HasMessage(level);
}

bool ECreditTransferSerializerCollectivites::Import(ECreditTransferData& data,
                                                    EInetIStream& stream) {
  col::ReadFile file;
  Block block;
  // Called during Read, once for each detail in file order. It captures the local block by
  // reference and does not touch the document.
  const col::OperationSink add_operation = [&](col::ReadOperation& operation) {
    // Built for the block and handed to it, the texts and the account
    // moved in: no copy of them is made.
    using orvsepa::model::FieldHandover;
    auto transfer = std::make_unique<Transfer>();
    FieldHandover::GiveIdentification(transfer->CreditorAccount(),
                                      std::move(operation.account));
    FieldHandover::GiveName(transfer->Creditor(), operation.name);
    FieldHandover::GiveName(
        transfer->CreditorAgent().FinancialInstitutionIdentification(),
        operation.agent_name);
    transfer->SetInstructedAmount(flat::Euros(operation.cents),
                                  flat::EuroCode());
    if (operation.has_remittance)
      FieldHandover::GiveUnstructuredRemittance(*transfer,
                                                operation.remittance);
    // Ownership goes to the block here, so the transfer has to be complete before this line and
    // cannot be used after it.
    orvsepa::model::TransactionHandover::Give(block, std::move(transfer));
  };
  Chaine failure;
  // On failure the transfers already built go away with the local block, and the document stays as
  // it was.
  if (!col::Read(stream, file, add_operation, failure)) {
    SetLastError(failure);
    return false;
  }
  block.SetRequestedDate(file.requested_date);
  block.SetDebtorAccountIdentification(file.account);
  block.SetCompteTP(file.treasury_account);
  block.SetDebtorName(file.name);
  // The document changes only once the whole file has been read.
  data.InitiatingParty().SetName(file.name);
  // A creation date that is not valid leaves the document with the creation time it already had.
  if (file.creation_date.IsValid())
    data.SetCreationDateTime(ETimeStamp::FromLocalDate(file.creation_date));
  data.Add(block);
  return true;
}
