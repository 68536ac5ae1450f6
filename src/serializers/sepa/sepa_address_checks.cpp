#include "serializers/sepa/sepa_address_checks.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/model/party.h"
#include "orvsepa/model/postal_address.h"
#include "serializers/sepa/sepa_schema_rules.h"

namespace orvsepa::sepa {
namespace {

using EMessages = EBankingDataValidationMessageCollection;
using EPostalAddress = EPaymentData::CPostalAddress;

// The EPC's end of unstructured addresses in the SEPA schemes.
const BDate kDefaultUnstructuredEnd(15, 11, 2026);

// The European Economic Area with the territories of its members that have a
// country code of their own (Aland, the French overseas departments and
// collectivities that are part of SEPA under France).
constexpr std::string_view kEeaCountries[] = {
    "AT", "AX", "BE", "BG", "BL", "CY", "CZ", "DE", "DK", "EE",
    "ES", "FI", "FR", "GF", "GP", "GR", "HR", "HU", "IE", "IS",
    "IT", "LI", "LT", "LU", "LV", "MF", "MQ", "MT", "NL", "NO",
    "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "YT"};

// The countries of the SEPA schemes outside the EEA, Albania, Montenegro,
// Moldova, North Macedonia and Serbia included since 2024 and 2025.
constexpr std::string_view kSepaOutsideEeaCountries[] = {
    "AD", "AL", "CH", "GB", "GG", "GI", "IM", "JE",
    "MC", "MD", "ME", "MK", "RS", "SM", "VA"};

// An element of the address as the writer writes it, after the conversion to
// the SEPA characters, against the schema's bound; the lengths of the held
// texts are the model's to judge.
struct WrittenElement {
  const Chaine& (EPostalAddress::*get)() const;
  bool only_2019;
  WrittenText text;
};

#define ORVSEPA_NOTHING_LEFT(field) \
  "Le champ " field " de l'adresse ne contient aucun caract\xE8re accept\xE9"

const WrittenElement kWrittenElements[] = {
    {&EPostalAddress::Department,
     false,
     {70, true, ORVSEPA_NOTHING_LEFT("service"),
      "Le champ service fait plus de 70 caract\xE8res"}},
    {&EPostalAddress::SubDepartment,
     false,
     {70, true, ORVSEPA_NOTHING_LEFT("sous-service"),
      "Le champ sous-service fait plus de 70 caract\xE8res"}},
    {&EPostalAddress::StreetName,
     false,
     {70, true, ORVSEPA_NOTHING_LEFT("rue"),
      "Le champ rue fait plus de 70 caract\xE8res"}},
    {&EPostalAddress::BuildingNumber,
     false,
     {16, true, ORVSEPA_NOTHING_LEFT("num\xE9ro"),
      "Le champ num\xE9ro fait plus de 16 caract\xE8res"}},
    {&EPostalAddress::BuildingName,
     true,
     {35, true, ORVSEPA_NOTHING_LEFT("b\xE2timent"),
      "Le champ b\xE2timent fait plus de 35 caract\xE8res"}},
    {&EPostalAddress::Floor,
     true,
     {70, true, ORVSEPA_NOTHING_LEFT("\xE9tage"),
      "Le champ \xE9tage fait plus de 70 caract\xE8res"}},
    {&EPostalAddress::PostBox,
     true,
     {16, true, ORVSEPA_NOTHING_LEFT("bo\xEEte postale"),
      "Le champ bo\xEEte postale fait plus de 16 caract\xE8res"}},
    {&EPostalAddress::Room,
     true,
     {70, true,
      ORVSEPA_NOTHING_LEFT("pi\xE8"
                           "ce"),
      "Le champ pi\xE8"
      "ce fait plus de 70 caract\xE8res"}},
    {&EPostalAddress::PostCode,
     false,
     {16, true, ORVSEPA_NOTHING_LEFT("code postal"),
      "Le champ code postal fait plus de 16 caract\xE8res"}},
    {&EPostalAddress::TownName,
     false,
     {35, true, ORVSEPA_NOTHING_LEFT("ville"),
      "Le champ ville fait plus de 35 caract\xE8res"}},
    {&EPostalAddress::TownLocationName,
     true,
     {35, true, ORVSEPA_NOTHING_LEFT("lieu-dit"),
      "Le champ lieu-dit fait plus de 35 caract\xE8res"}},
    {&EPostalAddress::DistrictName,
     true,
     {35, true, ORVSEPA_NOTHING_LEFT("quartier"),
      "Le champ quartier fait plus de 35 caract\xE8res"}},
    {&EPostalAddress::CountrySubDivision,
     false,
     {35, true, ORVSEPA_NOTHING_LEFT("subdivision du pays"),
      "Le champ subdivision du pays fait plus de 35 caract\xE8res"}},
};

#undef ORVSEPA_NOTHING_LEFT

const WrittenText kWrittenLine = {
    70, true, "Une ligne d'adresse ne contient aucun caract\xE8re accept\xE9",
    "Une ligne d'adresse fait plus de 70 caract\xE8res"};

void CheckWrittenAddress(const EPostalAddress& address,
                         bool carries_2019_elements, EMessages& messages,
                         const Chaine& context) {
  for (const WrittenElement& element : kWrittenElements) {
    if (element.only_2019 && !carries_2019_elements) continue;
    CheckWrittenText((address.*element.get)(), element.text, messages, context);
  }
  for (unsigned int i = 0; i < address.AddressLineCount(); ++i)
    CheckWrittenText(address.AddressLine(i), kWrittenLine, messages, context);
}

template <size_t N>
bool IsIn(const std::string_view (&list)[N], const Chaine& country) {
  const std::string_view code(country.c_str(), country.Length());
  return std::find(std::begin(list), std::end(list), code) != std::end(list);
}

// The number written by the digits of text at [pos, pos + count), or -1 when
// one of them is not a digit.
int DigitsAt(const Chaine& text, size_t pos, size_t count) {
  int value = 0;
  for (size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

bool ParseAddressEndDate(const Chaine& text, BDate& date) {
  const Chaine trimmed = Chaine(text).Trim();
  if (trimmed.IsEmpty()) {
    date = BDate();
    return true;
  }
  if (trimmed.Length() != 10) return false;
  int day = -1;
  int month = -1;
  int year = -1;
  if (trimmed[4] == '-' && trimmed[7] == '-') {
    year = DigitsAt(trimmed, 0, 4);
    month = DigitsAt(trimmed, 5, 2);
    day = DigitsAt(trimmed, 8, 2);
  } else if (trimmed[2] == '/' && trimmed[5] == '/') {
    day = DigitsAt(trimmed, 0, 2);
    month = DigitsAt(trimmed, 3, 2);
    year = DigitsAt(trimmed, 6, 4);
  }
  if (day < 0 || month < 0 || year <= 0 || !BDate(day, month, year).IsValid())
    return false;
  date = BDate(day, month, year);
  return true;
}

AddressRules CurrentAddressRules(bool carries_2019_elements) {
  AddressRules rules;
  rules.carries_2019_elements = carries_2019_elements;
  rules.unstructured_end = kDefaultUnstructuredEnd;
  if (EProcessDictionary::Has(kUnstructuredAddressEndKey)) {
    BDate date;
    // An unreadable date keeps the schemes' own end rather than lifting it.
    if (ParseAddressEndDate(EProcessDictionary::Get(kUnstructuredAddressEndKey),
                            date))
      rules.unstructured_end = date;
  }
  return rules;
}

void CheckPartyAddress(const EPaymentData::CNamedParty& party,
                       const AddressRules& rules, const BDate& payment_date,
                       EMessages& messages, const Chaine& party_context) {
  const EPostalAddress* address = party.PostalAddress();
  if (!address) return;
  const Chaine context = party_context.CombinePath("Adresse");
  CheckWrittenAddress(*address, rules.carries_2019_elements, messages, context);
  if (address->Form() == EPostalAddress::AddressUnstructured &&
      !rules.unstructured_end.IsEmpty()) {
    const BDate date =
        payment_date.IsEmpty() ? BDate(BDate::SelectorToday) : payment_date;
    if (date < rules.unstructured_end) {
      messages.AddWarning(
          Chaine::Format("L'adresse non structur\xE9"
                         "e sera refus\xE9"
                         "e \xE0 partir du %s",
                         rules.unstructured_end.Format("dd/MM/yyyy").c_str()),
          context);
    } else {
      messages.AddError(
          "L'adresse non structur\xE9"
          "e n'est plus accept\xE9"
          "e : indiquer la ville et le pays",
          context);
    }
  }
  if (!rules.carries_2019_elements && address->HasElementsOf2019())
    messages.AddWarning(
        "B\xE2timent, \xE9tage, bo\xEEte postale, pi\xE8"
        "ce, lieu-dit et quartier ne seront pas envoy\xE9s en version 2009",
        context);
}

void CheckAddressNotSent(const EPaymentData::CNamedParty& party,
                         EMessages& messages, const Chaine& party_context) {
  const EPostalAddress* address = party.PostalAddress();
  if (address && !address->IsEmpty())
    messages.AddWarning(
        "L'adresse du donneur d'ordre n'est pas envoy\xE9"
        "e",
        party_context);
}

Chaine BankCountry(const EBIC& bic, const EIBAN& iban) {
  if (bic.IsValid()) return bic.GetBIC().Mid(4, 2);
  if (iban.GetIBAN_EDI().Length() >= 2) return iban.GetIBAN_EDI().Left(2);
  return Chaine();
}

bool NeedsDebtorAddress(const Chaine& debtor_bank_country,
                        const Chaine& creditor_bank_country) {
  const bool debtor_in_eea = IsIn(kEeaCountries, debtor_bank_country);
  const bool creditor_in_eea = IsIn(kEeaCountries, creditor_bank_country);
  return (debtor_in_eea &&
          IsIn(kSepaOutsideEeaCountries, creditor_bank_country)) ||
         (creditor_in_eea &&
          IsIn(kSepaOutsideEeaCountries, debtor_bank_country));
}

void CheckDebtorAddressPresent(const EPaymentData::CNamedParty& debtor,
                               EMessages& messages,
                               const Chaine& debtor_context) {
  const EPostalAddress* address = debtor.PostalAddress();
  if (!address || address->IsEmpty())
    messages.AddError(
        "L'adresse du d\xE9"
        "biteur est obligatoire entre l'EEE et un pays SEPA hors EEE",
        debtor_context);
}

}  // namespace orvsepa::sepa
