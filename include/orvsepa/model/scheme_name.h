// The name of the scheme of an other identification, as an ISO external code or
// as a proprietary name.
#ifndef ORVSEPA_MODEL_SCHEME_NAME_H_
#define ORVSEPA_MODEL_SCHEME_NAME_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/other_identification.h"

// A scheme name: a code. Abstract: the kind (code or proprietary) is the
// concrete class, and Clone() keeps it.
class ORVSEPA_EXPORT
    EPaymentData::CIdentification::COtherIdentification::CSchemeName
    : public IBankingData {
 public:
  // Reports an empty code.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CSchemeName();
  // A new copy of the concrete scheme name; the caller owns it.
  virtual CSchemeName* Clone() const = 0;

  CSchemeName& operator=(const CSchemeName&) = delete;

  const Chaine& Code() const;
  void SetCode(const Chaine& code);

 protected:
  CSchemeName();
  explicit CSchemeName(const Chaine& code);
  CSchemeName(const CSchemeName& other);

 private:
  Chaine code_;
};

// A scheme named by an ISO external code (written "Cd" in XML).
class ORVSEPA_EXPORT
    EPaymentData::CIdentification::COtherIdentification::CSchemeNameCode
    : public CSchemeName {
 public:
  CSchemeNameCode();
  explicit CSchemeNameCode(const Chaine& code);
  CSchemeNameCode(const CSchemeNameCode& other);
  ~CSchemeNameCode() override;
  CSchemeNameCode& operator=(const CSchemeNameCode&) = delete;

  CSchemeName* Clone() const override;
};

// A scheme named by a proprietary name (written "Prtry" in XML), such as
// "SIRET" or "SEPA".
class ORVSEPA_EXPORT
    EPaymentData::CIdentification::COtherIdentification::CSchemeNameProprietary
    : public CSchemeName {
 public:
  CSchemeNameProprietary();
  explicit CSchemeNameProprietary(const Chaine& code);
  CSchemeNameProprietary(const CSchemeNameProprietary& other);
  ~CSchemeNameProprietary() override;
  CSchemeNameProprietary& operator=(const CSchemeNameProprietary&) = delete;

  CSchemeName* Clone() const override;
};

#endif  // ORVSEPA_MODEL_SCHEME_NAME_H_
