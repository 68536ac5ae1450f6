// The IBAN registry: for each country prefix, the IBAN length and the structure
// of the account identifier (BBAN); and the ISO 3166 country codes that BICs
// may carry.
#ifndef ORVSEPA_SRC_PLATFORM_IBAN_REGISTRY_H_
#define ORVSEPA_SRC_PLATFORM_IBAN_REGISTRY_H_

#include <string_view>

namespace orvsepa {

struct IbanCountry {
  std::string_view code;  // two upper-case letters
  int length;             // the whole IBAN, country and check digits included
  // The BBAN in the registry's notation: runs of "<count>!<class>", class n
  // (digits 0-9), a (letters A-Z) or c (letters A-Z and digits), e.g.
  // "5!n5!n11!c2!n".
  std::string_view bban;
};

// The registry entry of a country prefix, or nullptr for a prefix the registry
// lacks.
const IbanCountry* FindIbanCountry(std::string_view code);

// True when bban has exactly the structure given in the registry's notation.
bool MatchesBbanStructure(std::string_view structure, std::string_view bban);

// True for a code assigned in ISO 3166-1 alpha-2 (and XK, which banks use for
// Kosovo).
bool IsIso3166Country(std::string_view code);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_IBAN_REGISTRY_H_
