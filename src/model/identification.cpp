/*
 * Holds a name and an optional other identification, which the node owns as its own copy.
 * GetValidationMessages turns its text context into a path and runs CheckIdentificationBase, which
 * has no rule of its own and only passes a present other identification on. The name is stored
 * unchecked.
 */
#include "orvsepa/model/identification.h"

#include "model/node_checks.h"
#include "orvsepa/model/other_identification.h"

EPaymentData::CIdentification::CIdentification() = default;

EPaymentData::CIdentification::CIdentification(const CIdentification& other)
    : IBankingData(other),
      other_(other.other_
                 ? std::make_unique<COtherIdentification>(*other.other_)
                 : nullptr),
      name_(other.name_) {}

EPaymentData::CIdentification::~CIdentification() = default;

void EPaymentData::CIdentification::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckIdentificationBase(*this, messages,
                                          orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckIdentificationBase(
    const EPaymentData::CIdentification& identification, EMessages& messages,
    const ContextPath& context) {
  // The other identification is held as its exact class.
  if (const auto* other = identification.Other())
    CheckOtherIdentification(*other, messages, context);
}

const Chaine& EPaymentData::CIdentification::Name() const { return name_; }

void EPaymentData::CIdentification::SetName(const Chaine& name) {
  name_ = name;
}

const EPaymentData::CIdentification::COtherIdentification*
EPaymentData::CIdentification::Other() const {
  return other_.get();
}

void EPaymentData::CIdentification::SetOther(
    const COtherIdentification* other) {
  // The copy is made before the old object is destroyed, so the pointer from Other() may be passed
  // back in. Null removes the other identification.
  other_ = other ? std::make_unique<COtherIdentification>(*other) : nullptr;
}
