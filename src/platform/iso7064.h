// ISO 7064 mod 97-10, the check of IBANs, creditor identifiers and some
// national account numbers.
#ifndef ORVSEPA_SRC_PLATFORM_ISO7064_H_
#define ORVSEPA_SRC_PLATFORM_ISO7064_H_

#include <string_view>

namespace orvsepa {

// The remainder by 97 of the number a text of digits and upper-case letters
// spells (A = 10 ... Z = 35), continued from the remainder of the text before
// it; -1 when the text holds another character.
int Mod97(std::string_view text, int remainder = 0);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_ISO7064_H_
