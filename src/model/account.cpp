#include "orvsepa/model/account.h"

#include "model/node_checks.h"
#include "platform/national_check_digits.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using CAccount = EPaymentData::CPaymentInformation::CAccount;

CAccount::CAccount() : identification_(Chaine()) {}

CAccount::CAccount(const CAccount& other)
    : IBankingData(other), identification_(other.identification_) {}

CAccount::~CAccount() = default;

void CAccount::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckAccount(*this, messages,
                               orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckAccount(const CAccount& account, EMessages& messages,
                                  const ContextPath& context) {
  const EIBAN& iban = account.Identification();
  if (!iban.IsValid()) {
    Report(messages, "ACCOUNT.IBAN.INVALID", context);
  } else if (!orvsepa::HasValidNationalCheckDigitsOfValidIban(
                 iban.GetIBAN_EDI().View())) {
    // Banks check the account number's own digits too, which the IBAN's
    // digits do not cover when the IBAN was computed from a mistyped number.
    // The IBAN's length and structure, just found good, are not tested again.
    Report(messages, "ACCOUNT.IBAN.NATIONAL_CHECK", context);
  }
}

const EIBAN& CAccount::Identification() const { return identification_; }

void CAccount::SetIdentification(const EIBAN& iban) { identification_ = iban; }
