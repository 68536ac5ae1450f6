#include "orvsepa/model/remittance_information.h"

#include "model/checks.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CheckMaxLength;
using orvsepa::model::IndexedSegment;
using CRemittanceInformation = EPaymentData::CPaymentInformation::
    CTransactionInformation::CRemittanceInformation;
using CInformation = CRemittanceInformation::CInformation;
using CUnstructuredInformation =
    CRemittanceInformation::CUnstructuredInformation;

CRemittanceInformation::CRemittanceInformation() = default;

CRemittanceInformation::CRemittanceInformation(
    const CRemittanceInformation& other)
    : IBankingData(other) {
  informations_.reserve(other.informations_.size());
  for (const auto& information : other.informations_) {
    informations_.emplace_back(information ? information->Clone() : nullptr);
  }
}

CRemittanceInformation::~CRemittanceInformation() = default;

void CRemittanceInformation::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  if (informations_.empty()) Report(messages, "REMITTANCE.EMPTY", context);
  if (informations_.size() >= 2) {
    Report(messages, "REMITTANCE.TOO_MANY", context);
  }
  for (size_t i = 0; i < informations_.size(); ++i) {
    if (informations_[i]) {
      informations_[i]->GetValidationMessages(
          messages, context.CombinePath(IndexedSegment("Information", i)));
    } else {
      Report(messages, "REMITTANCE.UNKNOWN", context, static_cast<int>(i + 1));
    }
  }
}

void CRemittanceInformation::Add(const CInformation* information) {
  if (information) informations_.emplace_back(information->Clone());
}

void CRemittanceInformation::AddUnstructuredData(const Chaine& text) {
  informations_.push_back(std::make_unique<CUnstructuredInformation>(text));
}

const CInformation* CRemittanceInformation::Information(unsigned int i) const {
  return informations_[i].get();
}

unsigned int CRemittanceInformation::InformationCount() const {
  return static_cast<unsigned int>(informations_.size());
}

bool CRemittanceInformation::HasInformation() const {
  return !informations_.empty();
}

CInformation::CInformation() = default;

CInformation::CInformation(const CInformation& other) = default;

CInformation::~CInformation() = default;

CUnstructuredInformation::CUnstructuredInformation() = default;

CUnstructuredInformation::CUnstructuredInformation(const Chaine& data)
    : data_(data) {}

CUnstructuredInformation::CUnstructuredInformation(
    const CUnstructuredInformation& other)
    : CInformation(other), data_(other.data_) {}

CUnstructuredInformation::~CUnstructuredInformation() = default;

void CUnstructuredInformation::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  CheckMaxLength(messages, data_, 140, "REMITTANCE.TEXT.TOO_LONG", context);
}

CInformation* CUnstructuredInformation::Clone() const {
  return new CUnstructuredInformation(*this);
}

const Chaine& CUnstructuredInformation::Data() const { return data_; }

void CUnstructuredInformation::SetData(const Chaine& data) { data_ = data; }
