/*
 * Gives the debtor and the ultimate debtor their construction and copying, and narrows the
 * ultimate debtor's identification to the organisation kind on both reading and writing.
 */
#include "orvsepa/model/debtor.h"

#include "orvsepa/model/organisation_identification.h"

using CDebtor = EPaymentData::CPaymentInformation::CDebtor;
using CUltimateDebtor = EPaymentData::CPaymentInformation::CUltimateDebtor;

CDebtor::CDebtor() : CIdentifiedParty(false) {}

CDebtor::CDebtor(const CDebtor& other) = default;

CDebtor::~CDebtor() = default;

CUltimateDebtor::CUltimateDebtor() : CIdentifiedParty(false) {}

CUltimateDebtor::CUltimateDebtor(const CUltimateDebtor& other) = default;

CUltimateDebtor::~CUltimateDebtor() = default;

const EPaymentData::COrganisationIdentification*
CUltimateDebtor::Identification() const {
  // Null stands for no identification or for one of another kind.
  return dynamic_cast<const COrganisationIdentification*>(
      CIdentifiedParty::Identification());
}

void CUltimateDebtor::SetIdentification(
    const COrganisationIdentification* identification) {
  CIdentifiedParty::SetIdentification(identification);
}
