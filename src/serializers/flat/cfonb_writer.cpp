/*
 * Builds each record afresh and sends it to the stream at once, so the order of calls is the order
 * of the file: WriteHeader, WriteDetail for each operation, then WriteTotal. Start fills the
 * fields common to the three records from values the constructor prepared once. The sum of the
 * details builds up in total_ and is not reset here, so a writer serves a single group.
 */
#include "serializers/flat/cfonb_writer.h"

#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/serializers/payment_serializer_tools.h"

namespace orvsepa::flat::cfonb {

// The operation code is padded to two digits: 2 becomes "02".
CfonbWriter::CfonbWriter(EInetOStream& stream, bool end_of_line,
                         int32_t operation_code, const Chaine& issuer_number)
    : stream_(stream),
      end_of_line_(end_of_line),
      operation_code_(Chaine::Format("%02d", operation_code)),
      issuer_number_(EPaymentSerializerTools::ToCFONBChars(issuer_number)) {}

void CfonbWriter::WriteHeader(const BDate& requested_date,
                              const Chaine& initiating_party_name,
                              const Chaine& payment_information_id,
                              const EIBAN& account) {
  CfonbRecord record = Start(kHeaderCode);
  record.Put(header::kRequestedDate, EPaymentSerializerTools::Translate(
                                         requested_date, header::kDateLength)
                                         .View());
  texts_.Put(record, header::kInitiatingPartyName, initiating_party_name);
  texts_.Put(record, header::kPaymentInformationId, payment_information_id);
  record.Put(header::kMark, header::kMarkValue);
  PutAccount(record, account);
  Send(record);
}

void CfonbWriter::WriteDetail(const Chaine& end_to_end_id, const Chaine& name,
                              const Chaine& agent_name, const EIBAN& account,
                              int64_t cents, const Chaine* remittance) {
  CfonbRecord record = Start(kDetailCode);
  texts_.Put(record, detail::kEndToEndId, end_to_end_id);
  texts_.Put(record, detail::kName, name);
  texts_.Put(record, detail::kAgentName, agent_name);
  PutAccount(record, account);
  record.PutNumber(detail::kAmount, cents);
  // Without a remittance the field stays as Start left it.
  if (remittance != nullptr)
    texts_.Put(record, detail::kRemittance, *remittance);
  // The same cents go into the detail and the sum, so details of 1050 and 250 give a total of
  // 1300; ReadFile refuses a file where they differ.
  total_.Add(cents);
  Send(record);
}

void CfonbWriter::WriteTotal() {
  CfonbRecord record = Start(kTotalCode);
  record.PutNumber(total::kAmount, total_.Value());
  Send(record);
}

CfonbRecord CfonbWriter::Start(std::string_view record_code) const {
  CfonbRecord record;
  record.Put(kRecordCode, record_code);
  record.Put(kOperationCode, operation_code_.View());
  // Right-aligned, unlike the codes above, and read back the same way by the reader.
  record.PutRight(kIssuerNumber, issuer_number_.View());
  return record;
}

// Called for the header and the details only; the total carries no account.
void CfonbWriter::PutAccount(CfonbRecord& record, const EIBAN& account) {
  const RibParts rib(account);
  record.Put(kBranchCode, rib.branch_code);
  record.Put(kAccountNumber, rib.account_number);
  record.Put(kBankCode, rib.bank_code);
}

void CfonbWriter::Send(const CfonbRecord& record) {
  SendRecord(stream_, record, end_of_line_);
}

}  // namespace orvsepa::flat::cfonb
