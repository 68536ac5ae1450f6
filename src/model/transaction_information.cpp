/*
 * Stores the data of a transaction (identification, remittance information, purpose and regulatory
 * reportings) and checks it. Purpose and reportings live together in a CRareParts that is
 * allocated by the first setter needing it, so the readers treat a null rare_parts_ as no purpose
 * and no reportings. Setters given an object keep their own copy of it. GetValidationMessages()
 * hands over to CheckTransactionBase(), which reads the parts through the public getters and adds
 * its findings to the caller's collection.
 */
#include "orvsepa/model/transaction_information.h"

#include <vector>

#include "model/checks.h"
#include "model/node_checks.h"
#include "orvsepa/model/purpose.h"
#include "orvsepa/model/regulatory_reporting.h"
#include "orvsepa/model/remittance_information.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using CTransactionInformation =
    EPaymentData::CPaymentInformation::CTransactionInformation;
using CPaymentIdentification = CTransactionInformation::CPaymentIdentification;

struct CTransactionInformation::CRareParts {
  CRareParts() = default;
  // A unique_ptr cannot be copied, so the purpose is duplicated by hand; a member added to the
  // struct has to be added to this constructor too.
  CRareParts(const CRareParts& other)
      : purpose(other.purpose ? std::make_unique<CPurpose>(*other.purpose)
                              : nullptr),
        regulatory_reportings(other.regulatory_reportings) {}

  std::unique_ptr<CPurpose> purpose;
  std::vector<CRegulatoryReporting> regulatory_reportings;
};

CTransactionInformation::CTransactionInformation() = default;

// rare_parts_ is duplicated, not shared, so setting a purpose on one copy leaves the other as it
// was.
CTransactionInformation::CTransactionInformation(
    const CTransactionInformation& other)
    : IBankingData(other),
      payment_identification_(other.payment_identification_),
      remittance_information_(other.remittance_information_),
      rare_parts_(other.rare_parts_
                      ? std::make_unique<CRareParts>(*other.rare_parts_)
                      : nullptr) {}

CTransactionInformation::CRareParts&
CTransactionInformation::MutableRareParts() {
  // Only writers may call this, as it allocates; a const reader tests rare_parts_ instead.
  if (!rare_parts_) rare_parts_ = std::make_unique<CRareParts>();
  return *rare_parts_;
}

// Defined here because CRareParts is complete only in this file, and deleting it needs the full
// type.
CTransactionInformation::~CTransactionInformation() = default;

void CTransactionInformation::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckTransactionBase(*this, messages,
                                       orvsepa::model::ContextPath(context));
}

// The nodes a transaction owns are held as their exact classes.
void orvsepa::model::CheckTransactionBase(
    const CTransactionInformation& transaction, EMessages& messages,
    const ContextPath& context) {
  CheckPaymentIdentification(transaction.PaymentIdentification(), messages,
                             context);
  if (const CTransactionInformation::CPurpose* purpose = transaction.Purpose())
    purpose->GetValidationMessages(
        messages, ContextPath(context, "Nature du paiement").Text());
  const unsigned int reporting_count = transaction.RegulatoryReportingCount();
  // Two or more reportings give one finding for the whole transaction, and each reporting is still
  // checked below.
  if (reporting_count >= 2) {
    Report(messages, "TX.REGULATORY_REPORTING.TOO_MANY", context);
  }
  static constexpr char kReportingSegment[] = "Balance des paiements";
  for (unsigned int i = 0; i < reporting_count; ++i) {
    const auto& reporting = transaction.RegulatoryReporting(i);
    // The index enters the context only to tell several reportings apart: with two they get 0 and
    // 1, a lone one gets the bare segment.
    if (reporting_count == 1)
      reporting.GetValidationMessages(
          messages, ContextPath(context, kReportingSegment).Text());
    else
      reporting.GetValidationMessages(
          messages, ContextPath(context, kReportingSegment, i).Text());
  }
  if (const auto* remittance = transaction.RemittanceInformation())
    CheckRemittanceInformation(*remittance, messages, context);
}

Chaine CTransactionInformation::ContextName() const { return Chaine(); }

CPaymentIdentification& CTransactionInformation::PaymentIdentification() {
  return payment_identification_;
}

const CPaymentIdentification& CTransactionInformation::PaymentIdentification()
    const {
  return payment_identification_;
}

const Chaine& CTransactionInformation::EndToEndIdentification() const {
  return payment_identification_.EndToEndIdentification();
}

void CTransactionInformation::SetEndToEndIdentification(
    const Chaine& identification) {
  payment_identification_.SetEndToEndIdentification(identification);
}

const CTransactionInformation::CPurpose* CTransactionInformation::Purpose()
    const {
  return rare_parts_ ? rare_parts_->purpose.get() : nullptr;
}

void CTransactionInformation::SetPurpose(const CPurpose* purpose) {
  // Clearing a purpose when rare_parts_ is null allocates nothing. The copy is made before the old
  // purpose is destroyed, so passing the pointer returned by Purpose() works.
  if (rare_parts_ || purpose) {
    MutableRareParts().purpose =
        purpose ? std::make_unique<CPurpose>(*purpose) : nullptr;
  }
}

void CTransactionInformation::SetPurpose(const Chaine& code) {
  MutableRareParts().purpose = std::make_unique<CPurpose>(code);
}

const CTransactionInformation::CRemittanceInformation*
CTransactionInformation::RemittanceInformation() const {
  return remittance_information_.get();
}

void CTransactionInformation::SetRemittanceInformation(
    const CRemittanceInformation* information) {
  remittance_information_ = orvsepa::model::SharedNode<CRemittanceInformation>(
      information ? new CRemittanceInformation(*information) : nullptr);
}

void CTransactionInformation::SetUnstructuredRemittanceInformation(
    const Chaine& text) {
  // Builds a fresh node, so earlier remittance information is replaced, not extended by the text.
  auto information = std::make_unique<CRemittanceInformation>();
  information->AddUnstructuredData(text);
  remittance_information_ =
      orvsepa::model::SharedNode<CRemittanceInformation>(information.release());
}

void CTransactionInformation::Add(const CRegulatoryReporting& reporting) {
  // Growing the vector may move its elements, which ends the life of references obtained from
  // RegulatoryReporting().
  MutableRareParts().regulatory_reportings.push_back(reporting);
}

void CTransactionInformation::AddRegulatoryReportingCode(const Chaine& code) {
  CRegulatoryReporting reporting;
  reporting.AddDetailCode(code);
  MutableRareParts().regulatory_reportings.push_back(reporting);
}

unsigned int CTransactionInformation::RegulatoryReportingCount() const {
  return rare_parts_ ? static_cast<unsigned int>(
                           rare_parts_->regulatory_reportings.size())
                     : 0;
}

bool CTransactionInformation::HasRegulatoryReporting() const {
  return rare_parts_ && !rare_parts_->regulatory_reportings.empty();
}

const CTransactionInformation::CRegulatoryReporting&
CTransactionInformation::RegulatoryReporting(unsigned int i) const {
  // REQUIRES: i < RegulatoryReportingCount(). That also ensures rare_parts_ is not null, since the
  // count is 0 without it.
  return rare_parts_->regulatory_reportings[i];
}
