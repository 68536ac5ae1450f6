#include "serializers/flat/cfonb_reader.h"

#include "serializers/flat/cfonb_format.h"
#include "serializers/flat/flat_reading.h"

namespace orvsepa::flat::cfonb {
namespace {

using Records = RecordStream<kRecordLength>;

constexpr const char* kAfterHeader =
    "\"06\", \"07\" ou \"08\" (d\xE9tail ou total)";
constexpr const char* kAfterTotal = "\"03\" (ent\xEAte) ou la fin du fichier";

// A left-aligned text field, as the writers put it.
Chaine Text(const CfonbRecord& record, Field field) {
  return Chaine(record.GetText(field));
}

EIBAN Account(const CfonbRecord& record) {
  return AccountFromRibFields(record.Get(kBankCode), record.Get(kBranchCode),
                              record.Get(kAccountNumber));
}

// Reads the records of one file and keeps the reason of the first fault.
class FileReader {
 public:
  FileReader(EInetIStream& stream, Kind kind, RemiseBuilder& builder)
      : records_(stream),
        kind_(kind),
        builder_(builder),
        current_year_(CurrentYear()) {}

  bool Read() {
    if (!ReadFirstHeader()) return false;
    for (;;) {
      if (!ReadRemise()) return false;
      const Records::Outcome outcome = records_.Next(record_);
      if (outcome == Records::kEnd) return true;
      if (!IsUsable(outcome)) return false;
      if (!record_.Holds(kRecordCode, kHeaderCode))
        return Fail(reason::UnexpectedRecord(
            records_.Number(), record_.Get(kRecordCode), kAfterTotal));
    }
  }

  const Chaine& Failure() const { return failure_; }

 private:
  bool Fail(const Chaine& failure) {
    failure_ = failure;
    return false;
  }

  bool ReadFirstHeader() {
    if (records_.Next(record_) != Records::kRecord) return Fail(kNoHeader);
    if (!record_.Holds(kRecordCode, kHeaderCode) || !record_.IsWhole())
      return Fail(kWrongFormat);
    return true;
  }

  // A record was read whole and is of the kind asked for; false otherwise,
  // the reason kept (a cut record, a line end inside, the other kind).
  bool IsUsable(Records::Outcome outcome) {
    const unsigned int number = records_.Number();
    if (outcome == Records::kCut)
      return Fail(reason::Cut(number + 1, records_.CutLength(), kRecordLength));
    if (outcome == Records::kEnd) return false;
    if (!record_.IsWhole())
      return Fail(reason::WrongLength(
          number, record_.View().find_first_of("\r\n") + 1, kRecordLength));
    const std::string_view code = record_.Get(kOperationCode);
    if (IsDirectDebitOperation(code) != (kind_ == Kind::kDirectDebit))
      return Fail(reason::OtherKind(kind_ == Kind::kDirectDebit
                                        ? kHoldsCreditTransfers
                                        : kHoldsDirectDebits,
                                    number, kOperationCode.position, code));
    return true;
  }

  // The header in record_, its details and its total.
  // The operation code and issuer number of a detail or total are the
  // header's: a record of another remise or another issuer would be read
  // into this one.
  bool RepeatsHeader(const CfonbRecord& header) {
    for (const Field field : {kOperationCode, kIssuerNumber}) {
      if (record_.Get(field) != header.Get(field))
        return Fail(reason::RepeatDiffers(records_.Number(), field.position,
                                          record_.Get(field)));
    }
    return true;
  }

  bool ReadRemise() {
    const unsigned int header_number = records_.Number();
    Remise remise;
    if (!IsUsable(Records::kRecord) || !ReadHeader(remise)) return false;
    builder_.StartRemise(remise);
    const CfonbRecord header = record_;
    bool has_operation = false;
    int64_t sum = 0;
    for (;;) {
      const Records::Outcome outcome = records_.Next(record_);
      if (outcome == Records::kEnd)
        return Fail(reason::MissingTotal(header_number, kTotalCode));
      if (!IsUsable(outcome)) return false;
      const std::string_view code = record_.Get(kRecordCode);
      if ((code == kDetailCode || code == kTotalCode) && !RepeatsHeader(header))
        return false;
      if (code == kDetailCode) {
        if (!ReadDetail(operation_)) return false;
        if (!AddCents(sum, operation_.cents))
          return Fail(reason::SumTooLarge(records_.Number()));
        builder_.AddOperation(operation_);
        has_operation = true;
      } else if (code == kTotalCode) {
        return CheckTotal(sum);
      } else if (code != kComplementCode || !has_operation) {
        // A complementary record adds to the detail before it; what it adds
        // has no place in the document and is stepped over.
        return Fail(
            reason::UnexpectedRecord(records_.Number(), code, kAfterHeader));
      }
    }
  }

  bool ReadHeader(Remise& remise) {
    const std::string_view code = record_.Get(kOperationCode);
    if (code.find_first_not_of("0123456789") != std::string_view::npos)
      return Fail(reason::BadOperationCode(records_.Number(),
                                           kOperationCode.position, code));
    remise.operation_code =
        static_cast<int32_t>(Chaine(record_.Get(kOperationCode)).ToLong());
    remise.issuer_number = Chaine(record_.GetRightAligned(kIssuerNumber));
    if (!ReadShortDate(record_.Get(header::kRequestedDate),
                       header::kRequestedDate, records_.Number(), current_year_,
                       remise.requested_date, failure_))
      return false;
    remise.initiating_party_name = Text(record_, header::kInitiatingPartyName);
    remise.payment_information_id =
        Text(record_, header::kPaymentInformationId);
    remise.account = Account(record_);
    return true;
  }

  // The detail in record_, whose views operation then holds.
  bool ReadDetail(Operation& operation) {
    operation.end_to_end_id = record_.GetText(detail::kEndToEndId);
    operation.name = record_.GetText(detail::kName);
    operation.agent_name = record_.GetText(detail::kAgentName);
    operation.account = Account(record_);
    if (!ReadCents(record_.Get(detail::kAmount), detail::kAmount,
                   records_.Number(), operation.cents, failure_))
      return false;
    // A field of spaces only is no text.
    operation.remittance = record_.GetText(detail::kRemittance);
    operation.has_remittance = !operation.remittance.empty();
    return true;
  }

  bool CheckTotal(int64_t sum) {
    int64_t stated = 0;
    if (!ReadCents(record_.Get(total::kAmount), total::kAmount,
                   records_.Number(), stated, failure_))
      return false;
    if (stated != sum)
      return Fail(reason::TotalDiffers(records_.Number(), stated, sum));
    return true;
  }

  Records records_;
  Kind kind_;
  RemiseBuilder& builder_;
  int current_year_;
  CfonbRecord record_;
  // Filled again for each detail.
  Operation operation_;
  Chaine failure_;
};

}  // namespace

bool ReadFile(EInetIStream& stream, Kind kind, RemiseBuilder& builder,
              Chaine& failure) {
  FileReader reader(stream, kind, builder);
  if (reader.Read()) return true;
  failure = reader.Failure();
  return false;
}

}  // namespace orvsepa::flat::cfonb
