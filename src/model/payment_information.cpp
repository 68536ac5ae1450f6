/*
 * Implements a payment block: its settings, its checks and the list of transactions it carries.
 * Copies of a block share one reference-counted list until one of them adds to it, so copying a
 * large block costs little. Reads go straight to the shared list, while Add() goes through Own(),
 * which first gives the block a list of its own if others still use it. A change to the items must
 * take that route, or it would show in the other copies.
 */
#include "orvsepa/model/payment_information.h"

#include <atomic>
#include <utility>
#include <vector>

#include "model/checks.h"
#include "model/node_checks.h"
#include "orvsepa/model/transaction_information.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CheckMaxLength;
using orvsepa::model::NamedSegment;

namespace {
constexpr int32_t kBatchBookingNotSet = -1;
constexpr int kToday = 1;  // the date selector of the host's local date
}  // namespace

EPaymentData::CPaymentInformation::CPaymentInformation()
    : batch_booking_(kBatchBookingNotSet),
      requested_date_(kToday),
      charge_bearer_(ChargeBearerNone) {}

// The payment type is cloned at once, but the transaction list is only shared: its copy
// constructor adds an owner and clones no transaction. The clones are made if one of the blocks
// adds a transaction while the list is still shared.
EPaymentData::CPaymentInformation::CPaymentInformation(
    const CPaymentInformation& other)
    : IBankingData(other),
      payment_information_identification_(
          other.payment_information_identification_),
      payment_method_(other.payment_method_),
      batch_booking_(other.batch_booking_),
      payment_type_information_(other.payment_type_information_
                                    ? other.payment_type_information_->Clone()
                                    : nullptr),
      requested_date_(other.requested_date_),
      charge_bearer_(other.charge_bearer_),
      transactions_(other.transactions_) {}

EPaymentData::CPaymentInformation::~CPaymentInformation() = default;

void EPaymentData::CPaymentInformation::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  CheckMaxLength(messages, payment_information_identification_, 35,
                 "BLOCK.ID.TOO_LONG", context);
  if (payment_type_information_) {
    payment_type_information_->GetValidationMessages(
        messages, context.CombinePath("Type transaction"));
  }
  // The date gives one finding at most: an empty one is reported as missing and not tested
  // further.
  if (requested_date_.IsEmpty()) {
    Report(messages, "BLOCK.REQUESTED_DATE.MISSING", context);
  } else if (!orvsepa::model::IsWritableDate(requested_date_)) {
    Report(messages, "BLOCK.REQUESTED_DATE.INVALID", context);
  }
  // Every transaction gets a segment, even the only one of its block.
  const orvsepa::model::ContextPath block(context);
  for (size_t i = 0; i < transactions_.size(); ++i) {
    const CTransactionInformation& transaction = *transactions_[i];
    // False means a host's own kind, still unchecked; its own method then runs with the path built
    // as text. Without this fallback such transactions would go unchecked.
    if (!orvsepa::model::CheckTransactionAt(transaction, messages, block, i))
      transaction.GetValidationMessages(
          messages, context.CombinePath(NamedSegment(transaction.ContextName(),
                                                     "Transaction", i)));
  }
}

ECurrency EPaymentData::CPaymentInformation::ControlSum() const {
  // An empty block returns the default ECurrency.
  ECurrency sum;
  for (const auto& transaction : transactions_)
    sum = sum + transaction->ControlSum();
  return sum;
}

Chaine EPaymentData::CPaymentInformation::ContextName() const {
  return Chaine();
}

const Chaine&
EPaymentData::CPaymentInformation::PaymentInformationIdentification() const {
  return payment_information_identification_;
}

void EPaymentData::CPaymentInformation::SetPaymentInformationIdentification(
    const Chaine& identification) {
  payment_information_identification_ = identification;
}

const Chaine& EPaymentData::CPaymentInformation::PaymentMethod() const {
  return payment_method_;
}

void EPaymentData::CPaymentInformation::SetPaymentMethod(const Chaine& method) {
  payment_method_ = method;
}

bool EPaymentData::CPaymentInformation::HasBatchBooking() const {
  // Tells unset from true: BatchBooking() compares with 0, so it returns true for -1 (not set) as
  // well as for 1.
  return batch_booking_ >= 0;
}

bool EPaymentData::CPaymentInformation::BatchBooking() const {
  return batch_booking_ != 0;
}

void EPaymentData::CPaymentInformation::SetBatchBooking(bool batch_booking) {
  batch_booking_ = batch_booking ? 1 : 0;
}

void EPaymentData::CPaymentInformation::ResetBatchBooking() {
  batch_booking_ = kBatchBookingNotSet;
}

const EPaymentData::CPaymentInformation::CPaymentTypeInformation*
EPaymentData::CPaymentInformation::PaymentTypeInformation() const {
  return payment_type_information_.get();
}

void EPaymentData::CPaymentInformation::SetPaymentTypeInformation(
    const CPaymentTypeInformation* information) {
  payment_type_information_.reset(information ? information->Clone() : nullptr);
}

EPaymentData::CPaymentInformation::CPaymentTypeInformation*
EPaymentData::CPaymentInformation::MutablePaymentTypeInformation() {
  // Null when no payment type is set. Changes through the pointer do not reach copies of this
  // block, since copying clones the payment type.
  return payment_type_information_.get();
}

