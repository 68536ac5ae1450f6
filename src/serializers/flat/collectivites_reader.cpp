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
    kTotalCode,  detail::kAmount, total::kAmount, total::kRepeated};

constexpr const char* kEfciFile =
    "Le fichier est au format EFCI, qui ne porte que des virements "
    "(enregistrement 1, position 17 : \"E0001\")";

// A left-aligned text field, as the writers put it.
Chaine Text(const LongRecord& record, Field field) {
  return Chaine(record.GetText(field));
}

// The detail's fields, whose views operation then holds.
void ReadDetail(const LongRecord& detail, int64_t cents,
                ReadOperation& operation) {
  operation.account = AccountFromRibFields(detail.Get(detail::kBankCode),
                                           detail.Get(detail::kBranchCode),
                                           detail.Get(detail::kAccountNumber));
  operation.name = detail.GetText(detail::kName);
  operation.agent_name = detail.GetText(detail::kAgentName);
  // A field of spaces only is no text.
  operation.remittance = detail.GetText(detail::kRemittance);
  operation.has_remittance = !operation.remittance.empty();
  operation.cents = cents;
}

// The name the details repeat, when they start with the header's: the header
// cuts it to 18 characters, the details keep 32.
Chaine OrderingName(const LongRecord& header, const LongRecord& detail) {
  if (detail.Get(detail::kOrderingName).substr(0, kName.width) ==
      header.Get(kName))
    return Text(detail, detail::kOrderingName);
  return Text(header, kName);
}

}  // namespace

// "0001" at positions 18 to 21 of the header: an EFCI file, whose header and
// details differ from these from position 17 on.
bool IsEfci(const LongRecord& header) {
  return header.Holds(kRecordCode, kHeaderCode) &&
         header.Get(Field{18, 4}) == "0001";
}

bool Read(EInetIStream& stream, ReadFile& file,
          const OperationSink& add_operation, Chaine& failure) {
  LongRecord header;
  LongRecord total;
  ReadFile read;
  // Filled again for each detail.
  ReadOperation operation;
  ShortDateReader dates;
  const LongDetailReader read_detail = [&](const LongRecord& detail,
                                           unsigned int number, int64_t cents,
                                           Chaine& detail_failure) {
    BDate date;
    if (!dates.Read(detail.Get(kDate), kDate, number, date, detail_failure))
      return false;
    if (read.operation_count == 0) read.name = OrderingName(header, detail);
    ReadDetail(detail, cents, operation);
    add_operation(operation);
    ++read.operation_count;
    return true;
  };
  if (!ReadLongFile(stream, kLayout, header, total, read_detail, failure) ||
      IsEfci(header)) {
    // The total of an EFCI file has no amount: say what the file is.
    if (IsEfci(header)) failure = kEfciFile;
    return false;
  }
  // The details and the total carry the file's creation date.
  const unsigned int total_number = read.operation_count + 2;
  if (!dates.Read(header.Get(kDate), kDate, 1, read.requested_date, failure) ||
      !dates.Read(total.Get(kDate), kDate, total_number, read.creation_date,
                  failure))
    return false;
  read.account =
      AccountFromRibFields(header.Get(kBankCode), header.Get(kBranchCode),
                           header.Get(kAccountNumber));
  read.treasury_account = Text(header, kTreasuryAccount);
  if (read.operation_count == 0) read.name = Text(header, kName);
  file = std::move(read);
  return true;
}

}  // namespace orvsepa::flat::collectivites
