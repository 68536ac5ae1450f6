/*
 * Builds the EFCI records in memory and sends them one by one to the stream. The constructor
 * prepares the debtor values once, and each record then starts in Start, which numbers it, and
 * ends in Send. WriteHeader has to come first, then the details, then WriteTotal, because the
 * total copies a stretch of the header kept in repeated_.
 */
#include "serializers/flat/efci_writer.h"

#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/serializers/payment_serializer_tools.h"
#include "serializers/flat/flat_rules.h"

namespace orvsepa::flat::efci {
namespace {

Chaine DateText(const BDate& date) {
  return EPaymentSerializerTools::Translate(date, kDateLength);
}

// Characters 3 to 5 of the bank code, as far as it goes.
std::string_view BankCodeEnd(std::string_view bank_code) {
  // "12345" gives "345" and "1234" gives "34". A code of two characters or fewer gives an empty
  // text; without this test, substr would throw for a code shorter than two.
  if (bank_code.size() <= header::kBankCodeEndOffset) return {};
  return bank_code.substr(header::kBankCodeEndOffset,
                          header::kBankCodeEnd.width);
}

}  // namespace

// The members are initialised in the order of their declaration, and account_form_ reads account_,
// so account_ must stay declared before it. An account number 12345678901 takes the form
// 1234L678901. The stream is held by reference and must outlive the writer.
EfciWriter::EfciWriter(EInetOStream& stream, bool end_of_line,
                       const Debtor& debtor, const BDate& creation_date)
    : stream_(stream),
      end_of_line_(end_of_line),
      account_(debtor.account.GetRIB()),
      account_form_(AccountForm(account_.compte.View())),
      initiating_party_name_(
          EPaymentSerializerTools::ToCFONBChars(debtor.initiating_party_name)),
      name_(EPaymentSerializerTools::ToCFONBChars(debtor.name)),
      creation_date_(DateText(creation_date)) {}

void EfciWriter::WriteHeader(const BDate& requested_date) {
  EfciRecord record = Start(kHeaderCode, DateText(requested_date));
  record.Put(kMark, kMarkValue);
  record.Put(kBankCode, account_.agence.View());
  record.Put(kBranchCode, account_.guichet.View());
  record.Put(header::kAccountNumber, account_form_);
  record.Put(header::kInitiatingPartyName, initiating_party_name_.View());
  record.Put(header::kBankMark, header::kBankMarkValue);
  record.Put(header::kBankCodeEnd, BankCodeEnd(account_.agence.View()));
  // Taken only after the last field is in place: positions 17 to 66 run from the mark to the end
  // of the bank code. A field put later within them would be missing from the total.
  repeated_ = record.Get(header::kRepeated);
  Send(record);
}

void EfciWriter::WriteDetail(const EIBAN& account, const Chaine& name,
                             const Chaine& agent_name, const Chaine* remittance,
                             int64_t cents) {
  EfciRecord record = Start(kDetailCode, creation_date_);
  record.Put(kCategory, kCategoryValue);
  record.Put(kMark, kMarkValue);
  record.Put(kBankCode, account_.agence.View());
  record.Put(kBranchCode, account_.guichet.View());
  record.Put(detail::kAccountPrefix,
             account_form_.substr(0, detail::kAccountPrefix.width));
  record.Put(detail::kAccountLetter, detail::kAccountLetterValue);
  record.Put(detail::kAccountZeros, detail::kAccountZerosValue);
  record.Put(detail::kAccountNumber, account_form_);
  record.Put(detail::kInitiatingPartyName, initiating_party_name_.View());
  const RibParts rib(account);
  record.Put(detail::kCreditorBankCode, rib.bank_code);
  record.Put(detail::kCreditorBranchCode, rib.branch_code);
  record.Put(detail::kCreditorAccountNumber, rib.account_number);
  // The creditor's texts change with each transfer and go through texts_, while the debtor's names
  // were converted once in the constructor.
  texts_.Put(record, detail::kCreditorName, name);
  texts_.Put(record, detail::kCreditorAgentName, agent_name);
  // A null remittance leaves its field as the new record had it.
  if (remittance != nullptr)
    texts_.Put(record, detail::kRemittance, *remittance);
  record.Put(detail::kDebtorName, name_.View());
  record.Put(detail::kAmountCode, detail::kAmountCodeValue);
  // An amount of 1234.56 euros arrives as 123456 and fills the twelve positions as 000000123456.
  record.PutNumber(detail::kAmount, cents);
  Send(record);
}

void EfciWriter::WriteTotal() {
  EfciRecord record = Start(kTotalCode, creation_date_);
  record.Put(kCategory, kCategoryValue);
  record.Put(total::kRepeated, repeated_);
  Send(record);
}

EfciRecord EfciWriter::Start(std::string_view record_code, const Chaine& date) {
  EfciRecord record;
  record.Put(kRecordCode, record_code);
  // Raised before use, so the header gets 1; with three details the total gets 5. Each call uses
  // up a number, so a record that is started must also be sent, or the sequence has a gap.
  record.PutNumber(kSequenceNumber, ++sequence_);
  record.Put(kDate, date.View());
  return record;
}

void EfciWriter::Send(const EfciRecord& record) {
  SendRecord(stream_, record, end_of_line_);
}

}  // namespace orvsepa::flat::efci