EPaymentData::CPaymentInformation::ServiceLevelCode
EPaymentData::CPaymentInformation::ServiceLevel() const {
  return payment_type_information_ ? payment_type_information_->ServiceLevel()
                                   : CPaymentTypeInformation::ServiceLevelNone;
}

void EPaymentData::CPaymentInformation::SetServiceLevel(
    ServiceLevelCode service_level) {
  payment_type_information_->SetServiceLevel(service_level);
}

const BDate& EPaymentData::CPaymentInformation::RequestedDate() const {
  return requested_date_;
}

void EPaymentData::CPaymentInformation::SetRequestedDate(const BDate& date) {
  requested_date_ = date;
}

EPaymentData::CPaymentInformation::ChargeBearerCode
EPaymentData::CPaymentInformation::ChargeBearer() const {
  return charge_bearer_;
}

void EPaymentData::CPaymentInformation::SetChargeBearer(
    ChargeBearerCode charge_bearer) {
  charge_bearer_ = charge_bearer;
}

void EPaymentData::CPaymentInformation::Add(
    const CTransactionInformation& transaction) {
  // The block keeps a clone, so later changes to the caller's transaction do not reach it. The
  // clone is made before the list changes, so a transaction of this same block may be passed.
  transactions_.Add(transaction.Clone());
}

unsigned int EPaymentData::CPaymentInformation::TransactionCount() const {
  return static_cast<unsigned int>(transactions_.size());
}

bool EPaymentData::CPaymentInformation::HasTransaction() const {
  return !transactions_.empty();
}

void EPaymentData::CPaymentInformation::ClearTransactions() {
  // Gives up this block's share; copies that use the same list keep their transactions.
  transactions_.clear();
}

const EPaymentData::CPaymentInformation::CTransactionInformation*
EPaymentData::CPaymentInformation::Transaction(unsigned int i) const {
  // The list keeps ownership, and i must be below TransactionCount(). After an Add() that had to
  // copy a shared list, the same index returns a different object.
  return transactions_[i].get();
}

// The list and the number of blocks that share it. The count is released with
// acq_rel and read with acquire, so that a block which finds itself the only
// owner sees every other owner done with the list before it changes it.
struct EPaymentData::CPaymentInformation::CTransactionList::Shared {
  // Starts at 1 for the block that creates the list, so Own() need not count it in.
  std::atomic<int32_t> owners{1};
  std::vector<Element> items;
};

EPaymentData::CPaymentInformation::CTransactionList::CTransactionList(
    const CTransactionList& other)
    : shared_(other.shared_) {
  // Relaxed order is enough: other already holds a share, so the count cannot fall to zero
  // meanwhile.
  if (shared_ != nullptr)
    shared_->owners.fetch_add(1, std::memory_order_relaxed);
}

EPaymentData::CPaymentInformation::CTransactionList::~CTransactionList() {
  clear();
}

size_t EPaymentData::CPaymentInformation::CTransactionList::size() const {
  return shared_ != nullptr ? shared_->items.size() : 0;
}

const EPaymentData::CPaymentInformation::CTransactionList::Element&
EPaymentData::CPaymentInformation::CTransactionList::operator[](
    size_t i) const {
  return shared_->items[i];
}

const EPaymentData::CPaymentInformation::CTransactionList::Element*
EPaymentData::CPaymentInformation::CTransactionList::begin() const {
  // Without a list both begin() and end() are null, which a range-based for loop takes as an empty
  // range.
  return shared_ != nullptr ? shared_->items.data() : nullptr;
}

const EPaymentData::CPaymentInformation::CTransactionList::Element*
EPaymentData::CPaymentInformation::CTransactionList::end() const {
  return shared_ != nullptr ? shared_->items.data() + shared_->items.size()
                            : nullptr;
}

void EPaymentData::CPaymentInformation::CTransactionList::Add(
    const CTransactionInformation* transaction) {
  // The element takes the pointer first, so that the clone is still freed if Own() or push_back
  // throws.
  Element element(transaction);
  Own().items.push_back(std::move(element));
}

void EPaymentData::CPaymentInformation::CTransactionList::clear() {
  // fetch_sub returns the count before the subtraction. With two owners the first to call reads 2
  // and leaves the list alone; the second reads 1 and deletes it.
  if (shared_ != nullptr &&
      shared_->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) {
    delete shared_;
  }
  // A further clear(), such as the destructor's, then does nothing.
  shared_ = nullptr;
}

EPaymentData::CPaymentInformation::CTransactionList::Shared&
EPaymentData::CPaymentInformation::CTransactionList::Own() {
  if (shared_ == nullptr) {
    shared_ = new Shared;
  } else if (shared_->owners.load(std::memory_order_acquire) != 1) {
    // Another block reads this list: this one goes on with a copy of its own.
    auto copy = std::make_unique<Shared>();
    // Room for the clones and the one item Add() is about to append.
    copy->items.reserve(shared_->items.size() + 1);
    for (const Element& item : shared_->items) {
      copy->items.emplace_back(item->Clone());
    }
    // The old share is released only now, so a Clone() that throws leaves this block with its old
    // list. If the other owners let go during the copying, clear() finds itself the last one and
    // deletes the old list.
    clear();
    shared_ = copy.release();
  }
  return *shared_;
}
