#include "serializers/sepa/sepa_written_length.h"

#include <array>
#include <cstdint>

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
  for (const char c : text.View())
    bound += lengths[static_cast<unsigned char>(c)];
  return bound;
}

size_t MostWrittenPerByte() { return WrittenLengths().most; }

bool NothingWritten(const Chaine& text) {
  const std::array<uint8_t, 256>& lengths = WrittenLengths().lengths;
  for (const char c : text.View()) {
    if (lengths[static_cast<unsigned char>(c)] != 0) return false;
  }
  return true;
}

}  // namespace orvsepa::sepa
