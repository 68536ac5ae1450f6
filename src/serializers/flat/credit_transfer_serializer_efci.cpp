/*
 * Writes, checks and reads credit transfers as EFCI files. Export and CanExport take the first
 * payment block, the first sending it through EfciWriter and the second comparing its values with
 * the fields they go into. Import lets ReadLongFile go through the stream and build a local block
 * detail by detail, then completes it from the header and the total. The document is changed only
 * after all of that has succeeded.
 */
#include "orvsepa/serializers/flat/credit_transfer_serializer_efci.h"

#include <memory>
#include <string>
#include <utility>

#include "model/field_handover.h"
#include "model/transaction_handover.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "serializers/flat/efci_format.h"
#include "serializers/flat/efci_writer.h"
#include "serializers/flat/flat_money.h"
#include "serializers/flat/flat_reading.h"
#include "serializers/flat/flat_rules.h"
#include "serializers/flat/length_rules.h"
#include "serializers/flat/long_file_reader.h"

namespace {

namespace efci = orvsepa::flat::efci;
namespace flat = orvsepa::flat;

using Level = EBankingDataValidationMessageCollection::QualityLevel;
using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;

// Describes the EFCI records to ReadLongFile, which Import calls. The values are given by
// position, so their order has to follow the members of LongFileLayout.
constexpr flat::LongFileLayout kLayout{
    efci::kRecordCode, efci::kSequenceNumber, efci::kHeaderCode,
    efci::kDetailCode, efci::kTotalCode,      efci::detail::kAmount,
    flat::Field{1, 0}, efci::total::kRepeated};

// The findings of one transfer at its context; false when its amount does not
// fit its field.
bool CheckTransfer(const Transfer& transfer,
                   EBankingDataValidationMessageCollection& messages,
                   const Chaine& context) {
  // The lengths of the two names and of the remittance text add findings without changing the
  // result; only the amount at the end decides it.
  flat::CheckLength(transfer.CreditorName(), efci::detail::kCreditorName,
                    flat::kCreditorNameSubject, messages, context);
  flat::CheckLength(transfer.CreditorAgentName(),
                    efci::detail::kCreditorAgentName,
                    flat::kCreditorAgentNameSubject, messages, context);
  if (const Chaine* remittance = flat::FirstRemittanceText(transfer))
    flat::CheckLength(*remittance, efci::detail::kRemittance,
                      flat::kRemittanceSubject, messages, context);
  return flat::CheckAmountFits(flat::Cents(transfer.InstructedAmountValue()),
                               efci::detail::kAmount, messages, context);
}

// The debtor's account of a header: the account number is read as its three
// parts, the letter in between.
EIBAN HeaderAccount(const flat::LongRecord& header) {
  // The letter is not read from the record but comes from a constant. With a prefix of 00012 and a
  // suffix of 34567 the number becomes 00012, the letter, then 34567, so the two additions must
  // stay in this order.
  std::string account_number(header.GetTrimmed(efci::header::kAccountPrefix));
  account_number += efci::kAccountLetter;
  account_number += header.GetTrimmed(efci::header::kAccountSuffix);
  return flat::AccountFromRib(header.GetTrimmed(efci::kBankCode),
                              header.GetTrimmed(efci::kBranchCode),
                              account_number);
}

// A left-aligned text field, as the writer puts it.
Chaine Text(const flat::LongRecord& record, flat::Field field) {
  return Chaine(record.GetText(field));
}

// Fills the fields the file gives into a new transfer, the texts made in place
// and the account moved in, where the setters would copy them.
void Fill(Transfer& transfer, const flat::LongRecord& detail, int64_t cents) {
  using orvsepa::model::FieldHandover;
  // These are the creditor's fields of the detail. The debtor's account is not read here but once,
  // from the header, by HeaderAccount.
  FieldHandover::GiveIdentification(
      transfer.CreditorAccount(),
      flat::AccountFromRibFields(
          detail.Get(efci::detail::kCreditorBankCode),
          detail.Get(efci::detail::kCreditorBranchCode),
          detail.Get(efci::detail::kCreditorAccountNumber)));
  FieldHandover::GiveName(transfer.Creditor(),
                          detail.GetText(efci::detail::kCreditorName));
  FieldHandover::GiveName(
      transfer.CreditorAgent().FinancialInstitutionIdentification(),
      detail.GetText(efci::detail::kCreditorAgentName));
  // The amount arrives already read, as cents, from ReadLongFile, so the amount field is not read
  // again here.
  transfer.SetInstructedAmount(flat::Euros(cents), flat::EuroCode());
  // A field of spaces only is no text.
  if (!detail.GetText(efci::detail::kRemittance).empty())
    FieldHandover::GiveUnstructuredRemittance(
        transfer, detail.GetText(efci::detail::kRemittance));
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
  // Two names are passed, the initiating party's first and the debtor's second. They are not
  // interchangeable: the header has a field for the first, the details one for the second.
  efci::EfciWriter writer(stream, EndOfLine(),
                          {block.DebtorAccountIdentification(),
                           data.InitiatingParty().Name(), block.DebtorName()},
                          data.CreationDateTime().LocalDate());
  writer.WriteHeader(block.RequestedDate());
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const Transfer& transfer = block.Transaction(i);
    // The remittance pointer is null for a transfer without a text, and the amount is passed in
    // cents.
    writer.WriteDetail(transfer.CreditorAccountIdentification(),
                       transfer.CreditorName(), transfer.CreditorAgentName(),
                       flat::FirstRemittanceText(transfer),
                       flat::Cents(transfer.InstructedAmountValue()));
  }
  writer.WriteTotal();
}

