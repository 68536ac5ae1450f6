// The check digits that some countries keep inside the account identifier
// (BBAN) of their IBANs, besides the IBAN's own two.
#ifndef ORVSEPA_SRC_PLATFORM_NATIONAL_CHECK_DIGITS_H_
#define ORVSEPA_SRC_PLATFORM_NATIONAL_CHECK_DIGITS_H_

#include <string_view>

namespace orvsepa {

// True when the national check digits inside the BBAN of an IBAN in electronic
// form are right, or when its country has none checked here. Checked: Belgium,
// Spain, Italy and San Marino, Portugal, Norway, Finland, Poland, the Czech
// Republic and Slovakia, Hungary, Croatia, Estonia, Albania, Slovenia, Bosnia
// and Herzegovina, Montenegro, North Macedonia, Serbia and Timor-Leste. France,
// Monaco and the French overseas prefixes carry a RIB key, which CRIB checks. A
// text without its country's length and structure gives true: it has no
// national digits.
bool HasValidNationalCheckDigits(std::string_view iban);
// The same for an IBAN that EIBAN::IsValid() accepts, whose length and
// structure are known to be its country's: they are not tested again.
bool HasValidNationalCheckDigitsOfValidIban(std::string_view iban);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_NATIONAL_CHECK_DIGITS_H_
