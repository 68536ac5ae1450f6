#include "orvsepa/validation/validation_message.h"

#include <utility>

EBankingDataValidationMessage::EBankingDataValidationMessage(
    LevelCode level, const Chaine& description, const Chaine& context)
    : level_(level), description_(description), context_(context) {}

EBankingDataValidationMessage::EBankingDataValidationMessage(LevelCode level,
                                                             Chaine description,
                                                             Chaine context,
                                                             Chaine code)
    : level_(level),
      description_(std::move(description)),
      context_(std::move(context)),
      code_(std::move(code)) {}

EBankingDataValidationMessage::EBankingDataValidationMessage(
    LevelCode level, const Chaine* shared_description, Chaine description,
    Chaine context, const Chaine* shared_code)
    : level_(level),
      shared_description_(shared_description),
      shared_code_(shared_code),
      description_(std::move(description)),
      context_(std::move(context)) {}

EBankingDataValidationMessage::~EBankingDataValidationMessage() = default;

Chaine EBankingDataValidationMessage::Summary() const {
  if (context_.IsEmpty()) return Description();
  return Chaine::Format("%s: %s", context_.c_str(), Description().c_str());
}
