#include "model/field_handover.h"

#include <memory>
#include <utility>

#include "orvsepa/model/remittance_information.h"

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

void FieldHandover::GiveUnstructuredRemittance(
    EPaymentData::CPaymentInformation::CTransactionInformation& transaction,
    Chaine&& text) {
  using Remittance = EPaymentData::CPaymentInformation::
      CTransactionInformation::CRemittanceInformation;
  // The text held in place, as AddUnstructuredData puts the first one.
  auto information = std::make_unique<Remittance>();
  information->text_.data_ = std::move(text);
  information->has_text_ = true;
  transaction.remittance_information_ =
      SharedNode<Remittance>(information.release());
}

}  // namespace orvsepa::model
