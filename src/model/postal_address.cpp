/*
 * Holds a postal address as separate elements, a country and free lines, and judges whether the
 * combination is acceptable. One table pairs each element other than the country with its getter,
 * length limit and finding; validation walks it to check lengths, and the emptiness test walks it
 * to see whether anything is set. The setters and the line list accept any input, so limits show
 * up only when validation runs. Form sorts the address by which of these parts are filled.
 */
#include "orvsepa/model/postal_address.h"

#include <string_view>

#include "model/checks.h"
#include "platform/iban_registry.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CheckMaxLength;
using CPostalAddress = EPaymentData::CPostalAddress;

namespace {

// The EPC guidelines allow two address lines where the schemas allow seven.
constexpr unsigned int kMaxAddressLines = 2;

// One row of the table below. The getter is called through a member pointer, so the same loop
// serves different elements. A row added there is length-checked and also counts as content in
// IsEmpty.
struct ElementRule {
  const Chaine& (CPostalAddress::*get)() const;
  size_t max_length;
  orvsepa::validation::Finding finding;
};

// Every element but the country, with the length the schemas give it.
constexpr ElementRule kElementRules[] = {
    {&CPostalAddress::Department, 70, "ADDRESS.DEPARTMENT.TOO_LONG"},
    {&CPostalAddress::SubDepartment, 70, "ADDRESS.SUB_DEPARTMENT.TOO_LONG"},
    {&CPostalAddress::StreetName, 70, "ADDRESS.STREET.TOO_LONG"},
    {&CPostalAddress::BuildingNumber, 16, "ADDRESS.BUILDING_NUMBER.TOO_LONG"},
    {&CPostalAddress::BuildingName, 35, "ADDRESS.BUILDING_NAME.TOO_LONG"},
    {&CPostalAddress::Floor, 70, "ADDRESS.FLOOR.TOO_LONG"},
    {&CPostalAddress::PostBox, 16, "ADDRESS.POST_BOX.TOO_LONG"},
    {&CPostalAddress::Room, 70, "ADDRESS.ROOM.TOO_LONG"},
    {&CPostalAddress::PostCode, 16, "ADDRESS.POST_CODE.TOO_LONG"},
    {&CPostalAddress::TownName, 35, "ADDRESS.TOWN.TOO_LONG"},
    {&CPostalAddress::TownLocationName, 35, "ADDRESS.TOWN_LOCATION.TOO_LONG"},
    {&CPostalAddress::DistrictName, 35, "ADDRESS.DISTRICT.TOO_LONG"},
    {&CPostalAddress::CountrySubDivision, 35, "ADDRESS.SUBDIVISION.TOO_LONG"},
};

// Takes two capitals that the registry also knows: "FRA" stops at the length, "fr" at the letter
// range, and "FR" goes on to the lookup. The length test must come first, as the code below reads
// two characters.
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
    CheckMaxLength(messages, (this->*rule.get)(), rule.max_length, rule.finding,
                   context);
  }
  // An empty country is not invalid in itself; whether it is missing is decided at the end.
  if (!country_.IsEmpty() && !IsCountryCode(country_))
    Report(messages, "ADDRESS.COUNTRY.INVALID", context);
  for (const Chaine& line : address_lines_) {
    CheckMaxLength(messages, line, 70, "ADDRESS.LINE.TOO_LONG", context);
  }
  if (address_lines_.size() > kMaxAddressLines)
    Report(messages, "ADDRESS.LINES.TOO_MANY", context);
  // Lines with nothing but a country make an unstructured address; any other
  // element makes it structured or hybrid, which both need the town and the
  // country.
  const bool only_lines_and_country =
      !address_lines_.empty() && !HasElementsBesidesCountry(*this);
  // An empty address stops here, and so do lines alone or lines with "FR". A street beside the
  // lines goes on to the next two tests, and so does a country without lines, which then reports
  // the missing town.
  if (IsEmpty() || only_lines_and_country) return;
  if (town_name_.IsEmpty()) Report(messages, "ADDRESS.TOWN.MISSING", context);
  if (country_.IsEmpty()) Report(messages, "ADDRESS.COUNTRY.MISSING", context);
}

// The order of the tests decides. No lines means structured, even for a country alone. Two lines
// with a town and a country are hybrid; the same lines with a street but no town are unstructured,
// although validation asks such an address for a town.
CPostalAddress::AddressForm CPostalAddress::Form() const {
  if (IsEmpty()) return AddressEmpty;
  if (address_lines_.empty()) return AddressStructured;
  if (!town_name_.IsEmpty() && !country_.IsEmpty()) return AddressHybrid;
  return AddressUnstructured;
}

// The country needs its own test because the element table leaves it out.
bool CPostalAddress::IsEmpty() const {
  return address_lines_.empty() && country_.IsEmpty() &&
         !HasElementsBesidesCountry(*this);
}

// Street, post code, town and the like do not count here, nor do the country and the lines.
bool CPostalAddress::HasElementsOf2019() const {
  return !building_name_.IsEmpty() || !floor_.IsEmpty() ||
         !post_box_.IsEmpty() || !room_.IsEmpty() ||
         !town_location_name_.IsEmpty() || !district_name_.IsEmpty();
}

// The element table points at the getters from here to CountrySubDivision, so each must stay a
// const method returning a const Chaine reference.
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
// The index is not checked: i must be below AddressLineCount. The reference lasts until a line is
// added or the lines are cleared.
const Chaine& CPostalAddress::AddressLine(unsigned int i) const {
  return address_lines_[i];
}
void CPostalAddress::AddAddressLine(const Chaine& text) {
  address_lines_.push_back(text);
}
void CPostalAddress::ClearAddressLines() { address_lines_.clear(); }
