/*
 * Writes, checks and reads credit transfers as EFCI records, one payment block per file. Export
 * passes the block to an EfciWriter in the order header, details, total, and CanExport measures
 * the same values against the fields they go to. Import rebuilds a block from the header and the
 * records after it, through the reader shared with other flat formats. The document is changed at
 * the very end of Import, so a failed read leaves it as it was.
 */
#include "orvsepa/serializers/flat/credit_transfer_serializer_efci.h"

#include <string>

#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "serializers/flat/efci_format.h"
#include "serializers/flat/efci_writer.h"
#include "serializers/flat/flat_rules.h"
#include "serializers/flat/length_rules.h"
#include "serializers/flat/transfer_record_reader.h"

namespace {

namespace efci = orvsepa::flat::efci;
namespace flat = orvsepa::flat;

using Level = EBankingDataValidationMessageCollection::QualityLevel;
using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;

// Maps the fields of a detail record for the shared transfer reader, by position. The debtor name
// of the details has no entry, so Import takes that name from the header.
constexpr flat::TransferFields kTransferFields{
    efci::kRecordCode,
    efci::kDate,
    efci::detail::kCreditorBankCode,
    efci::detail::kCreditorBranchCode,
    efci::detail::kCreditorAccountNumber,
    efci::detail::kCreditorName,
    efci::detail::kCreditorAgentName,
    efci::detail::kRemittance,
    efci::detail::kAmount};

// The findings of one transfer at its context; false when its amount does not
// fit its field.
bool CheckTransfer(const Transfer& transfer,
                   EBankingDataValidationMessageCollection& messages,
                   const Chaine& context) {
  // The outcome of the length checks is not returned: a text that is too long leaves a message,
  // and the caller's level test decides whether it matters.
  flat::CheckLength(transfer.CreditorName(), efci::detail::kCreditorName,
                    flat::kCreditorNameSubject, messages, context);
  flat::CheckLength(transfer.CreditorAgentName(),
                    efci::detail::kCreditorAgentName,
                    flat::kCreditorAgentNameSubject, messages, context);
  // The reason for payment is optional. The pointer is null when there is none, and then there is
  // no length to check.
  if (const Chaine* remittance = flat::FirstUnstructuredText(transfer))
    flat::CheckLength(*remittance, efci::detail::kRemittance,
                      flat::kRemittanceSubject, messages, context);
  // The one finding that reaches the caller as a verdict, and so refuses the export whatever the
  // level.
  return flat::CheckAmountFits(flat::Cents(transfer.InstructedAmountValue()),
                               efci::detail::kAmount, messages, context);
}

// The debtor's account of a header: the account number is read as its three
// parts, the letter in between.
EIBAN HeaderAccount(const efci::EfciRecord& header) {
  // Each half loses its padding before they are joined. For instance, 01234 and 56789 give 01234,
  // the letter, then 56789.
  std::string account_number(header.GetTrimmed(efci::header::kAccountPrefix));
  // The letter is the format's constant and is not taken from the record.
  account_number += efci::kAccountLetter;
  account_number += header.GetTrimmed(efci::header::kAccountSuffix);
  return flat::AccountFromRib(header.GetTrimmed(efci::kBankCode),
                              header.GetTrimmed(efci::kBranchCode),
                              account_number);
}

}  // namespace

ECreditTransferSerializerEFCI::ECreditTransferSerializerEFCI()
    : ECreditTransferSerializerFlat(FormatEFCI, "Export EFCI") {}

ECreditTransferSerializerEFCI::ECreditTransferSerializerEFCI(
    const ECreditTransferSerializerEFCI& other) = default;

ECreditTransferSerializerEFCI& ECreditTransferSerializerEFCI::operator=(
    const ECreditTransferSerializerEFCI& other) = default;

ECreditTransferSerializerEFCI::~ECreditTransferSerializerEFCI() = default;

