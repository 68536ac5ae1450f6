/*
 * Holds the service level and category purpose of a payment, starting at the SEPA level; the
 * setters store any value unchecked, and validation later adds its findings to the caller's
 * collection.
 */
#include "model/checks.h"
#include "orvsepa/model/payment_information.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CheckMaxLength;
using CPaymentTypeInformation =
    EPaymentData::CPaymentInformation::CPaymentTypeInformation;

CPaymentTypeInformation::CPaymentTypeInformation()
    : service_level_(ServiceLevelSEPA) {}

// The fields are listed by hand, so one added later must be listed here too, or copies will
// silently keep its default.
CPaymentTypeInformation::CPaymentTypeInformation(
    const CPaymentTypeInformation& other)
    : IBankingData(other),
      service_level_(other.service_level_),
      category_purpose_(other.category_purpose_) {}

CPaymentTypeInformation::~CPaymentTypeInformation() = default;

void CPaymentTypeInformation::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  if (service_level_ != ServiceLevelSEPA) {
    Report(messages, "BLOCK.SERVICE_LEVEL.NOT_SEPA", context);
  }
  // Nothing here demands a category purpose; one of five characters is reported as too long.
  CheckMaxLength(messages, category_purpose_, 4,
                 "BLOCK.CATEGORY_PURPOSE.TOO_LONG", context);
}

CPaymentTypeInformation::ServiceLevelCode
CPaymentTypeInformation::ServiceLevel() const {
  return service_level_;
}

void CPaymentTypeInformation::SetServiceLevel(ServiceLevelCode service_level) {
  service_level_ = service_level;
}

const Chaine& CPaymentTypeInformation::CategoryPurpose() const {
  return category_purpose_;
}

void CPaymentTypeInformation::SetCategoryPurpose(
    const Chaine& category_purpose) {
  category_purpose_ = category_purpose;
}
