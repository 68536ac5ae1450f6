// What every reader of the fixed-width files shares: records taken one at a
// time and numbered, amount and date fields read strictly, and the reasons a
// reader gives for a file it refuses, each naming the record, the position
// and what was found there.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_READING_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_READING_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/platform/iban.h"
#include "serializers/flat/record.h"

class EInetIStream;

namespace orvsepa::flat {

// The reasons that open every refusal of a file that is not of the format.
inline constexpr const char* kNoHeader = "Impossible de lire l'ent\xEAte";
inline constexpr const char* kWrongFormat =
    "Le format de fichier n'est pas correct";
// The kind of document a file holds, when it is not the one asked for.
inline constexpr const char* kHoldsDirectDebits =
    "Le fichier contient des pr\xE9l\xE8vements, pas des virements";
inline constexpr const char* kHoldsCreditTransfers =
    "Le fichier contient des virements, pas des pr\xE9l\xE8vements";

// Skips the line ends at the front of the stream's buffer, then takes the next
// `length` characters into record. False at the end of the stream when fewer
// remain; they are then left in the buffer (see RemainingLength).
bool ReadRecord(EInetIStream& stream, char* record, size_t length);

// The characters left in the stream once ReadRecord has answered false, line
// ends excluded: a record cut short when not 0.
size_t RemainingLength(const EInetIStream& stream);

// The records of one file, taken in order and numbered from 1.
template <size_t Length>
class RecordStream {
 public:
  enum Outcome { kRecord, kEnd, kCut };

  explicit RecordStream(EInetIStream& stream) : stream_(stream) {}

  // kRecord when the next record was read into record; kEnd at the end of the
  // file; kCut when the file ends inside a record (CutLength() characters).
  Outcome Next(Record<Length>& record) {
    if (ReadRecord(stream_, record.Data(), Length)) {
      ++number_;
      return kRecord;
    }
    cut_length_ = RemainingLength(stream_);
    return cut_length_ == 0 ? kEnd : kCut;
  }

  // The number of the last record read; the next one's after kCut.
  unsigned int Number() const { return number_; }
  size_t CutLength() const { return cut_length_; }

 private:
  EInetIStream& stream_;
  unsigned int number_ = 0;
  size_t cut_length_ = 0;
};

// The reasons of a refusal, in French, naming what the reader found.
namespace reason {

// "Enregistrement 3 : fichier tronqué, 37 caractères au lieu de 160".
Chaine Cut(unsigned int number, size_t found, size_t length);
// A line end at `position` among the characters of record `number`: that
// record, or the one before it, is not `length` characters long.
Chaine WrongLength(unsigned int number, size_t position, size_t length);
// Record `number` holds `found` where `expected` was due.
Chaine UnexpectedRecord(unsigned int number, std::string_view found,
                        const char* expected);
// The file ends before the total of the group opened at record `header`.
Chaine MissingTotal(unsigned int header, std::string_view total_code);
// The total record `number` states `stated` cents; the details sum to `read`.
Chaine TotalDiffers(unsigned int number, int64_t stated, int64_t read);
// Record `number` holds the sequence number `found` instead of its own.
Chaine SequenceDiffers(unsigned int number, std::string_view found);
// The field at `position` of record `number` repeats the header differently.
Chaine RepeatDiffers(unsigned int number, size_t position,
                     std::string_view found);
// An amount field that is not the digits of an amount, or too large.
Chaine BadAmount(unsigned int number, size_t position, std::string_view found,
                 size_t width);
Chaine AmountTooLarge(unsigned int number, size_t position,
                      std::string_view found);
// The details of a group sum to more than any amount can hold.
Chaine SumTooLarge(unsigned int number);
// A date field that is no date.
Chaine BadDate(unsigned int number, size_t position, std::string_view found);
// An operation code that is not two digits.
Chaine BadOperationCode(unsigned int number, size_t position,
                        std::string_view found);
// A file of the other kind: the code found in record `number`.
Chaine OtherKind(const char* kind, unsigned int number, size_t position,
                 std::string_view code);

}  // namespace reason

// The cents of an amount field: exactly the digits the field's width holds,
// at most what ECurrency holds in cents. False otherwise, with the reason.
bool ReadCents(std::string_view field_text, Field field, unsigned int number,
               int64_t& cents, Chaine& failure);

// The year of today's local date, which ReadShortDate places the short years
// near. A reader asks once per file: the local time takes the process's time
// zone, looked up on every call.
int CurrentYear();

// The date of a short date field (DDMMY or DDMMYY, see ParseShortDate, the
// year placed near current_year): a field of spaces or of zeros (what the
// writers give for a date not set) reads as BDate(); digits that make no date
// refuse the file.
bool ReadShortDate(std::string_view field_text, Field field,
                   unsigned int number, int current_year, BDate& date,
                   Chaine& failure);

// The short date fields of one file, read as ReadShortDate reads them near
// today's year, asked once, with the last text read and its date remembered:
// the details of the 240-character files all carry the file's creation date.
class ShortDateReader {
 public:
  ShortDateReader() : current_year_(CurrentYear()) {}

  bool Read(std::string_view field_text, Field field, unsigned int number,
            BDate& date, Chaine& failure);

 private:
  int current_year_;
  std::string last_text_;
  BDate last_date_;
};

// The IBAN of the French account whose RIB parts are given, each without the
// spaces at its ends; the key is the one computed from the other parts.
EIBAN AccountFromRib(std::string_view bank_code, std::string_view branch_code,
                     std::string_view account_number);

// The IBAN of the RIB held in three fields of a record, each padded with
// spaces or not: AccountFromRib of the fields without those spaces.
EIBAN AccountFromRibFields(std::string_view bank_field,
                           std::string_view branch_field,
                           std::string_view account_field);

// Adds cents to a running sum; false when the sum would leave what ECurrency
// holds in cents.
bool AddCents(int64_t& sum, int64_t cents);

}  // namespace orvsepa::flat

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_READING_H_
