/*
 * Checks the addresses and LEIs of a payment's parties against what the SEPA message can carry,
 * and decides when a debtor's address is required. AddressRules holds the two things that vary,
 * whether the message takes the 2019 elements and when unstructured addresses end;
 * CurrentAddressRules builds it, taking the date from the process dictionary when one is set
 * there. The checks return nothing and add findings to the collection they are given. BankCountry
 * supplies the country codes that NeedsDebtorAddress compares.
 */
#include "serializers/sepa/sepa_address_checks.h"

#include <string_view>

#include "model/kind_of.h"
#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/model/financial_agent.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/party.h"
#include "orvsepa/model/postal_address.h"
#include "orvsepa/model/private_identification.h"
#include "serializers/sepa/sepa_schema_rules.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::ContextPath;
using orvsepa::validation::Finding;
using orvsepa::validation::Report;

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

// The number is the longest written text the schema allows, 70 characters for a street and 16 for
// a post code. An element without a row here has neither its length nor its conversion checked.
const WrittenElement kWrittenElements[] = {
    {&EPostalAddress::Department,
     false,
     {70, true, "SEPA.ADDRESS.DEPARTMENT.NOTHING_LEFT",
      "ADDRESS.DEPARTMENT.TOO_LONG"}},
    {&EPostalAddress::SubDepartment,
     false,
     {70, true, "SEPA.ADDRESS.SUB_DEPARTMENT.NOTHING_LEFT",
      "ADDRESS.SUB_DEPARTMENT.TOO_LONG"}},
    {&EPostalAddress::StreetName,
     false,
     {70, true, "SEPA.ADDRESS.STREET.NOTHING_LEFT", "ADDRESS.STREET.TOO_LONG"}},
    {&EPostalAddress::BuildingNumber,
     false,
     {16, true, "SEPA.ADDRESS.BUILDING_NUMBER.NOTHING_LEFT",
      "ADDRESS.BUILDING_NUMBER.TOO_LONG"}},
    {&EPostalAddress::BuildingName,
     true,
     {35, true, "SEPA.ADDRESS.BUILDING_NAME.NOTHING_LEFT",
      "ADDRESS.BUILDING_NAME.TOO_LONG"}},
    {&EPostalAddress::Floor,
     true,
     {70, true, "SEPA.ADDRESS.FLOOR.NOTHING_LEFT", "ADDRESS.FLOOR.TOO_LONG"}},
    {&EPostalAddress::PostBox,
     true,
     {16, true, "SEPA.ADDRESS.POST_BOX.NOTHING_LEFT",
      "ADDRESS.POST_BOX.TOO_LONG"}},
    {&EPostalAddress::Room,
     true,
     {70, true, "SEPA.ADDRESS.ROOM.NOTHING_LEFT", "ADDRESS.ROOM.TOO_LONG"}},
    {&EPostalAddress::PostCode,
     false,
     {16, true, "SEPA.ADDRESS.POST_CODE.NOTHING_LEFT",
      "ADDRESS.POST_CODE.TOO_LONG"}},
    {&EPostalAddress::TownName,
     false,
     {35, true, "SEPA.ADDRESS.TOWN.NOTHING_LEFT", "ADDRESS.TOWN.TOO_LONG"}},
    {&EPostalAddress::TownLocationName,
     true,
     {35, true, "SEPA.ADDRESS.TOWN_LOCATION.NOTHING_LEFT",
      "ADDRESS.TOWN_LOCATION.TOO_LONG"}},
    {&EPostalAddress::DistrictName,
     true,
     {35, true, "SEPA.ADDRESS.DISTRICT.NOTHING_LEFT",
      "ADDRESS.DISTRICT.TOO_LONG"}},
    {&EPostalAddress::CountrySubDivision,
     false,
     {35, true, "SEPA.ADDRESS.SUBDIVISION.NOTHING_LEFT",
      "ADDRESS.SUBDIVISION.TOO_LONG"}},
};

const WrittenText kWrittenLine = {70, true, "SEPA.ADDRESS.LINE.NOTHING_LEFT",
                                  "ADDRESS.LINE.TOO_LONG"};

void CheckWrittenAddress(const EPostalAddress& address,
                         bool carries_2019_elements, EMessages& messages,
                         const ContextPath& context) {
  for (const WrittenElement& element : kWrittenElements) {
    // An element the message does not carry is not written, so its text is not judged;
    // CheckPartyAddress reports the loss once for the whole address.
    if (element.only_2019 && !carries_2019_elements) continue;
    CheckWrittenText((address.*element.get)(), element.text, messages, context);
  }
  for (unsigned int i = 0; i < address.AddressLineCount(); ++i)
    CheckWrittenText(address.AddressLine(i), kWrittenLine, messages, context);
}

template <size_t N>
constexpr bool AllOfTwoLetters(const std::string_view (&list)[N]) {
  for (const std::string_view code : list) {
    if (code.size() != 2) return false;
  }
  return true;
}
// IsIn reads the first two characters of a code without looking at its size, so an entry of
// another length stops the build here.
static_assert(AllOfTwoLetters(kEeaCountries) &&
              AllOfTwoLetters(kSepaOutsideEeaCountries));

