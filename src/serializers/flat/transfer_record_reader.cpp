/*
 * Turns the records of a 240-character credit transfer file into a checked header and a list of
 * transfers. ReadHeader has to take the first record before ReadTransfers runs on the same source,
 * since both pull whatever comes next. Transfers added to the block before a refusal stay there.
 */
#include "serializers/flat/transfer_record_reader.h"

#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/rib.h"

namespace orvsepa::flat {
namespace {

using Transfer = ECreditTransferData::CPaymentInformation::
    CCreditTransferTransactionInformation;

Transfer ReadTransfer(const LongRecord& record, const TransferFields& fields) {
  Transfer transfer;
  transfer.SetCreditorAccountIdentification(
      AccountFromRib(record.GetTrimmed(fields.bank_code),
                     record.GetTrimmed(fields.branch_code),
                     record.GetTrimmed(fields.account_number)));
  transfer.SetCreditorName(Chaine(record.GetTrimmed(fields.name)));
  transfer.SetCreditorAgentName(Chaine(record.GetTrimmed(fields.agent_name)));
  const long cents = Chaine(record.Get(fields.amount)).ToLong();
  // The field counts cents: 12345 gives 123.45 EUR.
  transfer.SetInstructedAmount(ECurrency(cents).DivideBy(100), "EUR");
  // A remittance text that starts with a space is not one: the field is
  // blank when the file carries no text.
  if (record.Get(fields.remittance).front() != ' ') {
    // The first character is no space here, so trimming only removes the padding on the right.
    transfer.SetUnstructuredRemittanceInformation(
        Chaine(record.GetTrimmed(fields.remittance)));
  }
  return transfer;
}

}  // namespace

const char* ReadHeader(const RecordSource& next, Field record_code,
                       std::string_view header_code, LongRecord& header) {
  if (!next(header)) return kNoHeader;
  // A matching code is not enough: a line end inside the header means its fields are shifted.
  if (!header.Holds(record_code, header_code) || !header.IsWhole())
    return kWrongFormat;
  return nullptr;
}

const char* ReadTransfers(const RecordSource& next, DateParser parse_date,
                          const TransferFields& fields,
                          std::string_view detail_code,
                          std::string_view total_code,
                          ECreditTransferData::CPaymentInformation& block,
                          std::optional<BDate>& last_date) {
  LongRecord record;
  while (next(record)) {
    // A total holding a line end passes this test and ends the loop at the next.
    if (!record.IsWhole() && !record.Holds(fields.record_code, total_code))
      return kWrongFormat;
    if (!record.Holds(fields.record_code, detail_code)) break;
    last_date = parse_date(Chaine(record.Get(fields.date)));
    block.Add(ReadTransfer(record, fields));
  }
  // Also reached when the source runs out, so null does not prove that a total was seen.
  return nullptr;
}

}  // namespace orvsepa::flat
