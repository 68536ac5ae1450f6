/*
 * Reads one file of numbered fixed-length records: a header, details, one total, then nothing but
 * line ends. The layout tells where the fields lie and which codes to expect. Each detail's amount
 * joins a running sum before the record goes to the caller's function, and the total is compared
 * with that sum. The first fault stops the reading, its reason kept in one failure text. Details
 * may already have been handed over when a later fault makes the answer false.
 */
#include "serializers/flat/long_file_reader.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>

#include "serializers/flat/flat_reading.h"

namespace orvsepa::flat {
namespace {

using Records = RecordStream<kLongRecordLength>;

constexpr const char* kAfterHeaderCodes =
    "\"04\" ou \"09\" (d\xE9tail ou total)";
constexpr const char* kAfterTotal = "la fin du fichier";

// A number as printf "%06u" writes it: six digits at least, zeros in front.
class SequenceText {
 public:
  // 42 has two digits, so four zeros go in front: "000042". 1234567 gets none and keeps its seven
  // digits. An unsigned int of 32 bits has at most ten, which the 16 characters hold.
  explicit SequenceText(unsigned int number) {
    char digits[16];
    char* const end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    const auto count = static_cast<size_t>(end - digits);
    const size_t zeros = count < kWidth ? kWidth - count : 0;
    std::fill(text_, text_ + zeros, '0');
    std::copy(digits, end, text_ + zeros);
    length_ = zeros + count;
  }
  // The view points into this object and must not outlive it.
  std::string_view View() const { return std::string_view(text_, length_); }

 private:
  static constexpr size_t kWidth = 6;
  char text_[16];
  size_t length_;
};

// Reads the records of one file and keeps the reason of the first fault.
class LongFileReader {
 public:
  LongFileReader(EInetIStream& stream, const LongFileLayout& layout,
                 const LongDetailReader& read_detail)
      : records_(stream), layout_(layout), read_detail_(read_detail) {}

  bool Read(LongRecord& header, LongRecord& total) {
    if (records_.Next(header) != Records::kRecord) return Fail(kNoHeader);
    // The codes are tested before the sequence number, so that a file of another format is refused
    // as such and not for a wrong number.
    if (!header.Holds(layout_.record_code, layout_.header_code) ||
        !header.IsWhole())
      return Fail(kWrongFormat);
    if (!IsInTurn(header)) return false;
    int64_t sum = 0;
    for (;;) {
      const Records::Outcome outcome = records_.Next(record_);
      // The end must be told apart before IsUsable, which would otherwise test the previous record
      // again. The header is always record 1.
      if (outcome == Records::kEnd)
        return Fail(reason::MissingTotal(1, layout_.total_code));
      if (!IsUsable(outcome)) return false;
      const std::string_view code = record_.Get(layout_.record_code);
      if (SameText(code, layout_.total_code)) break;
      if (!SameText(code, layout_.detail_code))
        return Fail(reason::UnexpectedRecord(records_.Number(), code,
                                             kAfterHeaderCodes));
      if (!ReadDetail(sum)) return false;
    }
    if (!CheckTotal(header, sum)) return false;
    // Copied before CheckEnd, which reads into record_ again. The caller's total is therefore
    // filled even when something after it makes the file refused.
    total = record_;
    return CheckEnd();
  }

  const Chaine& Failure() const { return failure_; }

 private:
  bool Fail(const Chaine& failure) {
    failure_ = failure;
    return false;
  }

  // The record holds its own sequence number.
  bool IsInTurn(const LongRecord& record) {
    if (!record.Holds(layout_.sequence_number,
                      SequenceText(records_.Number()).View()))
      return Fail(reason::SequenceDiffers(records_.Number(),
                                          record.Get(layout_.sequence_number)));
    return true;
  }

  // A record was read whole and numbered in turn; false otherwise, the
  // reason kept.
  bool IsUsable(Records::Outcome outcome) {
    // Only whole records are counted: after three of them, the cut one is number 4.
    if (outcome == Records::kCut)
      return Fail(reason::Cut(records_.Number() + 1, records_.CutLength(),
                              kLongRecordLength));
    // Tested before the sequence number: a record of the wrong length shifts what follows, and its
    // length is the more useful reason. The index found counts from 0, the position reported from
    // 1.
    if (!record_.IsWhole())
      return Fail(reason::WrongLength(records_.Number(),
                                      record_.View().find_first_of("\r\n") + 1,
                                      kLongRecordLength));
    return IsInTurn(record_);
  }

  bool ReadDetail(int64_t& sum) {
    const unsigned int number = records_.Number();
    int64_t cents = 0;
    // ReadCents and read_detail_ write their reason straight into failure_, hence the plain false
    // without Fail.
    if (!ReadCents(record_.Get(layout_.detail_amount), layout_.detail_amount,
                   number, cents, failure_))
      return false;
    if (!AddCents(sum, cents)) return Fail(reason::SumTooLarge(number));
    return read_detail_(record_, number, cents, failure_);
  }

  bool CheckTotal(const LongRecord& header, int64_t sum) {
    const unsigned int number = records_.Number();
    // A width of 0 means the layout has no such field, and its comparison is skipped; the same
    // goes for the repeated field below.
    if (layout_.total_amount.width > 0) {
      int64_t stated = 0;
      if (!ReadCents(record_.Get(layout_.total_amount), layout_.total_amount,
                     number, stated, failure_))
        return false;
      if (stated != sum) return Fail(reason::TotalDiffers(number, stated, sum));
    }
    if (layout_.repeated.width > 0 &&
        record_.Get(layout_.repeated) != header.Get(layout_.repeated))
      return Fail(reason::RepeatDiffers(number, layout_.repeated.position,
                                        record_.Get(layout_.repeated)));
    return true;
  }

  // Nothing but line ends after the total.
  bool CheckEnd() {
    // With the total at record 5, ten stray characters are reported as record 6 cut short, and a
    // full record as an unexpected one.
    const Records::Outcome outcome = records_.Next(record_);
    if (outcome == Records::kEnd) return true;
    if (outcome == Records::kCut)
      return Fail(reason::Cut(records_.Number() + 1, records_.CutLength(),
                              kLongRecordLength));
    return Fail(reason::UnexpectedRecord(
        records_.Number(), record_.Get(layout_.record_code), kAfterTotal));
  }

  Records records_;
  // Both references are borrowed: the layout and the function must outlive the reader, which lives
  // only for one ReadLongFile call.
  const LongFileLayout& layout_;
  const LongDetailReader& read_detail_;
  // Holds in turn each detail, the total and whatever follows it, each read overwriting the one
  // before.
  LongRecord record_;
  Chaine failure_;
};

}  // namespace

bool ReadLongFile(EInetIStream& stream, const LongFileLayout& layout,
                  LongRecord& header, LongRecord& total,
                  const LongDetailReader& read_detail, Chaine& failure) {
  LongFileReader reader(stream, layout, read_detail);
  if (reader.Read(header, total)) return true;
  // Written only on a refusal; on success the caller's failure is left as it was.
  failure = reader.Failure();
  return false;
}

}  // namespace orvsepa::flat
