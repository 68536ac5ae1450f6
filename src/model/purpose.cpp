/*
 * Holds the code of a payment's purpose and validates it: the code is required and limited to 4
 * characters, but the setters accept any value.
 */
#include "orvsepa/model/purpose.h"

#include "model/checks.h"

using orvsepa::model::CheckMaxLength;
using CPurpose =
    EPaymentData::CPaymentInformation::CTransactionInformation::CPurpose;

CPurpose::CPurpose() = default;

CPurpose::CPurpose(const Chaine& code) : code_(code) {}

CPurpose::CPurpose(const CPurpose& other)
    : IBankingData(other), code_(other.code_) {}

CPurpose::~CPurpose() = default;

void CPurpose::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  // A missing code gets its own message, and the length is checked only on a filled one.
  if (code_.IsEmpty()) {
    messages.AddError("Le code n'est pas renseign\xE9", context);
  } else {
    CheckMaxLength(messages, code_, 4, "Le code fait plus de 4 caract\xE8res",
                   context);
  }
}

const Chaine& CPurpose::Code() const { return code_; }

void CPurpose::SetCode(const Chaine& code) { code_ = code; }
