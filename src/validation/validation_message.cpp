#include "orvsepa/validation/validation_message.h"

EBankingDataValidationMessage::EBankingDataValidationMessage(
    LevelCode level, const Chaine& description, const Chaine& context)
    : level_(level), description_(description), context_(context) {}

EBankingDataValidationMessage::EBankingDataValidationMessage(
    LevelCode level, const Chaine& description, const Chaine& context,
    const Chaine& code)
    : level_(level),
      description_(description),
      context_(context),
      code_(code) {}

EBankingDataValidationMessage::~EBankingDataValidationMessage() = default;

Chaine EBankingDataValidationMessage::Summary() const {
  if (context_.IsEmpty()) return description_;
  return Chaine::Format("%s: %s", context_.c_str(), description_.c_str());
}
