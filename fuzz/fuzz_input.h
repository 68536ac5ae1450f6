// The fuzzers' share of their input: bytes taken from the front as small
// numbers and texts, the rest as one text, and a check that aborts the run
// when an oracle fails (libFuzzer then keeps the input as a crash).
#ifndef ORVSEPA_FUZZ_FUZZ_INPUT_H_
#define ORVSEPA_FUZZ_FUZZ_INPUT_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "orvsepa/foundation/chaine.h"

namespace orvsepa::fuzz {

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size)
      : bytes_(reinterpret_cast<const char*>(data), size) {}

  bool Empty() const { return bytes_.empty(); }
  // The next byte, 0 once the input is used up.
  uint8_t Byte() {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
  }
  // A number from 0 to limit - 1. REQUIRES: limit > 0.
  unsigned Below(unsigned limit) { return Byte() % limit; }
  bool Flag() { return (Byte() & 1) != 0; }
  // A text of up to max_length bytes: a length byte, then the bytes.
  Chaine Text(size_t max_length = 255) {
    const size_t length =
        std::min<size_t>(Byte() % (max_length + 1), bytes_.size());
    const Chaine text(bytes_.data(), length);
    bytes_.remove_prefix(length);
    return text;
  }
  // What is left, all of it.
  std::string_view Rest() {
    const std::string_view rest = bytes_;
    bytes_ = std::string_view();
    return rest;
  }

 private:
  std::string_view bytes_;
};

// Aborts with what failed when condition is false.
inline void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "oracle failed: %s\n", what);
  std::abort();
}

}  // namespace orvsepa::fuzz

#endif  // ORVSEPA_FUZZ_FUZZ_INPUT_H_
