// The debtor parties of a payment block: the debtor and the ultimate debtor.
#ifndef ORVSEPA_MODEL_DEBTOR_H_
#define ORVSEPA_MODEL_DEBTOR_H_

#include "orvsepa/export.h"
#include "orvsepa/model/party.h"
#include "orvsepa/model/payment_information.h"

// The party whose account is debited; its identification is not required.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::CDebtor
    : public CIdentifiedParty {
 public:
  CDebtor();
  CDebtor(const CDebtor& other);
  ~CDebtor() override;
  CDebtor& operator=(const CDebtor&) = delete;
};

// The party on whose behalf the debtor pays; its identification, not required,
// is read as an organisation identification.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::CUltimateDebtor
    : public CIdentifiedParty {
 public:
  CUltimateDebtor();
  CUltimateDebtor(const CUltimateDebtor& other);
  ~CUltimateDebtor() override;
  CUltimateDebtor& operator=(const CUltimateDebtor&) = delete;

  // The identification when it is an organisation identification, else null.
  const COrganisationIdentification* Identification() const;
  // Stores a Clone() of identification; null clears it.
  void SetIdentification(const COrganisationIdentification* identification);
};

#endif  // ORVSEPA_MODEL_DEBTOR_H_
