#include "platform/iban_registry.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace orvsepa {
namespace {

// The SWIFT IBAN registry, with the newer entries MN, NI, OM, SO and YE, the
// French territories that some accounts still carry with the French BBAN (BL GF
// GP MF MQ NC PF PM RE TF WF YT), the Aland Islands with the Finnish BBAN, and
// Congo. Sorted by code.
constexpr IbanCountry kIbanCountries[] = {
    {"AD", 24, "4!n4!n12!c"},           // Andorra
    {"AE", 23, "3!n16!n"},              // United Arab Emirates (The)
    {"AL", 28, "8!n16!c"},              // Albania
    {"AT", 20, "5!n11!n"},              // Austria
    {"AX", 18, "14!n"},                 // Aland Islands (Finnish BBAN)
    {"AZ", 28, "4!a20!c"},              // Azerbaijan
    {"BA", 20, "3!n3!n8!n2!n"},         // Bosnia and Herzegovina
    {"BE", 16, "3!n7!n2!n"},            // Belgium
    {"BG", 22, "4!a4!n2!n8!c"},         // Bulgaria
    {"BH", 22, "4!a14!c"},              // Bahrain
    {"BI", 27, "5!n5!n11!n2!n"},        // Burundi
    {"BL", 27, "5!n5!n11!c2!n"},        // Saint Barthelemy
    {"BR", 29, "8!n5!n10!n1!a1!c"},     // Brazil
    {"BY", 28, "4!c4!n16!c"},           // Republic of Belarus
    {"CG", 27, "5!n5!n11!n2!n"},        // Congo
    {"CH", 21, "5!n12!c"},              // Switzerland
    {"CR", 22, "4!n14!n"},              // Costa Rica
    {"CY", 28, "3!n5!n16!c"},           // Cyprus
    {"CZ", 24, "4!n6!n10!n"},           // Czechia
    {"DE", 22, "8!n10!n"},              // Germany
    {"DJ", 27, "5!n5!n11!n2!n"},        // Djibouti
    {"DK", 18, "4!n9!n1!n"},            // Denmark
    {"DO", 28, "4!c20!n"},              // Dominican Republic
    {"EE", 20, "2!n2!n11!n1!n"},        // Estonia
    {"EG", 29, "4!n4!n17!n"},           // Egypt
    {"ES", 24, "4!n4!n1!n1!n10!n"},     // Spain
    {"FI", 18, "3!n11!n"},              // Finland
    {"FO", 18, "4!n9!n1!n"},            // Faroe Islands
    {"FR", 27, "5!n5!n11!c2!n"},        // France
    {"GB", 22, "4!a6!n8!n"},            // United Kingdom
    {"GE", 22, "2!a16!n"},              // Georgia
    {"GF", 27, "5!n5!n11!c2!n"},        // French Guiana
    {"GI", 23, "4!a15!c"},              // Gibraltar
    {"GL", 18, "4!n9!n1!n"},            // Greenland
    {"GP", 27, "5!n5!n11!c2!n"},        // Guadeloupe
    {"GR", 27, "3!n4!n16!c"},           // Greece
    {"GT", 28, "4!c20!c"},              // Guatemala
    {"HR", 21, "7!n10!n"},              // Croatia
    {"HU", 28, "3!n4!n1!n15!n1!n"},     // Hungary
    {"IE", 22, "4!a6!n8!n"},            // Ireland
    {"IL", 23, "3!n3!n13!n"},           // Israel
    {"IQ", 23, "4!a3!n12!n"},           // Iraq
    {"IS", 26, "4!n2!n6!n10!n"},        // Iceland
    {"IT", 27, "1!a5!n5!n12!c"},        // Italy
    {"JO", 30, "4!a4!n18!c"},           // Jordan
    {"KW", 30, "4!a22!c"},              // Kuwait
    {"KZ", 20, "3!n13!c"},              // Kazakhstan
    {"LB", 28, "4!n20!c"},              // Lebanon
    {"LC", 32, "4!a24!c"},              // Saint Lucia
    {"LI", 21, "5!n12!c"},              // Liechtenstein
    {"LT", 20, "5!n11!n"},              // Lithuania
    {"LU", 20, "3!n13!c"},              // Luxembourg
    {"LV", 21, "4!a13!c"},              // Latvia
    {"LY", 25, "3!n3!n15!n"},           // Libya
    {"MC", 27, "5!n5!n11!c2!n"},        // Monaco
    {"MD", 24, "2!c18!c"},              // Moldova
    {"ME", 22, "3!n13!n2!n"},           // Montenegro
    {"MF", 27, "5!n5!n11!c2!n"},        // Saint Martin (French Part)
    {"MK", 19, "3!n10!c2!n"},           // Macedonia
    {"MN", 20, "16!n"},                 // Mongolia
    {"MQ", 27, "5!n5!n11!c2!n"},        // Martinique
    {"MR", 27, "5!n5!n11!n2!n"},        // Mauritania
    {"MT", 31, "4!a5!n18!c"},           // Malta
    {"MU", 30, "4!a2!n2!n12!n3!n3!a"},  // Mauritius
    {"NC", 27, "5!n5!n11!c2!n"},        // New Caledonia
    {"NI", 28, "4!a20!n"},              // Nicaragua
    {"NL", 18, "4!a10!n"},              // Netherlands (The)
    {"NO", 15, "4!n6!n1!n"},            // Norway
    {"OM", 23, "3!n16!c"},              // Oman
    {"PF", 27, "5!n5!n11!c2!n"},        // French Polynesia
    {"PK", 24, "4!a16!c"},              // Pakistan
    {"PL", 28, "8!n16!n"},              // Poland
    {"PM", 27, "5!n5!n11!c2!n"},        // Saint-Pierre and Miquelon
    {"PS", 29, "4!a21!c"},              // Palestine, State of
    {"PT", 25, "4!n4!n11!n2!n"},        // Portugal
    {"QA", 29, "4!a21!c"},              // Qatar
    {"RE", 27, "5!n5!n11!c2!n"},        // Reunion
    {"RO", 24, "4!a16!c"},              // Romania
    {"RS", 22, "3!n13!n2!n"},           // Serbia
    {"RU", 33, "9!n5!n15!c"},           // Russia
    {"SA", 24, "2!n18!c"},              // Saudi Arabia
    {"SC", 31, "4!a2!n2!n16!n3!a"},     // Seychelles
    {"SD", 18, "2!n12!n"},              // Sudan
    {"SE", 24, "3!n16!n1!n"},           // Sweden
    {"SI", 19, "5!n8!n2!n"},            // Slovenia
    {"SK", 24, "4!n6!n10!n"},           // Slovakia
    {"SM", 27, "1!a5!n5!n12!c"},        // San Marino
    {"SO", 23, "19!n"},                 // Somalia
    {"ST", 25, "4!n4!n11!n2!n"},        // Sao Tome and Principe
    {"SV", 28, "4!a20!n"},              // El Salvador
    {"TF", 27, "5!n5!n11!c2!n"},        // French Southern Territories
    {"TL", 23, "3!n14!n2!n"},           // Timor-Leste
    {"TN", 24, "2!n3!n13!n2!n"},        // Tunisia
    {"TR", 26, "5!n1!n16!c"},           // Turkey
    {"UA", 29, "6!n19!c"},              // Ukraine
    {"VA", 22, "3!n15!n"},              // Vatican City State
    {"VG", 24, "4!a16!n"},              // Virgin Islands
    {"WF", 27, "5!n5!n11!c2!n"},        // Wallis and Futuna
    {"XK", 20, "4!n10!n2!n"},           // Kosovo
    {"YE", 30, "4!a4!n18!c"},           // Yemen
    {"YT", 27, "5!n5!n11!c2!n"},        // Mayotte
};

constexpr bool CodeLess(const IbanCountry& a, const IbanCountry& b) {
  return a.code < b.code;
}
static_assert(std::is_sorted(std::begin(kIbanCountries),
                             std::end(kIbanCountries), CodeLess));

// ISO 3166-1 alpha-2, sorted; XK (Kosovo) is not assigned by ISO but used by
// banks.
constexpr std::string_view kCountries[] = {
    "AD", "AE", "AF", "AG", "AI", "AL", "AM", "AO", "AQ", "AR", "AS", "AT",
    "AU", "AW", "AX", "AZ", "BA", "BB", "BD", "BE", "BF", "BG", "BH", "BI",
    "BJ", "BL", "BM", "BN", "BO", "BQ", "BR", "BS", "BT", "BV", "BW", "BY",
    "BZ", "CA", "CC", "CD", "CF", "CG", "CH", "CI", "CK", "CL", "CM", "CN",
    "CO", "CR", "CU", "CV", "CW", "CX", "CY", "CZ", "DE", "DJ", "DK", "DM",
    "DO", "DZ", "EC", "EE", "EG", "EH", "ER", "ES", "ET", "FI", "FJ", "FK",
    "FM", "FO", "FR", "GA", "GB", "GD", "GE", "GF", "GG", "GH", "GI", "GL",
    "GM", "GN", "GP", "GQ", "GR", "GS", "GT", "GU", "GW", "GY", "HK", "HM",
    "HN", "HR", "HT", "HU", "ID", "IE", "IL", "IM", "IN", "IO", "IQ", "IR",
    "IS", "IT", "JE", "JM", "JO", "JP", "KE", "KG", "KH", "KI", "KM", "KN",
    "KP", "KR", "KW", "KY", "KZ", "LA", "LB", "LC", "LI", "LK", "LR", "LS",
    "LT", "LU", "LV", "LY", "MA", "MC", "MD", "ME", "MF", "MG", "MH", "MK",
    "ML", "MM", "MN", "MO", "MP", "MQ", "MR", "MS", "MT", "MU", "MV", "MW",
    "MX", "MY", "MZ", "NA", "NC", "NE", "NF", "NG", "NI", "NL", "NO", "NP",
    "NR", "NU", "NZ", "OM", "PA", "PE", "PF", "PG", "PH", "PK", "PL", "PM",
    "PN", "PR", "PS", "PT", "PW", "PY", "QA", "RE", "RO", "RS", "RU", "RW",
    "SA", "SB", "SC", "SD", "SE", "SG", "SH", "SI", "SJ", "SK", "SL", "SM",
    "SN", "SO", "SR", "SS", "ST", "SV", "SX", "SY", "SZ", "TC", "TD", "TF",
    "TG", "TH", "TJ", "TK", "TL", "TM", "TN", "TO", "TR", "TT", "TV", "TW",
    "TZ", "UA", "UG", "UM", "US", "UY", "UZ", "VA", "VC", "VE", "VG", "VI",
    "VN", "VU", "WF", "WS", "XK", "YE", "YT", "ZA", "ZM", "ZW",
};
static_assert(std::is_sorted(std::begin(kCountries), std::end(kCountries)));

// The lists looked up by a table of the 26 x 26 codes of two capital letters,
// every check of an IBAN or a BIC looking its country up.
constexpr size_t kCodeSlots = 26 * 26;

// The slot of a code of two capital letters; kCodeSlots for any other text.
constexpr size_t CodeSlot(std::string_view code) {
  if (code.size() != 2 || code[0] < 'A' || code[0] > 'Z' || code[1] < 'A' ||
      code[1] > 'Z')
    return kCodeSlots;
  return static_cast<size_t>(code[0] - 'A') * 26 +
         static_cast<size_t>(code[1] - 'A');
}

static_assert(std::size(kIbanCountries) < 255);

// For each slot, 1 + the index of its country in kIbanCountries, or 0. A code
// of the list that is not two capitals stops the compilation.
constexpr auto kIbanCountrySlots = [] {
  std::array<uint8_t, kCodeSlots> slots{};
  for (size_t i = 0; i < std::size(kIbanCountries); ++i)
    slots.at(CodeSlot(kIbanCountries[i].code)) = static_cast<uint8_t>(i + 1);
  return slots;
}();

constexpr auto kCountrySlots = [] {
  std::array<bool, kCodeSlots> slots{};
  for (std::string_view code : kCountries) slots.at(CodeSlot(code)) = true;
  return slots;
}();

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
bool IsUpperChar(char c) { return c >= 'A' && c <= 'Z'; }
bool IsUpperOrDigitChar(char c) { return IsDigitChar(c) || IsUpperChar(c); }

template <typename Test>
bool AllOf(std::string_view text, Test test) {
  for (const char c : text) {
    if (!test(c)) return false;
  }
  return true;
}

}  // namespace

