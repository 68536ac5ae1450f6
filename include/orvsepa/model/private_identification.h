// EPaymentData::CPrivateIdentification, the identification of a person: an
// other identification (where the SEPA creditor identifier, ICS, is kept) and a
// date and place of birth.
#ifndef ORVSEPA_MODEL_PRIVATE_IDENTIFICATION_H_
#define ORVSEPA_MODEL_PRIVATE_IDENTIFICATION_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/identification.h"
#include "orvsepa/model/sparse_text.h"

// A private identification. It always validates its date and place of birth,
// even when that holds no data.
//
// The layout of this class changes between versions of the library: a host
// built against one version is rebuilt for another.
class ORVSEPA_EXPORT EPaymentData::CPrivateIdentification
    : public CIdentification {
 public:
  // A birth date and place. Not a node of its own (not an IBankingData): its
  // owner validates it under "Date et lieu de naissance".
  class ORVSEPA_EXPORT CDateAndPlaceOfBirth {
   public:
    // No birth date, empty texts.
    CDateAndPlaceOfBirth();
    CDateAndPlaceOfBirth(const CDateAndPlaceOfBirth& other);
    CDateAndPlaceOfBirth& operator=(const CDateAndPlaceOfBirth&) = delete;
    virtual ~CDateAndPlaceOfBirth();
    // A set but invalid birth date, a province or city longer than 35
    // characters, an empty city, an empty country or one longer than 3
    // characters; all at context.
    virtual void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const;

    const BDate& BirthDate() const;
    void SetBirthDate(const BDate& date);
    const Chaine& ProvinceOfBirth() const;
    void SetProvinceOfBirth(const Chaine& province);
    const Chaine& CityOfBirth() const;
    void SetCityOfBirth(const Chaine& city);
    const Chaine& CountryOfBirth() const;
    void SetCountryOfBirth(const Chaine& country);
    // True when the birth date is set or any of the three texts is not empty.
    bool HasData() const;

   private:
    BDate birth_date_;
    orvsepa::model::SparseText province_of_birth_;
    orvsepa::model::SparseText city_of_birth_;
    orvsepa::model::SparseText country_of_birth_;
  };

  // An empty name, no other identification, no date and place of birth data.
  CPrivateIdentification();
  CPrivateIdentification(const CPrivateIdentification& other);
  CPrivateIdentification& operator=(const CPrivateIdentification&) = delete;

  // The other identification at context, then the date and place of birth under
  // "Date et lieu de naissance".
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~CPrivateIdentification() override;
  CIdentification* Clone() const override;

  CDateAndPlaceOfBirth& DateAndPlaceOfBirth();
  const CDateAndPlaceOfBirth& DateAndPlaceOfBirth() const;

  // Replaces the other identification by one holding only the ICS (empty
  // issuer, proprietary scheme "SEPA").
  void SetICS(const Chaine& ics);
  // The other identification's identification whatever its scheme, or the empty
  // text.
  Chaine ICS() const;

 private:
  CDateAndPlaceOfBirth date_and_place_of_birth_;
};

#endif  // ORVSEPA_MODEL_PRIVATE_IDENTIFICATION_H_
