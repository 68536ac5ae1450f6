// EPaymentData::CIdentification::COtherIdentification, an identification by a
// scheme: how the SIRET of a company (scheme "SIRET") and the SEPA creditor
// identifier (scheme "SEPA") are kept.
#ifndef ORVSEPA_MODEL_OTHER_IDENTIFICATION_H_
#define ORVSEPA_MODEL_OTHER_IDENTIFICATION_H_

#include <memory>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/identification.h"
#include "orvsepa/model/sparse_text.h"

// An identifier, its issuer and the name of its scheme, which it owns
// (SetSchemeName() stores a Clone(), a copy clones it). Copied by its copy
// constructor.
//
// The layout of this class changes between versions of the library: a host
// built against one version is rebuilt for another.
class ORVSEPA_EXPORT EPaymentData::CIdentification::COtherIdentification
    : public IBankingData {
 public:
  // Scheme names (scheme_name.h).
  class CSchemeName;
  class CSchemeNameCode;
  class CSchemeNameProprietary;

  COtherIdentification();
  COtherIdentification(const COtherIdentification& other);
  COtherIdentification& operator=(const COtherIdentification&) = delete;

  // The scheme name (or "Le type d'identifiant n'est pas indiqué" without one),
  // an empty identifier (the SIRET wording under the proprietary scheme
  // "SIRET"), an issuer longer than 35 characters; all at context.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~COtherIdentification();

  const Chaine& Identification() const;
  void SetIdentification(const Chaine& identification);
  const Chaine& Issuer() const;
  void SetIssuer(const Chaine& issuer);

  // The scheme name, or null.
  const CSchemeName* SchemeName() const;
  // Stores a Clone() of scheme_name, keeping its kind (code or proprietary);
  // null clears it.
  void SetSchemeName(const CSchemeName* scheme_name);
  // Replaces the scheme name by a proprietary one of that code.
  void SetProprietarySchemeName(const Chaine& code);
  // The code of the scheme name of either kind, or the empty text.
  Chaine SchemeNameCode() const;
  bool IsSchemeNameProprietary() const;

  // Identification = siret under the proprietary scheme "SIRET"; the issuer is
  // kept.
  void SetSiret(const Chaine& siret);
  // The identification when the scheme is proprietary with the code exactly
  // "SIRET" (case-sensitive), else the empty text.
  Chaine Siret() const;

 private:
  bool IsSiretScheme() const;

  Chaine identification_;
  orvsepa::model::SparseText issuer_;
  std::unique_ptr<CSchemeName> scheme_name_;
};

#endif  // ORVSEPA_MODEL_OTHER_IDENTIFICATION_H_
