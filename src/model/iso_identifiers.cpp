/*
 * Tests two identifiers character by character and generates one of them from random bits. Both
 * tests settle the length first, so the fixed positions they read afterwards exist.
 * NewUuidVersion4 writes the form IsUuidVersion4 accepts, so a change of form must be made in
 * both.
 */
#include "model/iso_identifiers.h"

#include <cstdint>
#include <random>

#include "platform/iso7064.h"

namespace orvsepa::model {
namespace {

bool IsLowerHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

}  // namespace

bool IsLegalEntityIdentifier(std::string_view text) {
  if (text.size() != 20) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool digit = c >= '0' && c <= '9';
    // Positions 18 and 19 are the check digits, where a letter fails.
    if (!digit && (i >= 18 || c < 'A' || c > 'Z')) return false;
  }
  return Mod97(text) == 1;
}

bool IsUuidVersion4(std::string_view text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !IsLowerHex(text[i])) return false;
  }
  // Index 14 opens the third group and index 19 the fourth, after the dashes at 8, 13 and 18.
  const char variant = text[19];
  return text[14] == '4' &&
         (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

std::string NewUuidVersion4() {
  // One generator per thread, seeded once from the system's entropy.
  thread_local std::mt19937_64 generator{[] {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return std::mt19937_64(seed);
  }()};
  uint64_t high = generator();
  uint64_t low = generator();
  high = (high & ~0xF000ULL) | 0x4000ULL;          // version 4
  low = (low & ~(0xCULL << 60)) | (0x8ULL << 60);  // variant 10
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(36);
  for (int i = 0; i < 32; ++i) {
    const uint64_t half = i < 16 ? high : low;
    // Digit 12 is read with shift 12, the four bits set to 4 above, and lands at index 14 after
    // two dashes.
    const int shift = 60 - 4 * (i % 16);
    text.push_back(kDigits[(half >> shift) & 0xF]);
    if (i == 7 || i == 11 || i == 15 || i == 19) text.push_back('-');
  }
  return text;
}

}  // namespace orvsepa::model
