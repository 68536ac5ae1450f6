// What the readers of the 240-character credit transfer files (public-sector
// and EFCI) share: the first record, the accounts and the detail records,
// whose creditor fields stand at the same positions in both formats.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_TRANSFER_RECORD_READER_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_TRANSFER_RECORD_READER_H_

#include <functional>
#include <optional>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/platform/iban.h"
#include "serializers/flat/flat_reading.h"
#include "serializers/flat/record.h"

namespace orvsepa::flat {

inline constexpr size_t kLongRecordLength = 240;
using LongRecord = Record<kLongRecordLength>;

// Reads the next record of the stream; false at its end.
using RecordSource = std::function<bool(LongRecord&)>;
// Turns a record date back into a full date.
using DateParser = BDate (*)(const Chaine&);

// Where a detail record holds its date and the creditor side of a transfer.
struct TransferFields {
  Field record_code;
  Field date;
  Field bank_code;
  Field branch_code;
  Field account_number;
  Field name;
  Field agent_name;
  Field remittance;
  Field amount;  // cents
};

// Reads the first record into header. Null when it was read and opens with
// header_code; otherwise the reason to give in LastError().
const char* ReadHeader(const RecordSource& next, Field record_code,
                       std::string_view header_code, LongRecord& header);

// Reads the detail records that follow the header, as long as they open with
// detail_code, into transfers of block; the record that ends them is consumed
// and nothing after it is read. last_date becomes the date of the last detail
// read, or stays empty when there was none. Null when the details were read;
// otherwise the reason to give in LastError(). A line end among the characters
// of a record means that a record of the wrong length stands before it or is
// this one: a detail would be read shifted, into a wrong account or amount,
// and any other record but a total would end the details early, hiding those
// after it; the file is refused. A total cut short is not read and does no
// harm.
const char* ReadTransfers(const RecordSource& next, DateParser parse_date,
                          const TransferFields& fields,
                          std::string_view detail_code,
                          std::string_view total_code,
                          ECreditTransferData::CPaymentInformation& block,
                          std::optional<BDate>& last_date);

}  // namespace orvsepa::flat

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_TRANSFER_RECORD_READER_H_
