/*
 * Holds the IBAN of a payment's account. SetIdentification stores it unchecked; an invalid one is
 * reported, as a critical error, when GetValidationMessages runs.
 */
#include "orvsepa/model/account.h"

using CAccount = EPaymentData::CPaymentInformation::CAccount;

CAccount::CAccount() : identification_(Chaine()) {}

CAccount::CAccount(const CAccount& other)
    : IBankingData(other), identification_(other.identification_) {}

CAccount::~CAccount() = default;

void CAccount::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  if (!identification_.IsValid())
    messages.AddCriticalError("L'IBAN n'est pas valide", context);
}

const EIBAN& CAccount::Identification() const { return identification_; }

void CAccount::SetIdentification(const EIBAN& iban) { identification_ = iban; }
