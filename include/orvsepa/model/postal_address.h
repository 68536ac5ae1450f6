// EPaymentData::CPostalAddress, the postal address of a party, with the
// elements of ISO 20022's PostalAddress24 and up to seven address lines.
#ifndef ORVSEPA_MODEL_POSTAL_ADDRESS_H_
#define ORVSEPA_MODEL_POSTAL_ADDRESS_H_

#include <cstdint>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/document.h"
#include "orvsepa/model/sparse_list.h"
#include "orvsepa/model/sparse_text.h"

// A postal address. It takes one of three forms: structured (town and country,
// no address line), hybrid (town, country and one or two address lines) or
// unstructured (address lines without town or country). Every party with a
// name may hold one (CNamedParty::SetPostalAddress), which stores a copy.
//
// Example:
//   EPaymentData::CPostalAddress address;
//   address.SetStreetName("Rue de la Paix");
//   address.SetBuildingNumber("12");
//   address.SetPostCode("75002");
//   address.SetTownName("Paris");
//   address.SetCountry("FR");
//   debtor.SetPostalAddress(&address);
//
// The layout of this class changes between versions of the library: a host
// built against one version is rebuilt for another.
class ORVSEPA_EXPORT EPaymentData::CPostalAddress : public IBankingData {
 public:
  enum AddressForm : int32_t {
    AddressEmpty = 0,
    AddressStructured = 1,
    AddressHybrid = 2,
    AddressUnstructured = 3,
  };

  CPostalAddress();
  CPostalAddress(const CPostalAddress& other);
  CPostalAddress& operator=(const CPostalAddress& other);
  virtual ~CPostalAddress();

  // Each element longer than the schemas allow, a country that is not two
  // capital letters of an ISO 3166 country, more than two address lines, and
  // a structured or hybrid address without town or country.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;

  // The form: AddressEmpty when no element and no line is set; otherwise
  // AddressStructured without line, AddressHybrid with lines, town and
  // country, AddressUnstructured with lines and no town or no country.
  AddressForm Form() const;
  // True when no element and no line is set.
  bool IsEmpty() const;
  // True when one of the elements that only the 2019 messages carry (building
  // name, floor, post box, room, town location name, district name) is set.
  bool HasElementsOf2019() const;

  const Chaine& Department() const;
  void SetDepartment(const Chaine& text);
  const Chaine& SubDepartment() const;
  void SetSubDepartment(const Chaine& text);
  const Chaine& StreetName() const;
  void SetStreetName(const Chaine& text);
  const Chaine& BuildingNumber() const;
  void SetBuildingNumber(const Chaine& text);
  const Chaine& BuildingName() const;
  void SetBuildingName(const Chaine& text);
  const Chaine& Floor() const;
  void SetFloor(const Chaine& text);
  const Chaine& PostBox() const;
  void SetPostBox(const Chaine& text);
  const Chaine& Room() const;
  void SetRoom(const Chaine& text);
  const Chaine& PostCode() const;
  void SetPostCode(const Chaine& text);
  const Chaine& TownName() const;
  void SetTownName(const Chaine& text);
  const Chaine& TownLocationName() const;
  void SetTownLocationName(const Chaine& text);
  const Chaine& DistrictName() const;
  void SetDistrictName(const Chaine& text);
  const Chaine& CountrySubDivision() const;
  void SetCountrySubDivision(const Chaine& text);
  // The ISO 3166 code of the country ("FR").
  const Chaine& Country() const;
  void SetCountry(const Chaine& code);

  // The address lines, in order. REQUIRES: i < AddressLineCount().
  unsigned int AddressLineCount() const;
  const Chaine& AddressLine(unsigned int i) const;
  void AddAddressLine(const Chaine& text);
  void ClearAddressLines();

 private:
  orvsepa::model::SparseText department_;
  orvsepa::model::SparseText sub_department_;
  Chaine street_name_;
  Chaine building_number_;
  orvsepa::model::SparseText building_name_;
  orvsepa::model::SparseText floor_;
  orvsepa::model::SparseText post_box_;
  orvsepa::model::SparseText room_;
  Chaine post_code_;
  Chaine town_name_;
  orvsepa::model::SparseText town_location_name_;
  orvsepa::model::SparseText district_name_;
  orvsepa::model::SparseText country_sub_division_;
  Chaine country_;
  orvsepa::model::SparseList<Chaine> address_lines_;
};

#endif  // ORVSEPA_MODEL_POSTAL_ADDRESS_H_