bool ECreditTransferSerializerEFCI::CanExport(
    const ECreditTransferData& data,
    EBankingDataValidationMessageCollection& messages, Level level) const {
  // Kept rather than returned at once, so that the findings of this format are added as well.
  bool result = ECreditTransferSerializerFlat::CanExport(data, messages, level);
  const Chaine& root = Context();
  // Measured against the header's field. The name belongs to the document, so it is checked even
  // when there is no block.
  flat::CheckLength(data.InitiatingParty().Name(),
                    efci::header::kInitiatingPartyName,
                    flat::kDebtorNameSubject, messages, root);
  // The shared check has reported the missing block; there is no file to
  // write, whatever the level.
  if (!data.HasPayment()) return false;

  const Block& block = data.Payment(0);
  // The debtor's name is measured against its field in the details, not against the header's field
  // used for the initiating party.
  flat::CheckLength(block.DebtorName(), efci::detail::kDebtorName,
                    flat::kDebtorNameSubject, messages, root);
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const Transfer& transfer = block.Transaction(i);
    // A transfer whose amount does not fit refuses the file, but the loop goes on so that the
    // others are reported too.
    if (!CheckTransfer(
            transfer, messages,
            flat::OperationContext(root, transfer.CreditorName(), i)))
      result = false;
  }
  if (!flat::CheckRecordCount(block.TransactionCount(), efci::kSequenceNumber,
                              messages, root))
    result = false;
  // An amount or a record count that does not fit refuses the file at any level; a text that is
  // too long does so only when its finding counts at the level asked for.
  return result && !messages.HasMessage(level);
}

bool ECreditTransferSerializerEFCI::Import(ECreditTransferData& data,
                                           EInetIStream& stream) {
  flat::LongRecord header;
  flat::LongRecord total;
  Block block;
  // Set from the first detail, and left empty when the file has none.
  Chaine debtor_name;
  flat::ShortDateReader dates;
  // ReadLongFile calls this for each detail with the record's number and its amount in cents.
  // Returning false, with the reason in failure, makes the whole import fail.
  const flat::LongDetailReader read_detail =
      [&](const flat::LongRecord& detail, unsigned int number, int64_t cents,
          Chaine& failure) {
        // The value is not kept. The date is read so that a detail whose date cannot be read
        // refuses the file; the creation date itself is taken from the total.
        BDate date;
        if (!dates.Read(detail.Get(efci::kDate), efci::kDate, number, date,
                        failure))
          return false;
        // The debtor's name, whole up to 32 characters, stands in every
        // detail; the header holds the initiating party's.
        if (block.TransactionCount() == 0)
          debtor_name = Text(detail, efci::detail::kDebtorName);
        // Built for the block and handed to it: no copy of it is made.
        auto transfer = std::make_unique<Transfer>();
        Fill(*transfer, detail, cents);
        // Has to come after the test for the first detail above, which relies on the block still
        // being empty. Ownership goes to the block, so the transfer cannot be used afterwards.
        orvsepa::model::TransactionHandover::Give(block, std::move(transfer));
        return true;
      };
  Chaine failure;
  // Comes from the header, which is record 1, hence the number passed with it below. ReadLongFile
  // has to run first in the condition, since it fills the header and the total that the two date
  // readings use; the first step to fail ends the condition, and its reason is the one reported.
  BDate requested_date;
  // Comes from the total, whose record number is the count of details plus two, for the header and
  // the total itself: with 3 details it is record 5.
  BDate creation_date;
  // The details and the total carry the file's creation date.
  if (!flat::ReadLongFile(stream, kLayout, header, total, read_detail,
                          failure) ||
      !dates.Read(header.Get(efci::kDate), efci::kDate, 1, requested_date,
                  failure) ||
      !dates.Read(total.Get(efci::kDate), efci::kDate,
                  block.TransactionCount() + 2, creation_date, failure)) {
    // The transfers read so far are dropped with the local block, and the document has not been
    // touched.
    SetLastError(failure);
    return false;
  }
  const Chaine initiating_party_name =
      Text(header, efci::header::kInitiatingPartyName);
  block.SetRequestedDate(requested_date);
  block.SetDebtorAccountIdentification(HeaderAccount(header));
  // Without a detail there is no debtor's name in the file, so the initiating party's name from
  // the header stands in for it.
  block.SetDebtorName(block.TransactionCount() > 0 ? debtor_name
                                                   : initiating_party_name);

  // The document changes only once the whole file has been read.
  data.InitiatingParty().SetName(initiating_party_name);
  // A date that was read but is not valid does not replace the creation time the document already
  // has.
  if (creation_date.IsValid())
    data.SetCreationDateTime(ETimeStamp::FromLocalDate(creation_date));
  // The block is added to those the document may already hold, while the party's name and the
  // creation time above replace the former ones.
  data.Add(block);
  return true;
}