// Every code of the lists has two letters: compared letter by letter, which
// each transaction's check does twice.
template <size_t N>
bool IsIn(const std::string_view (&list)[N], const Chaine& country) {
  // Covers the empty text BankCountry gives for an unknown bank, and keeps the two reads below in
  // range. The comparison is exact, so lower case codes are not found.
  if (country.Length() != 2) return false;
  for (const std::string_view code : list) {
    if (code[0] == country[0] && code[1] == country[1]) return true;
  }
  return false;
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

// Reads a date written 2026-11-15 or 15/11/2026. Blank text succeeds with an empty date, which
// CheckPartyAddress takes as no end at all; on false, date is left as it was.
bool ParseAddressEndDate(const Chaine& text, BDate& date) {
  const Chaine trimmed = Chaine(text).Trim();
  if (trimmed.IsEmpty()) {
    date = BDate();
    return true;
  }
  // Both layouts have ten characters, and DigitsAt does not test the length itself.
  if (trimmed.Length() != 10) return false;
  int day = -1;
  int month = -1;
  int year = -1;
  // The separators pick the layout: in 2026-11-15 the hyphens are at 4 and 7, so the year is read
  // at 0, the month at 5 and the day at 8.
  if (trimmed[4] == '-' && trimmed[7] == '-') {
    year = DigitsAt(trimmed, 0, 4);
    month = DigitsAt(trimmed, 5, 2);
    day = DigitsAt(trimmed, 8, 2);
  } else if (trimmed[2] == '/' && trimmed[5] == '/') {
    day = DigitsAt(trimmed, 0, 2);
    month = DigitsAt(trimmed, 3, 2);
    year = DigitsAt(trimmed, 6, 4);
  }
  // Text of neither layout still has its parts at -1, as does a part with a non-digit, and is
  // refused before BDate::IsValid is asked about the day.
  if (day < 0 || month < 0 || year <= 0 || !BDate(day, month, year).IsValid())
    return false;
  date = BDate(day, month, year);
  return true;
}

AddressRules CurrentAddressRules(bool carries_2019_elements) {
  AddressRules rules;
  rules.carries_2019_elements = carries_2019_elements;
  rules.unstructured_end = kDefaultUnstructuredEnd;
  // No entry keeps the default of 15 November 2026, a readable date replaces it, and a blank entry
  // lifts the end.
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
                       EMessages& messages, const ContextPath& party_context) {
  const EPostalAddress* address = party.PostalAddress();
  if (!address) return;
  const ContextPath context(party_context, "Adresse");
  CheckWrittenAddress(*address, rules.carries_2019_elements, messages, context);
  if (address->Form() == EPostalAddress::AddressUnstructured &&
      !rules.unstructured_end.IsEmpty()) {
    // A payment without a date is judged as if made today.
    const BDate date =
        payment_date.IsEmpty() ? BDate(BDate::SelectorToday) : payment_date;
    // The end date itself is already refused: with an end of 15 November 2026, a payment of the
    // 14th gets the ending finding and one of the 15th the refused one.
    if (date < rules.unstructured_end) {
      Report(messages, "SEPA.ADDRESS.UNSTRUCTURED.ENDING", context,
             rules.unstructured_end.Format("dd/MM/yyyy").c_str());
    } else {
      Report(messages, "SEPA.ADDRESS.UNSTRUCTURED.REFUSED", context);
    }
  }
  if (!rules.carries_2019_elements && address->HasElementsOf2019())
    Report(messages, "SEPA.ADDRESS.2019_ELEMENTS_DROPPED", context);
}

void CheckAddressNotSent(const EPaymentData::CNamedParty& party,
                         EMessages& messages,
                         const ContextPath& party_context) {
  const EPostalAddress* address = party.PostalAddress();
  // An address object with nothing in it loses nothing, so it is not reported.
  if (address && !address->IsEmpty())
    Report(messages, "SEPA.ADDRESS.INITIATING_PARTY_DROPPED", party_context);
}

// Either pointer may be null. A party and an agent given together are judged apart, and can add
// the same finding twice under one context.
void CheckLeiNotSent(
    const EPaymentData::CIdentifiedParty* party,
    const EPaymentData::CPaymentInformation::CFinancialAgent* agent,
    const AddressRules& rules, EMessages& messages,
    const ContextPath& context) {
  if (rules.carries_2019_elements) return;
  const auto* organisation =
      party ? orvsepa::model::KindOf<EPaymentData::COrganisationIdentification,
                                     EPaymentData::CPrivateIdentification>(
                  party->Identification())
            : nullptr;
  if (organisation && !organisation->LEI().IsEmpty())
    Report(messages, "SEPA.LEI_DROPPED", context);
  if (agent && !agent->FinancialInstitutionIdentification().LEI().IsEmpty())
    Report(messages, "SEPA.LEI_DROPPED", context);
}

// Takes the country from a valid BIC, whose fifth and sixth characters are the country code
// (ABCDFRPP gives FR), and otherwise from the first two characters of the IBAN. Without either the
// result is empty.
Chaine BankCountry(const EBIC& bic, const EIBAN& iban) {
  if (bic.IsValid()) return bic.GetBIC().Mid(4, 2);
  if (iban.GetIBAN_EDI().Length() >= 2) return iban.GetIBAN_EDI().Left(2);
  return Chaine();
}

// True when one bank is in the EEA and the other in a SEPA country outside it, whichever side is
// which: DE and CH need the address, DE and FR or CH and GB do not. An empty or unlisted country
// gives false.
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
                               const ContextPath& debtor_context) {
  const EPostalAddress* address = debtor.PostalAddress();
  // An address object that is present but empty counts as missing.
  if (!address || address->IsEmpty())
    Report(messages, "SEPA.ADDRESS.DEBTOR_REQUIRED", debtor_context);
}

}  // namespace orvsepa::sepa
