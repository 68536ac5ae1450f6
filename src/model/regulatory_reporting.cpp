/*
 * Keeps an ordered list of reporting details, each holding one code, and validates them one by
 * one. The outer check adds an indexed segment to the context for each entry, and the entry then
 * judges its own code as missing or too long. An empty list yields no finding.
 */
#include "orvsepa/model/regulatory_reporting.h"

#include "model/checks.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CheckMaxLength;
using orvsepa::model::IndexedSegment;
using CRegulatoryReporting = EPaymentData::CPaymentInformation::
    CTransactionInformation::CRegulatoryReporting;
using CDetails = CRegulatoryReporting::CDetails;

CRegulatoryReporting::CRegulatoryReporting() = default;

CRegulatoryReporting::CRegulatoryReporting(const CRegulatoryReporting& other)
    : IBankingData(other), details_(other.details_) {}

CRegulatoryReporting::~CRegulatoryReporting() = default;

void CRegulatoryReporting::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  for (size_t i = 0; i < details_.size(); ++i) {
    details_[i].GetValidationMessages(
        messages, context.CombinePath(IndexedSegment("Detail", i)));
  }
}

// Growing the list can move its entries, so a reference from Details must not be kept across Add
// or AddDetailCode.
void CRegulatoryReporting::Add(const CDetails& details) {
  details_.push_back(details);
}

void CRegulatoryReporting::AddDetailCode(const Chaine& code) {
  details_.emplace_back(code);
}

// Expects i below DetailsCount; the index is not checked.
const CDetails& CRegulatoryReporting::Details(unsigned int i) const {
  return details_[i];
}

unsigned int CRegulatoryReporting::DetailsCount() const {
  return static_cast<unsigned int>(details_.size());
}

bool CRegulatoryReporting::HasDetails() const { return !details_.empty(); }

CDetails::CDetails() = default;

CDetails::CDetails(const Chaine& code) : code_(code) {}

CDetails::CDetails(const CDetails& other)
    : IBankingData(other), code_(other.code_) {}

CDetails::~CDetails() = default;

void CDetails::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  // A code of 11 characters is too long; an empty one is reported only as missing.
  if (code_.IsEmpty()) {
    Report(messages, "TX.REGULATORY_REPORTING.CODE_MISSING", context);
  } else {
    CheckMaxLength(messages, code_, 10, "TX.REGULATORY_REPORTING.CODE_TOO_LONG",
                   context);
  }
}

const Chaine& CDetails::Code() const { return code_; }

void CDetails::SetCode(const Chaine& code) { code_ = code; }
