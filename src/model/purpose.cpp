/*
 * Holds the purpose code of a transaction; validation reports an empty code as missing and
 * otherwise limits it to four characters, without comparing it to a list of codes.
 */
#include "orvsepa/model/purpose.h"

#include "model/checks.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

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
  // The branches exclude each other, so an empty code is only missing, while "SALAR", with five
  // letters, is too long.
  if (code_.IsEmpty()) {
    Report(messages, "TX.PURPOSE.MISSING", context);
  } else {
    CheckMaxLength(messages, code_, 4, "TX.PURPOSE.TOO_LONG", context);
  }
}

const Chaine& CPurpose::Code() const { return code_; }

void CPurpose::SetCode(const Chaine& code) { code_ = code; }
