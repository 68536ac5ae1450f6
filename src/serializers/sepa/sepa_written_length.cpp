#include "serializers/sepa/sepa_written_length.h"

#include <array>
#include <cstdint>

#include "orvsepa/serializers/payment_serializer_tools.h"

namespace orvsepa::sepa {
namespace {

// The length the conversion gives each byte alone, asked of the conversion
// itself once.
const std::array<uint8_t, 256>& WrittenLengths() {
  static const std::array<uint8_t, 256> lengths = [] {
    std::array<uint8_t, 256> result{};
    for (size_t byte = 0; byte < result.size(); ++byte) {
      const char c = static_cast<char>(byte);
      result[byte] = static_cast<uint8_t>(
          EPaymentSerializerTools::ToSEPAChars(Chaine(&c, 1)).Length());
    }
    return result;
  }();
  return lengths;
}

}  // namespace

size_t WrittenLengthBound(const Chaine& text) {
  const std::array<uint8_t, 256>& lengths = WrittenLengths();
  size_t bound = 0;
  for (const char c : text.View())
    bound += lengths[static_cast<unsigned char>(c)];
  return bound;
}

}  // namespace orvsepa::sepa
