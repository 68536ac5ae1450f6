#include "serializers/flat/collectivites_reader.h"

#include <string_view>
#include <utility>

#include "serializers/flat/collectivites_format.h"
#include "serializers/flat/flat_reading.h"
#include "serializers/flat/long_file_reader.h"

namespace orvsepa::flat::collectivites {
namespace {

constexpr LongFileLayout kLayout{
    kRecordCode, kSequenceNumber, kHeaderCode,    kDetailCode,
    kTotalCode,  detail::kAmount, total::kAmount, Field{1, 0}};

Chaine Trimmed(const LongRecord& record, Field field) {
  return Chaine(record.GetTrimmed(field));
}

ReadOperation OperationOf(const LongRecord& detail, int64_t cents) {
  ReadOperation operation;
  operation.account = AccountFromRib(detail.GetTrimmed(detail::kBankCode),
                                     detail.GetTrimmed(detail::kBranchCode),
                                     detail.GetTrimmed(detail::kAccountNumber));
  operation.name = Trimmed(detail, detail::kName);
  operation.agent_name = Trimmed(detail, detail::kAgentName);
  operation.has_remittance = detail.Get(detail::kRemittance)[0] != ' ';
  if (operation.has_remittance)
    operation.remittance = Trimmed(detail, detail::kRemittance);
  operation.cents = cents;
  return operation;
}

// The name the details repeat, when they start with the header's: the header
// cuts it to 18 characters, the details keep 32.
Chaine OrderingName(const LongRecord& header, const LongRecord& detail) {
  if (detail.Get(detail::kOrderingName).substr(0, kName.width) ==
      header.Get(kName))
    return Trimmed(detail, detail::kOrderingName);
  return Trimmed(header, kName);
}

}  // namespace

bool Read(EInetIStream& stream, ReadFile& file, Chaine& failure) {
  LongRecord header;
  ReadFile read;
  bool named = false;
  const LongDetailReader read_detail = [&](const LongRecord& detail,
                                           unsigned int number, int64_t cents,
                                           Chaine& detail_failure) {
    if (!ReadShortDate(detail.Get(kDate), kDate, number, read.creation_date,
                       detail_failure))
      return false;
    if (!named) {
      read.name = OrderingName(header, detail);
      named = true;
    }
    read.operations.push_back(OperationOf(detail, cents));
    return true;
  };
  if (!ReadLongFile(stream, kLayout, header, read_detail, failure))
    return false;
  if (!ReadShortDate(header.Get(kDate), kDate, 1, read.requested_date, failure))
    return false;
  read.account = AccountFromRib(header.GetTrimmed(kBankCode),
                                header.GetTrimmed(kBranchCode),
                                header.GetTrimmed(kAccountNumber));
  read.treasury_account = Trimmed(header, kTreasuryAccount);
  if (!named) read.name = Trimmed(header, kName);
  file = std::move(read);
  return true;
}

}  // namespace orvsepa::flat::collectivites
