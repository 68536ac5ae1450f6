/*
 * Identifies a private person by birth data, by an other identification reached through the base
 * class, or by both, and validates them. Validation runs the base checks first, then the birth
 * checks under a longer context path; the latter do nothing while no birth field is set. SetICS
 * and ICS are a shortcut that stores one text as an other identification and reads it back.
 */
#include "orvsepa/model/private_identification.h"

#include "model/checks.h"
#include "orvsepa/model/other_identification.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CheckMaxLength;
using CDateAndPlaceOfBirth =
    EPaymentData::CPrivateIdentification::CDateAndPlaceOfBirth;

EPaymentData::CPrivateIdentification::CPrivateIdentification() = default;

EPaymentData::CPrivateIdentification::CPrivateIdentification(
    const CPrivateIdentification& other) = default;

EPaymentData::CPrivateIdentification::~CPrivateIdentification() = default;

void EPaymentData::CPrivateIdentification::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  // The qualified call runs the base version, whose findings this override would otherwise drop.
  CIdentification::GetValidationMessages(messages, context);
  date_and_place_of_birth_.GetValidationMessages(
      messages, context.CombinePath("Date et lieu de naissance"));
}

// The copy is made with new and returned through the base type, so the caller owns it and must
// delete it.
EPaymentData::CIdentification* EPaymentData::CPrivateIdentification::Clone()
    const {
  return new CPrivateIdentification(*this);
}

CDateAndPlaceOfBirth&
EPaymentData::CPrivateIdentification::DateAndPlaceOfBirth() {
  return date_and_place_of_birth_;
}

const CDateAndPlaceOfBirth&
EPaymentData::CPrivateIdentification::DateAndPlaceOfBirth() const {
  return date_and_place_of_birth_;
}

// Fills a fresh other identification with the text and the scheme name "SEPA", then hands it to
// SetOther by address.
void EPaymentData::CPrivateIdentification::SetICS(const Chaine& ics) {
  COtherIdentification other;
  other.SetIdentification(ics);
  other.SetProprietarySchemeName("SEPA");
  SetOther(&other);
}

// Returns by value since there may be no other identification to refer into; the result is then a
// default Chaine. The scheme name is not looked at, so an identification set by other means is
// returned too.
Chaine EPaymentData::CPrivateIdentification::ICS() const {
  return Other() ? Other()->Identification() : Chaine();
}

CDateAndPlaceOfBirth::CDateAndPlaceOfBirth() = default;

CDateAndPlaceOfBirth::CDateAndPlaceOfBirth(const CDateAndPlaceOfBirth& other) =
    default;

CDateAndPlaceOfBirth::~CDateAndPlaceOfBirth() = default;

// Birth data is optional: a person may be known by an other identification
// alone. Once some of it is given, the date, city and country are required.
void CDateAndPlaceOfBirth::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  // A province alone is enough to go on, and then yields three findings: date, city and country
  // missing.
  if (!HasData()) return;
  if (birth_date_.IsEmpty()) {
    Report(messages, "PARTY.BIRTH_DATE.MISSING", context);
  } else if (!orvsepa::model::IsWritableDate(birth_date_)) {
    Report(messages, "PARTY.BIRTH_DATE.INVALID", context);
  }
  CheckMaxLength(messages, province_of_birth_, 35,
                 "PARTY.BIRTH_PROVINCE.TOO_LONG", context);
  if (city_of_birth_.IsEmpty()) {
    Report(messages, "PARTY.BIRTH_CITY.MISSING", context);
  }
  CheckMaxLength(messages, city_of_birth_, 35, "PARTY.BIRTH_CITY.TOO_LONG",
                 context);
  if (country_of_birth_.IsEmpty()) {
    Report(messages, "PARTY.BIRTH_COUNTRY.MISSING", context);
  }
  CheckMaxLength(messages, country_of_birth_, 3, "PARTY.BIRTH_COUNTRY.TOO_LONG",
                 context);
  orvsepa::model::CheckCapitalCode(messages, country_of_birth_, 2, 3,
                                   "PARTY.BIRTH_COUNTRY.INVALID", context);
}

const BDate& CDateAndPlaceOfBirth::BirthDate() const { return birth_date_; }

void CDateAndPlaceOfBirth::SetBirthDate(const BDate& date) {
  birth_date_ = date;
}

const Chaine& CDateAndPlaceOfBirth::ProvinceOfBirth() const {
  return province_of_birth_;
}

void CDateAndPlaceOfBirth::SetProvinceOfBirth(const Chaine& province) {
  province_of_birth_ = province;
}

const Chaine& CDateAndPlaceOfBirth::CityOfBirth() const {
  return city_of_birth_;
}

void CDateAndPlaceOfBirth::SetCityOfBirth(const Chaine& city) {
  city_of_birth_ = city;
}

const Chaine& CDateAndPlaceOfBirth::CountryOfBirth() const {
  return country_of_birth_;
}

void CDateAndPlaceOfBirth::SetCountryOfBirth(const Chaine& country) {
  country_of_birth_ = country;
}

// Has to name every birth field: one left out could be set without triggering the checks.
bool CDateAndPlaceOfBirth::HasData() const {
  return !birth_date_.IsEmpty() || !province_of_birth_.IsEmpty() ||
         !city_of_birth_.IsEmpty() || !country_of_birth_.IsEmpty();
}
