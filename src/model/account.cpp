#include "orvsepa/model/account.h"

using CAccount = EPaymentData::CPaymentInformation::CAccount;

CAccount::CAccount() : identification_(Chaine()) {}

CAccount::CAccount(const CAccount& other)
    : IBankingData(other), identification_(other.identification_) {}

CAccount::~CAccount() = default;

void CAccount::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  if (!identification_.IsValid()) {
    messages.AddCriticalError("L'IBAN n'est pas valide", context);
  } else if (!identification_.HasValidNationalCheckDigits()) {
    // Banks check the account number's own digits too, which the IBAN's
    // digits do not cover when the IBAN was computed from a mistyped number.
    messages.AddWarning("La cl\xE9 nationale de l'IBAN n'est pas valide",
                        context);
  }
}

const EIBAN& CAccount::Identification() const { return identification_; }

void CAccount::SetIdentification(const EIBAN& iban) { identification_ = iban; }
