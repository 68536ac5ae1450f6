// EPaymentData::COrganisationIdentification, the identification of a company or
// a bank: a name, a BIC and an other identification (where the SIRET of a
// company is kept).
#ifndef ORVSEPA_MODEL_ORGANISATION_IDENTIFICATION_H_
#define ORVSEPA_MODEL_ORGANISATION_IDENTIFICATION_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/identification.h"
#include "orvsepa/model/sparse_text.h"
#include "orvsepa/platform/bic.h"

// An organisation identification. The model sets no rule on the name or the
// BIC: it validates the legal entity identifier and the other identification.
//
// The layout of this class changes between versions of the library: a host
// built against one version is rebuilt for another.
class ORVSEPA_EXPORT EPaymentData::COrganisationIdentification
    : public CIdentification {
 public:
  // An empty name, an empty BIC, no other identification.
  COrganisationIdentification();
  COrganisationIdentification(const COrganisationIdentification& other);
  COrganisationIdentification& operator=(const COrganisationIdentification&) =
      delete;

  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~COrganisationIdentification() override;
  CIdentification* Clone() const override;

  const EBIC& BIC() const;
  void SetBIC(const EBIC& bic);
  // The legal entity identifier (ISO 17442, 20 characters), which only the
  // 2019 SEPA messages carry; empty when not given.
  const Chaine& LEI() const;
  void SetLEI(const Chaine& lei);

  // Replaces the other identification by one holding only the SIRET (empty
  // issuer, proprietary scheme "SIRET"); the name and the BIC are kept.
  void SetSiret(const Chaine& siret);
  // The other identification's Siret(), or the empty text without one.
  Chaine Siret() const;

 private:
  EBIC bic_;
  orvsepa::model::SparseText lei_;
};

#endif  // ORVSEPA_MODEL_ORGANISATION_IDENTIFICATION_H_
