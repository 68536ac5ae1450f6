/*
 * Writes texts and IBANs straight into the private fields of model nodes, without building a
 * temporary Chaine for a setter. It depends on those fields' names and on access to them, so a
 * change to a matching setter has to be repeated here.
 */
#include "model/field_handover.h"

#include <memory>
#include <utility>

#include "orvsepa/model/remittance_information.h"

namespace orvsepa::model {

void FieldHandover::GiveName(EPaymentData::CNamedParty& party,
                             std::string_view name) {
  party.name_.Assign(name);
}

void FieldHandover::GiveName(EPaymentData::CIdentification& identification,
                             std::string_view name) {
  identification.name_.Assign(name);
}

void FieldHandover::GiveIdentification(
    EPaymentData::CPaymentInformation::CAccount& account, EIBAN&& iban) {
  account.identification_ = std::move(iban);
}

void FieldHandover::GiveEndToEndIdentification(
    EPaymentData::CPaymentInformation::CTransactionInformation& transaction,
    std::string_view identification) {
  transaction.payment_identification_.end_to_end_identification_.Assign(
      identification);
}

void FieldHandover::GiveUnstructuredRemittance(
    EPaymentData::CPaymentInformation::CTransactionInformation& transaction,
    std::string_view text) {
  using Remittance = EPaymentData::CPaymentInformation::
      CTransactionInformation::CRemittanceInformation;
  // The text held in place, as AddUnstructuredData puts the first one.
  auto information = std::make_unique<Remittance>();
  // The text and its flag are set together before the node is attached, and the unique_ptr frees
  // the node if assigning the text throws. Release then passes ownership on, replacing any earlier
  // remittance information.
  information->text_.data_.Assign(text);
  information->has_text_ = true;
  transaction.remittance_information_ =
      SharedNode<Remittance>(information.release());
}

}  // namespace orvsepa::model
