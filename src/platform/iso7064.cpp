#include "platform/iso7064.h"

#include <cstdint>

namespace orvsepa {

int Mod97(std::string_view text, int remainder) {
  // The number is gathered in 64 bits and reduced only when it nears the
  // limit: a few divisions per identifier instead of one per character.
  constexpr uint64_t kReduceAbove = 1'000'000'000'000'000;  // 10^15
  uint64_t value = static_cast<uint64_t>(remainder);
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + static_cast<uint64_t>(c - '0');
    } else if (c >= 'A' && c <= 'Z') {
      value = value * 100 + static_cast<uint64_t>(c - 'A' + 10);
    } else {
      return -1;
    }
    if (value >= kReduceAbove) value %= 97;
  }
  return static_cast<int>(value % 97);
}

}  // namespace orvsepa
