#include "orvsepa/model/postal_address.h"

#include <string_view>

#include "model/checks.h"
#include "platform/iban_registry.h"

using orvsepa::model::CheckMaxLength;
using CPostalAddress = EPaymentData::CPostalAddress;

namespace {

// The EPC guidelines allow two address lines where the schemas allow seven.
constexpr unsigned int kMaxAddressLines = 2;

struct ElementRule {
  const Chaine& (CPostalAddress::*get)() const;
  size_t max_length;
  const char* description;
};

// Every element but the country, with the length the schemas give it.
constexpr ElementRule kElementRules[] = {
    {&CPostalAddress::Department, 70,
     "Le champ service fait plus de 70 caract\xE8res"},
    {&CPostalAddress::SubDepartment, 70,
     "Le champ sous-service fait plus de 70 caract\xE8res"},
    {&CPostalAddress::StreetName, 70,
     "Le champ rue fait plus de 70 caract\xE8res"},
    {&CPostalAddress::BuildingNumber, 16,
     "Le champ num\xE9ro fait plus de 16 caract\xE8res"},
    {&CPostalAddress::BuildingName, 35,
     "Le champ b\xE2timent fait plus de 35 caract\xE8res"},
    {&CPostalAddress::Floor, 70,
     "Le champ \xE9tage fait plus de 70 caract\xE8res"},
    {&CPostalAddress::PostBox, 16,
     "Le champ bo\xEEte postale fait plus de 16 caract\xE8res"},
    {&CPostalAddress::Room, 70,
     "Le champ pi\xE8"
     "ce fait plus de 70 caract\xE8res"},
    {&CPostalAddress::PostCode, 16,
     "Le champ code postal fait plus de 16 caract\xE8res"},
    {&CPostalAddress::TownName, 35,
     "Le champ ville fait plus de 35 caract\xE8res"},
    {&CPostalAddress::TownLocationName, 35,
     "Le champ lieu-dit fait plus de 35 caract\xE8res"},
    {&CPostalAddress::DistrictName, 35,
     "Le champ quartier fait plus de 35 caract\xE8res"},
    {&CPostalAddress::CountrySubDivision, 35,
     "Le champ subdivision du pays fait plus de 35 caract\xE8res"},
};

bool IsCountryCode(const Chaine& code) {
  if (code.Length() != 2) return false;
  for (size_t i = 0; i < 2; ++i) {
    if (code[i] < 'A' || code[i] > 'Z') return false;
  }
  return orvsepa::IsIso3166Country(std::string_view(code.c_str(), 2));
}

// True when an element other than the country and the lines is set.
bool HasElementsBesidesCountry(const CPostalAddress& address) {
  for (const ElementRule& rule : kElementRules) {
    if (!(address.*rule.get)().IsEmpty()) return true;
  }
  return false;
}

}  // namespace

CPostalAddress::CPostalAddress() = default;

CPostalAddress::CPostalAddress(const CPostalAddress& other) = default;

CPostalAddress& CPostalAddress::operator=(const CPostalAddress& other) =
    default;

CPostalAddress::~CPostalAddress() = default;

void CPostalAddress::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  for (const ElementRule& rule : kElementRules) {
    CheckMaxLength(messages, (this->*rule.get)(), rule.max_length,
                   rule.description, context);
  }
  if (!country_.IsEmpty() && !IsCountryCode(country_))
    messages.AddError("Le code pays de l'adresse n'est pas valide", context);
  for (const Chaine& line : address_lines_) {
    CheckMaxLength(messages, line, 70,
                   "Une ligne d'adresse fait plus de 70 caract\xE8res",
                   context);
  }
  if (address_lines_.size() > kMaxAddressLines)
    messages.AddError("L'adresse compte plus de deux lignes", context);
  // Lines with nothing but a country make an unstructured address; any other
  // element makes it structured or hybrid, which both need the town and the
  // country.
  const bool only_lines_and_country =
      !address_lines_.empty() && !HasElementsBesidesCountry(*this);
  if (IsEmpty() || only_lines_and_country) return;
  if (town_name_.IsEmpty())
    messages.AddError(
        "La ville de l'adresse n'est pas renseign\xE9"
        "e",
        context);
  if (country_.IsEmpty())
    messages.AddError("Le pays de l'adresse n'est pas renseign\xE9", context);
}

