/*
 * Judges how long a text becomes in the SEPA characters without converting it. The conversion is
 * asked once for each of the 256 byte values, and both functions then read the table of lengths:
 * FitOfWritten scans a short text for one kept byte, and takes the sum for a longer one.
 */
#include "serializers/sepa/sepa_written_length.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "orvsepa/serializers/payment_serializer_tools.h"

namespace orvsepa::sepa {
namespace {

struct WrittenLengthTable {
  std::array<uint8_t, 256> lengths{};
  size_t most = 0;
};

// The length the conversion gives each byte alone, asked of the conversion
// itself once.
const WrittenLengthTable& WrittenLengths() {
  // Built on the first call; C++ runs the initialiser of a local static once even when several
  // threads arrive together.
  static const WrittenLengthTable table = [] {
    WrittenLengthTable result;
    for (size_t byte = 0; byte < result.lengths.size(); ++byte) {
      const char c = static_cast<char>(byte);
      const size_t length =
          EPaymentSerializerTools::ToSEPAChars(Chaine(&c, 1)).Length();
      result.lengths[byte] = static_cast<uint8_t>(length);
      if (length > result.most) result.most = length;
    }
    return result;
  }();
  return table;
}

}  // namespace

size_t WrittenLengthBound(const Chaine& text) {
  const std::array<uint8_t, 256>& lengths = WrittenLengths().lengths;
  size_t bound = 0;
  // The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
  for (const char c : text.View())
    bound += lengths[static_cast<unsigned char>(c)];
  return bound;
}

WrittenFit FitOfWritten(const Chaine& text, size_t max_length) {
  const WrittenLengthTable& table = WrittenLengths();
  const std::string_view bytes = text.View();
  // Short texts cannot outgrow the bound: only whether a byte is kept counts.
  if (bytes.size() * table.most <= max_length) {
    for (const char c : bytes) {
      if (table.lengths[static_cast<unsigned char>(c)] != 0)
        return WrittenFit::kWithin;
    }
    return WrittenFit::kNothingLeft;
  }
  // Reached when the most per byte could pass the bound: with a bound of 35 and a most of 3, from
  // 12 bytes on (36).
  const size_t bound = WrittenLengthBound(text);
  if (bound == 0) return WrittenFit::kNothingLeft;
  return bound <= max_length ? WrittenFit::kWithin : WrittenFit::kUnknown;
}

}  // namespace orvsepa::sepa
