/*
 * Holds the two references of a payment and checks them. The setters store the text as given, so
 * an unfit reference shows only when the check runs. GetValidationMessages just wraps its context
 * in a path and calls CheckPaymentIdentification, which reads the node through its accessors.
 */
#include "model/checks.h"
#include "model/node_checks.h"
#include "orvsepa/model/transaction_information.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::Report;

using orvsepa::model::CheckMaxLength;
using CPaymentIdentification = EPaymentData::CPaymentInformation::
    CTransactionInformation::CPaymentIdentification;

CPaymentIdentification::CPaymentIdentification() = default;

CPaymentIdentification::CPaymentIdentification(
    const CPaymentIdentification& other)
    : IBankingData(other),
      instruction_identification_(other.instruction_identification_),
      end_to_end_identification_(other.end_to_end_identification_) {}

CPaymentIdentification::~CPaymentIdentification() = default;

void CPaymentIdentification::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  orvsepa::model::CheckPaymentIdentification(
      *this, messages, orvsepa::model::ContextPath(context));
}

void orvsepa::model::CheckPaymentIdentification(
    const CPaymentIdentification& identification, EMessages& messages,
    const ContextPath& context) {
  // The instruction identification is optional: its length is checked, but not its presence.
  CheckMaxLength(messages, identification.InstructionIdentification(), 35,
                 "TX.INSTRUCTION_ID.TOO_LONG", context);
  const Chaine& end_to_end = identification.EndToEndIdentification();
  // The end-to-end identification is mandatory. No default is filled in here, so a caller that has
  // no reference must still set some text.
  if (end_to_end.IsEmpty()) {
    Report(messages, "TX.END_TO_END_ID.MISSING", context);
  }
  CheckMaxLength(messages, end_to_end, 35, "TX.END_TO_END_ID.TOO_LONG",
                 context);
}

const Chaine& CPaymentIdentification::InstructionIdentification() const {
  return instruction_identification_;
}

void CPaymentIdentification::SetInstructionIdentification(
    const Chaine& identification) {
  instruction_identification_ = identification;
}

const Chaine& CPaymentIdentification::EndToEndIdentification() const {
  return end_to_end_identification_;
}

void CPaymentIdentification::SetEndToEndIdentification(
    const Chaine& identification) {
  end_to_end_identification_ = identification;
}
