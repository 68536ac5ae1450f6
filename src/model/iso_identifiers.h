// The forms of two ISO identifiers that the 2019 SEPA messages carry: the
// legal entity identifier (ISO 17442) and the unique end-to-end transaction
// reference (a version 4 UUID, RFC 4122).
#ifndef ORVSEPA_SRC_MODEL_ISO_IDENTIFIERS_H_
#define ORVSEPA_SRC_MODEL_ISO_IDENTIFIERS_H_

#include <string>
#include <string_view>

namespace orvsepa::model {

// 18 capital letters or digits, then 2 check digits, the whole number being 1
// modulo 97 (ISO 7064 mod 97-10).
bool IsLegalEntityIdentifier(std::string_view text);

// The schemas' form: lower-case hexadecimal in groups of 8-4-4-4-12, version
// digit 4 and variant 8, 9, a or b.
bool IsUuidVersion4(std::string_view text);

// A new random version 4 UUID in that form.
std::string NewUuidVersion4();

}  // namespace orvsepa::model

#endif  // ORVSEPA_SRC_MODEL_ISO_IDENTIFIERS_H_
