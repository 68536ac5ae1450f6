// The reading of the 240-character files (public-sector and EFCI): one header
// "01", its details "04" and a total "09", each record carrying its sequence
// number, checked whole before the document is filled.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_LONG_FILE_READER_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_LONG_FILE_READER_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "serializers/flat/record.h"

class EInetIStream;

namespace orvsepa::flat {

inline constexpr size_t kLongRecordLength = 240;
using LongRecord = Record<kLongRecordLength>;

// Where a 240-character format keeps what the reader checks.
struct LongFileLayout {
  Field record_code;
  Field sequence_number;  // "%06u", the header is 1
  std::string_view header_code;
  std::string_view detail_code;
  std::string_view total_code;
  Field detail_amount;  // cents
  // The total's sum of the details in cents; a width of 0 when the format
  // gives none.
  Field total_amount;
  // What the total repeats of the header; a width of 0 when nothing.
  Field repeated;
};

// Reads one detail, the record number and its amount given; false with the
// reason in failure when a field cannot be read.
using LongDetailReader =
    std::function<bool(const LongRecord& detail, unsigned int number,
                       int64_t cents, Chaine& failure)>;

// Reads the whole file: the header into header, every detail through
// read_detail, in order, then the total into total. False, with the reason in
// failure, when no header can be read ("Impossible de lire l'entête"), the
// first record is no header ("Le format de fichier n'est pas correct"), a
// record is of another length or cut short, out of place or numbered out of
// turn, the total is missing, its sum differs from the details' or it does not
// repeat the header, an amount is not the digits of its field, or a record
// follows the total.
bool ReadLongFile(EInetIStream& stream, const LongFileLayout& layout,
                  LongRecord& header, LongRecord& total,
                  const LongDetailReader& read_detail, Chaine& failure);

}  // namespace orvsepa::flat

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_LONG_FILE_READER_H_