const IbanCountry* FindIbanCountry(std::string_view code) {
  const size_t slot = CodeSlot(code);
  if (slot == kCodeSlots || kIbanCountrySlots[slot] == 0) return nullptr;
  return &kIbanCountries[kIbanCountrySlots[slot] - 1];
}

bool MatchesBbanStructure(std::string_view structure, std::string_view bban) {
  size_t pos = 0;
  size_t i = 0;
  while (i < structure.size()) {
    size_t count = 0;
    while (i < structure.size() && structure[i] >= '0' && structure[i] <= '9') {
      count = count * 10 + static_cast<size_t>(structure[i++] - '0');
    }
    // A run is "<count>!<class>"; anything else is a fault of the table.
    if (i + 1 >= structure.size() || structure[i] != '!') return false;
    const char cls = structure[i + 1];
    i += 2;
    if (bban.size() - pos < count) return false;
    // The class decided once per run rather than once per character.
    switch (cls) {
      case 'n':
        if (!AllOf(bban.substr(pos, count), IsDigitChar)) return false;
        break;
      case 'a':
        if (!AllOf(bban.substr(pos, count), IsUpperChar)) return false;
        break;
      case 'c':
        if (!AllOf(bban.substr(pos, count), IsUpperOrDigitChar)) return false;
        break;
      default:
        if (count > 0) return false;
    }
    pos += count;
  }
  return pos == bban.size();
}

bool IsIso3166Country(std::string_view code) {
  const size_t slot = CodeSlot(code);
  return slot != kCodeSlots && kCountrySlots[slot];
}

}  // namespace orvsepa
