#include "model/field_handover.h"

#include <utility>

namespace orvsepa::model {

void FieldHandover::GiveName(EPaymentData::CNamedParty& party, Chaine&& name) {
  party.name_ = std::move(name);
}

void FieldHandover::GiveName(EPaymentData::CIdentification& identification,
                             Chaine&& name) {
  identification.name_ = std::move(name);
}

void FieldHandover::GiveIdentification(
    EPaymentData::CPaymentInformation::CAccount& account, EIBAN&& iban) {
  account.identification_ = std::move(iban);
}

}  // namespace orvsepa::model
