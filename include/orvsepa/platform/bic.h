// EBIC: a Business Identifier Code (ISO 9362), the identifier of a bank in SEPA
// files.
#ifndef ORVSEPA_PLATFORM_BIC_H_
#define ORVSEPA_PLATFORM_BIC_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// A BIC held as the text given, spaces at both ends removed and letters in
// upper case, whether it is valid or not. A value type; an empty BIC means "not
// given" (IsEmpty()).
//
// Example:
//   EBIC bic(Chaine(" bnpafrpp "), false);
//   bic.GetBIC();   // "BNPAFRPP"
//   bic.IsValid();  // true
class ORVSEPA_EXPORT EBIC {
 public:
  EBIC() = default;
  // From a text as users type it. The flag is not used: the library always
  // passes false.
  explicit EBIC(const Chaine& text, bool reserved = false);

  // True when nothing but spaces was given.
  bool IsEmpty() const { return code_.IsEmpty(); }
  // True for 8 or 11 characters: a 4-letter institution code, an ISO 3166
  // country code, a location of 2 letters or digits whose first is not 0 or 1
  // and whose second is not O, and an optional branch of 3 letters or digits
  // (the pattern the SEPA XML schemas require, plus the country list).
  bool IsValid() const;
  // The code as written in XML: upper case, without the surrounding spaces.
  const Chaine& GetBIC() const { return code_; }

  friend bool operator==(const EBIC& a, const EBIC& b) {
    return a.code_ == b.code_;
  }

 private:
  Chaine code_;
};

#endif  // ORVSEPA_PLATFORM_BIC_H_
