#include "orvsepa/validation/validation_message_collection.h"

#include <cassert>
#include <utility>

EBankingDataValidationMessageCollection::
    EBankingDataValidationMessageCollection(
        EBankingDataValidationMessageCollection&& other) noexcept
    : messages_(std::move(other.messages_)),
      critical_error_count_(other.critical_error_count_),
      error_count_(other.error_count_) {
  other.Free();
}

EBankingDataValidationMessageCollection&
EBankingDataValidationMessageCollection::operator=(
    EBankingDataValidationMessageCollection&& other) noexcept {
  if (this != &other) {
    messages_ = std::move(other.messages_);
    critical_error_count_ = other.critical_error_count_;
    error_count_ = other.error_count_;
    other.Free();
  }
  return *this;
}

EBankingDataValidationMessageCollection::
    ~EBankingDataValidationMessageCollection() = default;

void EBankingDataValidationMessageCollection::Add(
    EBankingDataValidationMessage::LevelCode level, const Chaine& description,
    const Chaine& context) {
  AddMessage(EBankingDataValidationMessage(level, description, context));
}

void EBankingDataValidationMessageCollection::AddMessage(
    const EBankingDataValidationMessage& message) {
  messages_.push_back(message);
  Count(messages_.back());
}

void EBankingDataValidationMessageCollection::AddMessage(
    EBankingDataValidationMessage&& message) {
  messages_.push_back(std::move(message));
  Count(messages_.back());
}

void EBankingDataValidationMessageCollection::Count(
    const EBankingDataValidationMessage& message) {
  if (message.IsCriticalError()) ++critical_error_count_;
  if (message.IsError()) ++error_count_;
}

void EBankingDataValidationMessageCollection::AddCriticalError(
    const Chaine& description, const Chaine& context) {
  Add(EBankingDataValidationMessage::LevelCriticalError, description, context);
}

void EBankingDataValidationMessageCollection::AddError(
    const Chaine& description, const Chaine& context) {
  Add(EBankingDataValidationMessage::LevelError, description, context);
}

void EBankingDataValidationMessageCollection::AddWarning(
    const Chaine& description, const Chaine& context) {
  Add(EBankingDataValidationMessage::LevelWarning, description, context);
}

void EBankingDataValidationMessageCollection::Free() {
  messages_.clear();
  critical_error_count_ = 0;
  error_count_ = 0;
}

const EBankingDataValidationMessage&
EBankingDataValidationMessageCollection::operator[](unsigned int i) const {
  assert(i < messages_.size());
  return messages_[i];
}

bool EBankingDataValidationMessageCollection::HasMessage(QualityLevel q) const {
  switch (q) {
    case QualityLow:
      return HasCriticalError();
    case QualityNormal:
      return HasError();
    default:
      return HasMessage();
  }
}

Chaine EBankingDataValidationMessageCollection::Summary() const {
  Chaine result;
  for (size_t i = 0; i < messages_.size(); ++i) {
    if (i > 0) result += "\r\n";
    result += messages_[i].Summary();
  }
  return result;
}
