// EIBAN: an International Bank Account Number (ISO 13616), checked against the
// IBAN registry.
#ifndef ORVSEPA_PLATFORM_IBAN_H_
#define ORVSEPA_PLATFORM_IBAN_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/rib.h"

namespace orvsepa {
class RibIban;
}  // namespace orvsepa

// An IBAN held in its electronic form: the text given, spaces removed and
// letters in upper case, whether it is valid or not. A value type; the empty
// IBAN is not valid.
//
// Example:
//   EIBAN iban(Chaine("fr76 3000 6000 0112 3456 7890 189"), false);
//   iban.IsValid();      // true
//   iban.GetIBAN_EDI();  // "FR7630006000011234567890189"
//   iban.GetRIB();       // {"30006", "00001", "12345678901", "89"}
class ORVSEPA_EXPORT EIBAN {
 public:
  EIBAN() = default;
  // From a text as users type it (paper form with spaces, lower case). The flag
  // is not used: the library always passes false.
  explicit EIBAN(const Chaine& text, bool reserved = false);
  // The French IBAN ("FR", check digits, RIB) of a RIB's parts; an empty key is
  // replaced by the key computed from the other parts. Parts are not padded: a
  // RIB whose parts have the wrong lengths gives an IBAN that is not valid.
  explicit EIBAN(const sRIB& rib);

  // True when the IBAN has only letters and digits, a country of the IBAN
  // registry, that country's length and account structure, check digits 02 to
  // 98 and the ISO 7064 mod 97-10 check. The national key inside the account
  // (the French RIB key) is not checked.
  bool IsValid() const;
  bool IsEmpty() const { return text_.IsEmpty(); }
  // True when the check digits that the country keeps inside the account
  // identifier are right, or when it keeps none that the library checks:
  // Belgium, Spain, Italy and San Marino, Portugal, Norway, Finland, Poland,
  // the Czech Republic, Slovakia, Hungary, Croatia, Estonia, Albania, Slovenia,
  // Bosnia and Herzegovina, Montenegro, North Macedonia, Serbia and Timor-Leste
  // are checked. The French RIB key is CRIB::IsValidEx()'s to check. Meaningful
  // only when IsValid() is true; false otherwise.
  bool HasValidNationalCheckDigits() const;

  // True when the account identifier is a French RIB: country FR, MC or a
  // French overseas code (GF GP MQ RE PF TF YT NC PM WF BL MF), 27 characters,
  // bank and branch codes of 5 digits, account number of 11 letters or digits
  // and a key of 2 digits. The check digits and the RIB key are not checked
  // (IsValid() and CRIB::IsValidEx() do that).
  bool HasRIB() const;
  // The RIB parts of the account identifier; four empty parts when HasRIB() is
  // false.
  sRIB GetRIB() const;

  // The electronic form: no spaces, upper case, as written in XML.
  const Chaine& GetIBAN_EDI() const { return text_; }

  friend bool operator==(const EIBAN& a, const EIBAN& b) {
    return a.text_ == b.text_;
  }

 private:
  // Makes the IBAN of a RIB's parts without copying them into an sRIB.
  friend class orvsepa::RibIban;

  Chaine text_;
};

#endif  // ORVSEPA_PLATFORM_IBAN_H_
