/*
 * Holds a payment document: its identification, creation time, initiating party and a list of
 * payment blocks. Blocks are cloned on their way in and again when the document is copied, so each
 * document owns its own and keeps their derived classes. Counts and sums are worked out from the
 * blocks on each call and are not stored, so they cannot go stale. Validation checks the header
 * fields first, then the initiating party, then each block in list order.
 */
#include "orvsepa/model/document.h"

#include <utility>

#include "model/checks.h"
#include "model/message_identification.h"
#include "orvsepa/model/party.h"
#include "orvsepa/model/payment_information.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::NamedSegment;

// The initiating party exists from construction on; the accessors, the copy constructor and
// validation dereference it without a test.
EPaymentData::EPaymentData()
    : initiating_party_(std::make_unique<CInitiatingParty>()) {}

EPaymentData::EPaymentData(const Chaine& prefix) : EPaymentData() {
  auto stamped =
      orvsepa::model::UniqueMessageIdentification(prefix, ETimeStamp::Now());
  // Identification and creation time are both taken from the one result, so they belong together;
  // a second call to Now() could give a different instant.
  message_identification_ = std::move(stamped.identification);
  creation_date_time_ = stamped.instant;
}

EPaymentData::EPaymentData(const EPaymentData& other)
    : message_identification_(other.message_identification_),
      creation_date_time_(other.creation_date_time_),
      initiating_party_(
          std::make_unique<CInitiatingParty>(*other.initiating_party_)) {
  payments_.reserve(other.payments_.size());
  // Clone is used because the list holds blocks through their base class, and a plain copy would
  // lose the derived part.
  for (const auto& payment : other.payments_)
    payments_.emplace_back(payment->Clone());
}

EPaymentData::~EPaymentData() = default;

void EPaymentData::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  if (message_identification_.IsEmpty()) {
    Report(messages, "DOC.MESSAGE_ID.MISSING", context);
  }
  // At most one finding concerns the date: an unset one is reported as missing and is not tested
  // further.
  if (!creation_date_time_.IsSet()) {
    Report(messages, "DOC.CREATION_DATE.MISSING", context);
  } else if (!orvsepa::model::IsWritableDate(creation_date_time_.LocalDate())) {
    Report(messages, "DOC.CREATION_DATE.INVALID", context);
  }
  initiating_party_->GetValidationMessages(messages,
                                           context.CombinePath("Emetteur"));
  // A single block reports at the document's own context; blocks of a list are
  // told apart by the name of their party, or by their index.
  const bool indexed = payments_.size() >= 2;
  for (size_t i = 0; i < payments_.size(); ++i) {
    const CPaymentInformation& payment = *payments_[i];
    const Chaine child = indexed ? context.CombinePath(NamedSegment(
                                       payment.ContextName(), "Paiement", i))
                                 : context;
    payment.GetValidationMessages(messages, child);
  }
}

void EPaymentData::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages) const {
  GetValidationMessages(messages, Chaine());
}

// Adds up the blocks, so two blocks with 3 and 2 transactions give 5; an empty document gives 0.
unsigned int EPaymentData::TransactionCount() const {
  unsigned int count = 0;
  for (const auto& payment : payments_) count += payment->TransactionCount();
  return count;
}

ECurrency EPaymentData::ControlSum() const {
  ECurrency sum;
  for (const auto& payment : payments_) sum = sum + payment->ControlSum();
  return sum;
}

const Chaine& EPaymentData::MessageIdentification() const {
  return message_identification_;
}

void EPaymentData::SetMessageIdentification(const Chaine& identification) {
  message_identification_ = identification;
}

const ETimeStamp& EPaymentData::CreationDateTime() const {
  return creation_date_time_;
}

void EPaymentData::SetCreationDateTime(const ETimeStamp& date_time) {
  creation_date_time_ = date_time;
}

EPaymentData::CInitiatingParty& EPaymentData::InitiatingParty() {
  return *initiating_party_;
}

const EPaymentData::CInitiatingParty& EPaymentData::InitiatingParty() const {
  return *initiating_party_;
}

// Stores a clone, so later changes to the caller's block do not reach the document.
void EPaymentData::Add(const CPaymentInformation& payment) {
  payments_.emplace_back(payment.Clone());
}

unsigned int EPaymentData::PaymentsCount() const {
  return static_cast<unsigned int>(payments_.size());
}

bool EPaymentData::HasPayment() const { return !payments_.empty(); }

void EPaymentData::ClearPayments() { payments_.clear(); }

// The index must be below PaymentsCount(), as it is not checked here. The document keeps
// ownership, and the pointer ends with ClearPayments or the document itself.
const EPaymentData::CPaymentInformation* EPaymentData::Payment(
    unsigned int i) const {
  return payments_[i].get();
}
