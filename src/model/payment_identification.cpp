/*
 * Implements the pair of references that identify a transaction: an instruction reference, which
 * may be empty, and an end-to-end reference, which may not. The setters store what they get, and
 * problems surface only when validation runs.
 */
#include "model/checks.h"
#include "orvsepa/model/transaction_information.h"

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

// Both references are checked in turn and no finding stops the next check. An empty instruction
// reference with an end-to-end reference of 36 characters gives one message, about the latter's
// length.
void CPaymentIdentification::GetValidationMessages(
    EBankingDataValidationMessageCollection& messages,
    const Chaine& context) const {
  CheckMaxLength(messages, instruction_identification_, 35,
                 "La r\xE9"
                 "f\xE9rence de l'op\xE9ration fait plus de 35 caract\xE8res",
                 context);
  // Emptiness is an error for this reference alone. An empty value can't also break the length
  // limit below, so it yields one message.
  if (end_to_end_identification_.IsEmpty()) {
    messages.AddError(
        "La r\xE9"
        "f\xE9rence bout-en-bout est vide",
        context);
  }
  CheckMaxLength(messages, end_to_end_identification_, 35,
                 "La r\xE9"
                 "f\xE9rence bout-en-bout fait plus de 35 caract\xE8res",
                 context);
}

const Chaine& CPaymentIdentification::InstructionIdentification() const {
  return instruction_identification_;
}

// The text is neither cut nor rejected here, even when it exceeds the 35 characters that
// validation accepts.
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
