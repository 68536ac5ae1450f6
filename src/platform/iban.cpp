#include "orvsepa/platform/iban.h"

#include <string_view>

#include "platform/iban_registry.h"
#include "platform/iso7064.h"
#include "platform/national_check_digits.h"
#include "platform/rib_iban.h"

namespace orvsepa {
namespace {

constexpr size_t kFrenchLength = 27;
constexpr std::string_view kFrenchBban = "5!n5!n11!c2!n";
// The prefixes whose accounts are French RIBs: France, Monaco, and the overseas
// territories whose accounts some banks still issue under their own prefix.
constexpr std::string_view kRibCountries[] = {"FR", "MC", "GF", "GP", "MQ",
                                              "RE", "PF", "TF", "YT", "NC",
                                              "PM", "WF", "BL", "MF"};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The mod 97-10 of an IBAN: its first four characters moved to the end.
int IbanMod97(std::string_view iban) {
  const int bban = Mod97(iban.substr(4));
  return bban < 0 ? -1 : Mod97(iban.substr(0, 4), bban);
}

bool IsRibCountry(std::string_view code) {
  for (std::string_view rib_country : kRibCountries) {
    if (code == rib_country) return true;
  }
  return false;
}

}  // namespace
}  // namespace orvsepa

EIBAN::EIBAN(const Chaine& text, bool /*reserved*/) {
  // Users type the paper form (groups of four) and lower case; both mean the
  // same IBAN.
  text_ = text;
  size_t kept = 0;
  for (size_t i = 0; i < text_.Length(); ++i) {
    if (text_[i] != ' ') text_[kept++] = text_[i];
  }
  if (kept < text_.Length()) text_ = text_.Left(static_cast<long>(kept));
  text_.ToUpper();
}

EIBAN::EIBAN(const sRIB& rib)
    : EIBAN(
          orvsepa::RibIban::Of(rib.agence, rib.guichet, rib.compte, rib.cle)) {}

bool EIBAN::IsValid() const {
  using namespace orvsepa;
  const std::string_view iban = text_.View();
  if (iban.size() < 5) return false;
  const IbanCountry* country = FindIbanCountry(iban.substr(0, 2));
  if (country == nullptr || iban.size() != static_cast<size_t>(country->length))
    return false;
  if (!IsDigit(iban[2]) || !IsDigit(iban[3])) return false;
  // 00, 01 and 99 are never computed: 01 and 99 would only alias 98 and 02.
  const int check = (iban[2] - '0') * 10 + (iban[3] - '0');
  if (check < 2 || check > 98) return false;
  if (!MatchesBbanStructure(country->bban, iban.substr(4))) return false;
  return IbanMod97(iban) == 1;
}

bool EIBAN::HasValidNationalCheckDigits() const {
  return IsValid() && orvsepa::HasValidNationalCheckDigits(text_.View());
}

bool EIBAN::HasRIB() const {
  using namespace orvsepa;
  const std::string_view iban = text_.View();
  return iban.size() == kFrenchLength && IsRibCountry(iban.substr(0, 2)) &&
         MatchesBbanStructure(kFrenchBban, iban.substr(4));
}

sRIB EIBAN::GetRIB() const {
  if (!HasRIB()) return sRIB();
  return sRIB{text_.Mid(4, 5), text_.Mid(9, 5), text_.Mid(14, 11),
              text_.Mid(25, 2)};
}