void ECreditTransferSerializerEFCI::Export(const ECreditTransferData& data,
                                           EInetOStream& stream) {
  if (!data.HasPayment()) return;
  const Block& block = data.Payment(0);
  // Two names are needed: CanExport measures the initiating party's against a header field and the
  // debtor's against a detail field. The creation date goes with them, while the requested date is
  // given to WriteHeader.
  efci::EfciWriter writer(stream, EndOfLine(),
                          {block.DebtorAccountIdentification(),
                           data.InitiatingParty().Name(), block.DebtorName()},
                          data.CreationDateTime().LocalDate());
  writer.WriteHeader(block.RequestedDate());
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const Transfer& transfer = block.Transaction(i);
    writer.WriteDetail(transfer.CreditorAccountIdentification(),
                       transfer.CreditorName(), transfer.CreditorAgentName(),
                       flat::FirstUnstructuredText(transfer),
                       flat::Cents(transfer.InstructedAmountValue()));
  }
  // Closes the file after the last detail; a block without transfers gives a header directly
  // followed by the total.
  writer.WriteTotal();
}

bool ECreditTransferSerializerEFCI::CanExport(
    const ECreditTransferData& data,
    EBankingDataValidationMessageCollection& messages, Level level) const {
  bool result = ECreditTransferSerializerFlat::CanExport(data, messages, level);
  const Chaine& root = Context();
  // Belongs to the document and not to a block, so it is checked before the test for a missing
  // block. Its message uses the debtor's subject, like the check of the block's debtor name below.
  flat::CheckLength(data.InitiatingParty().Name(),
                    efci::header::kInitiatingPartyName,
                    flat::kDebtorNameSubject, messages, root);
  // The shared check has reported the missing block; there is no file to
  // write, whatever the level.
  if (!data.HasPayment()) return false;

  const Block& block = data.Payment(0);
  // Checked once at the root although the field belongs to the details, since the name is the same
  // for the whole block.
  flat::CheckLength(block.DebtorName(), efci::detail::kDebtorName,
                    flat::kDebtorNameSubject, messages, root);
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const Transfer& transfer = block.Transaction(i);
    // Does not stop at the first amount that fails: each transfer gets its messages under its own
    // context.
    if (!CheckTransfer(
            transfer, messages,
            flat::OperationContext(root, transfer.CreditorName(), i)))
      result = false;
  }
  // Records are numbered in a field of fixed width, so the number of transfers is limited by it.
  // Going over the limit refuses the export at every level.
  if (!flat::CheckRecordCount(block.TransactionCount(), efci::kSequenceNumber,
                              messages, root))
    result = false;
  // The length findings above weigh in here only, through the messages.
  return result && !messages.HasMessage(level);
}

bool ECreditTransferSerializerEFCI::Import(ECreditTransferData& data,
                                           EInetIStream& stream) {
  // Lets the shared reader pull records without knowing the stream. Read is called without an
  // object, so it must remain static; the reference to the stream is good for this call only.
  const flat::RecordSource next = [&stream](flat::LongRecord& record) {
    return Read(stream, record.Data(),
                static_cast<unsigned int>(record.kLength));
  };
  efci::EfciRecord header;
  // The result is the text of the error, or null when the header was read.
  if (const char* failure = flat::ReadHeader(next, efci::kRecordCode,
                                             efci::kHeaderCode, header)) {
    SetLastError(failure);
    return false;
  }

  Block block;
  block.SetRequestedDate(ParseDate(Chaine(header.Get(efci::kDate))));
  block.SetDebtorAccountIdentification(HeaderAccount(header));
  // The debtor takes the name trimmed, unlike the initiating party below, which gets the same
  // field untrimmed.
  block.SetDebtorName(
      Chaine(header.GetTrimmed(efci::header::kInitiatingPartyName)));
  std::optional<BDate> last_date;
  // Adds the transfers to the local block and passes back a date through last_date. On failure the
  // block is discarded with whatever it had received.
  if (const char* failure = flat::ReadTransfers(
          next, &ParseDate, kTransferFields, efci::kDetailCode,
          efci::kTotalCode, block, last_date)) {
    SetLastError(failure);
    return false;
  }

  // The document changes only once the whole file has been read. The
  // initiating party takes the name field as it stands, its padding
  // included.
  data.InitiatingParty().SetName(
      Chaine(header.Get(efci::header::kInitiatingPartyName)));
  // Without a date from the records the creation date of the document is left alone.
  if (last_date)
    data.SetCreationDateTime(ETimeStamp::FromLocalDate(*last_date));
  data.Add(block);
  return true;
}