CPostalAddress::AddressForm CPostalAddress::Form() const {
  if (IsEmpty()) return AddressEmpty;
  if (address_lines_.empty()) return AddressStructured;
  if (!town_name_.IsEmpty() && !country_.IsEmpty()) return AddressHybrid;
  return AddressUnstructured;
}

bool CPostalAddress::IsEmpty() const {
  return address_lines_.empty() && country_.IsEmpty() &&
         !HasElementsBesidesCountry(*this);
}

bool CPostalAddress::HasElementsOf2019() const {
  return !building_name_.IsEmpty() || !floor_.IsEmpty() ||
         !post_box_.IsEmpty() || !room_.IsEmpty() ||
         !town_location_name_.IsEmpty() || !district_name_.IsEmpty();
}

const Chaine& CPostalAddress::Department() const { return department_; }
void CPostalAddress::SetDepartment(const Chaine& text) { department_ = text; }
const Chaine& CPostalAddress::SubDepartment() const { return sub_department_; }
void CPostalAddress::SetSubDepartment(const Chaine& text) {
  sub_department_ = text;
}
const Chaine& CPostalAddress::StreetName() const { return street_name_; }
void CPostalAddress::SetStreetName(const Chaine& text) { street_name_ = text; }
const Chaine& CPostalAddress::BuildingNumber() const {
  return building_number_;
}
void CPostalAddress::SetBuildingNumber(const Chaine& text) {
  building_number_ = text;
}
const Chaine& CPostalAddress::BuildingName() const { return building_name_; }
void CPostalAddress::SetBuildingName(const Chaine& text) {
  building_name_ = text;
}
const Chaine& CPostalAddress::Floor() const { return floor_; }
void CPostalAddress::SetFloor(const Chaine& text) { floor_ = text; }
const Chaine& CPostalAddress::PostBox() const { return post_box_; }
void CPostalAddress::SetPostBox(const Chaine& text) { post_box_ = text; }
const Chaine& CPostalAddress::Room() const { return room_; }
void CPostalAddress::SetRoom(const Chaine& text) { room_ = text; }
const Chaine& CPostalAddress::PostCode() const { return post_code_; }
void CPostalAddress::SetPostCode(const Chaine& text) { post_code_ = text; }
const Chaine& CPostalAddress::TownName() const { return town_name_; }
void CPostalAddress::SetTownName(const Chaine& text) { town_name_ = text; }
const Chaine& CPostalAddress::TownLocationName() const {
  return town_location_name_;
}
void CPostalAddress::SetTownLocationName(const Chaine& text) {
  town_location_name_ = text;
}
const Chaine& CPostalAddress::DistrictName() const { return district_name_; }
void CPostalAddress::SetDistrictName(const Chaine& text) {
  district_name_ = text;
}
const Chaine& CPostalAddress::CountrySubDivision() const {
  return country_sub_division_;
}
void CPostalAddress::SetCountrySubDivision(const Chaine& text) {
  country_sub_division_ = text;
}
const Chaine& CPostalAddress::Country() const { return country_; }
void CPostalAddress::SetCountry(const Chaine& code) { country_ = code; }

unsigned int CPostalAddress::AddressLineCount() const {
  return static_cast<unsigned int>(address_lines_.size());
}
const Chaine& CPostalAddress::AddressLine(unsigned int i) const {
  return address_lines_[i];
}
void CPostalAddress::AddAddressLine(const Chaine& text) {
  address_lines_.push_back(text);
}
void CPostalAddress::ClearAddressLines() { address_lines_.clear(); }
