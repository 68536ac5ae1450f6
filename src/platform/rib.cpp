/*
 * Derives a RIB's two-digit key from its other parts and checks the stored key against it as text.
 */
#include "orvsepa/platform/rib.h"

#include <cstddef>
#include <string_view>

#include "platform/rib_key.h"

namespace {

constexpr size_t kKeyLength = 2;

bool AllDigits(std::string_view text, size_t length) {
  if (text.size() != length) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

Chaine CRIB::ExpectedKey() const {
  const int key = orvsepa::RibKey(agence, guichet, compte);
  // A part that is not well-formed gives an empty key, which IsValidEx() turns into 0.
  if (key < 0) return Chaine();
  // The key is 1 to 97, so two digits always hold it: 5 gives "05".
  const char digits[] = {static_cast<char>('0' + key / 10),
                         static_cast<char>('0' + key % 10)};
  return Chaine(digits, sizeof digits);
}

int CRIB::IsValidEx() const {
  if (!AllDigits(cle, kKeyLength)) return 0;
  const Chaine expected = ExpectedKey();
  return !expected.IsEmpty() && expected == cle ? 1 : 0;
}
