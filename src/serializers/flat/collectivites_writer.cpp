/*
 * Builds the records of one file and sends each as soon as it is filled. The constructor prepares
 * the ordering party's values once, Start puts them into each new record with the next sequence
 * number, and each detail adds its amount to the sum that WriteTotal writes. The calls have to
 * follow the order of the file: header, details, total. Neither the sequence nor the sum is ever
 * reset, so a writer serves one file.
 */
#include "serializers/flat/collectivites_writer.h"

#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/serializers/payment_serializer_tools.h"

namespace orvsepa::flat::collectivites {
namespace {

Chaine DateText(const BDate& date) {
  return EPaymentSerializerTools::Translate(date, kDateLength);
}

void PutCounterpartyAccount(CollectivitesRecord& record, const EIBAN& account) {
  const RibParts rib(account);
  // The fields named with detail:: are the counterparty's. The same names without it are the
  // ordering party's account, which Start has already filled.
  record.Put(detail::kBankCode, rib.bank_code);
  record.Put(detail::kBranchCode, rib.branch_code);
  record.Put(detail::kAccountNumber, rib.account_number);
}

}  // namespace

CollectivitesWriter::CollectivitesWriter(EInetOStream& stream, bool end_of_line,
                                         const OrderingParty& party,
                                         const BDate& creation_date)
    : stream_(stream),
      end_of_line_(end_of_line),
      account_(party.account.GetRIB()),
      treasury_account_(
          EPaymentSerializerTools::ToCFONBChars(party.treasury_account)),
      name_(EPaymentSerializerTools::ToCFONBChars(party.name)),
      creation_date_(DateText(creation_date)) {}

void CollectivitesWriter::WriteHeader(const BDate& requested_date) {
  // The header carries the requested date in the field where the details and the total carry the
  // creation date.
  Send(Start(kHeaderCode, DateText(requested_date)));
}

void CollectivitesWriter::WriteDetail(const EIBAN& account, const Chaine& name,
                                      const Chaine& agent_name,
                                      const Chaine* remittance, int64_t cents) {
  CollectivitesRecord record = Start(kDetailCode, creation_date_);
  record.Put(kCategory, kCategoryValue);
  PutCounterpartyAccount(record, account);
  texts_.Put(record, detail::kName, name);
  texts_.Put(record, detail::kAgentName, agent_name);
  if (remittance != nullptr)
    texts_.Put(record, detail::kRemittance, *remittance);
  // The ordering party's name again, here up to 32 characters.
  record.Put(detail::kOrderingName, name_.View());
  record.Put(detail::kAmountCode, detail::kAmountCodeValue);
  record.PutNumber(detail::kAmount, cents);
  total_.Add(cents);
  Send(record);
}

void CollectivitesWriter::WriteTotal() {
  CollectivitesRecord record = Start(kTotalCode, creation_date_);
  record.Put(kCategory, kCategoryValue);
  record.PutNumber(total::kAmount, total_.Value());
  Send(record);
}

CollectivitesRecord CollectivitesWriter::Start(std::string_view record_code,
                                               const Chaine& date) {
  CollectivitesRecord record;
  record.Put(kRecordCode, record_code);
  // Incremented before use, so the header gets 1; with two details these get 2 and 3, and the
  // total 4. Each call uses up a number, so a record started and not sent would leave a gap.
  record.PutNumber(kSequenceNumber, ++sequence_);
  record.Put(kDate, date.View());
  record.Put(kMark, kMarkValue);
  record.Put(kBankCode, account_.agence.View());
  record.Put(kBranchCode, account_.guichet.View());
  record.Put(kAccountNumber, account_.compte.View());
  record.Put(kTreasuryAccount, treasury_account_.View());
  record.Put(kName, name_.View());
  return record;
}

void CollectivitesWriter::Send(const CollectivitesRecord& record) {
  SendRecord(stream_, record, end_of_line_);
}

}  // namespace orvsepa::flat::collectivites
