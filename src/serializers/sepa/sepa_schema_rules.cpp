#include "serializers/sepa/sepa_schema_rules.h"

#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/other_identification.h"
#include "orvsepa/model/private_identification.h"
#include "orvsepa/model/remittance_information.h"
#include "orvsepa/model/scheme_name.h"
#include "orvsepa/model/transaction_information.h"
#include "orvsepa/serializers/payment_serializer_tools.h"

namespace orvsepa::sepa {
namespace {

using ETransaction = EPaymentData::CPaymentInformation::CTransactionInformation;
using EOther = EPaymentData::CIdentification::COtherIdentification;

// The bounds of the schemas' Max35Text and Max140Text.
constexpr size_t kMax35 = 35;
constexpr size_t kMax140 = 140;

const WrittenText kOtherIdentificationText = {
    kMax35, true, "L'identificateur ne contient aucun caract\xE8re accept\xE9",
    "L'identificateur fait plus de 35 caract\xE8res"};
const WrittenText kIssuerText = {
    kMax35, true, "L'\xE9metteur ne contient aucun caract\xE8re accept\xE9",
    "Le champ \xE9metteur fait plus de 35 caract\xE8res"};
const WrittenText kProvinceText = {
    kMax35, true, "Le champ province ne contient aucun caract\xE8re accept\xE9",
    "Le champ province fait plus de 35 caract\xE8res"};
const WrittenText kCityText = {
    kMax35, true,
    "La ville de naissance ne contient aucun caract\xE8re accept\xE9",
    "Le champ ville fait plus de 35 caract\xE8res"};

void CheckWrittenOther(const EOther& other, EMessages& messages,
                       const Chaine& context) {
  CheckWrittenText(other.Identification(), kOtherIdentificationText, messages,
                   context);
  // A host's own kind of scheme name has no XML form.
  const EOther::CSchemeName* scheme = other.SchemeName();
  if (scheme && !dynamic_cast<const EOther::CSchemeNameCode*>(scheme) &&
      !dynamic_cast<const EOther::CSchemeNameProprietary*>(scheme))
    messages.AddError(
        "Le type d'identifiant n'est ni un code ni un type propri\xE9taire",
        context);
  CheckWrittenText(other.Issuer(), kIssuerText, messages, context);
}

void CheckWrittenPerson(const EPaymentData::CPrivateIdentification& person,
                        EMessages& messages, const Chaine& context) {
  const auto& birth = person.DateAndPlaceOfBirth();
  if (birth.HasData()) {
    CheckWrittenText(birth.ProvinceOfBirth(), kProvinceText, messages, context);
    CheckWrittenText(birth.CityOfBirth(), kCityText, messages, context);
  }
  if (const EOther* other = person.Other())
    CheckWrittenOther(*other, messages, context);
}

void CheckWrittenOrganisation(
    const EPaymentData::COrganisationIdentification& organisation,
    EMessages& messages, const Chaine& context) {
  const EBIC& bic = organisation.BIC();
  if (!bic.IsEmpty() && !bic.IsValid())
    messages.AddError("Le BIC de l'organisation n'est pas valide", context);
  if (const EOther* other = organisation.Other())
    CheckWrittenOther(*other, messages, context);
}

void CheckWrittenIdentification(
    const EPaymentData::CIdentification& identification, EMessages& messages,
    const Chaine& context) {
  if (const auto* organisation =
          dynamic_cast<const EPaymentData::COrganisationIdentification*>(
              &identification)) {
    CheckWrittenOrganisation(*organisation, messages, context);
  } else if (const auto* person =
                 dynamic_cast<const EPaymentData::CPrivateIdentification*>(
                     &identification)) {
    CheckWrittenPerson(*person, messages, context);
  } else {
    messages.AddError(
        "L'identification n'est ni celle d'une organisation ni celle d'une "
        "personne",
        context);
  }
}

}  // namespace

const WrittenText kMessageIdentificationText = {
    kMax35, false,
    "La r\xE9"
    "f\xE9rence du message ne contient aucun caract\xE8re accept\xE9",
    "La r\xE9"
    "f\xE9rence du message fait plus de 35 caract\xE8res"};
const WrittenText kPaymentInformationIdentificationText = {
    kMax35, true,
    "La r\xE9"
    "f\xE9rence remise ne contient aucun caract\xE8re accept\xE9",
    "La r\xE9"
    "f\xE9rence remise fait plus de 35 caract\xE8res"};
const WrittenText kInstructionIdentificationText = {
    kMax35, true,
    "La r\xE9"
    "f\xE9rence de l'op\xE9ration ne contient aucun caract\xE8re accept\xE9",
    "La r\xE9"
    "f\xE9rence de l'op\xE9ration fait plus de 35 caract\xE8res"};
const WrittenText kEndToEndIdentificationText = {
    kMax35, true,
    "La r\xE9"
    "f\xE9rence bout-en-bout ne contient aucun caract\xE8re accept\xE9",
    "La r\xE9"
    "f\xE9rence bout-en-bout fait plus de 35 caract\xE8res"};
const WrittenText kRemittanceText = {
    kMax140, true,
    "Le motif de paiement ne contient aucun caract\xE8re accept\xE9",
    "Le motif de paiement fait plus de 140 caract\xE8res"};
const WrittenText kMandateIdentificationText = {
    kMax35, true,
    "L'identificateur du mandat ne contient aucun caract\xE8re accept\xE9",
    "L'identificateur du mandat fait plus de 35 caract\xE8res"};
// The document's rules hold names to 70 characters, within the schema's
// bound of 140.
const WrittenText kNameText = {
    kMax140, true, "Le nom ne contient aucun caract\xE8re accept\xE9",
    "Le nom fait plus de 140 caract\xE8res"};

void CheckWrittenText(const Chaine& text, const WrittenText& field,
                      EMessages& messages, const Chaine& context) {
  if (text.IsEmpty()) return;
  const Chaine written = EPaymentSerializerTools::ToSEPAChars(text);
  if (written.IsEmpty()) {
    messages.AddError(field.nothing_left, context);
  } else if (written.Length() > field.max_length &&
             !(field.held_text_bounded && text.Length() > field.max_length)) {
    messages.AddError(field.too_long, context);
  }
}

void CheckHasBlocks(const EPaymentData& data, EMessages& messages,
                    const Chaine& context) {
  if (!data.HasPayment())
    messages.AddError("Le document ne contient aucune remise", context);
}

void CheckWrittenBlockHead(const EPaymentData::CPaymentInformation& payment,
                           EMessages& messages, const Chaine& context) {
  CheckWrittenText(payment.PaymentInformationIdentification(),
                   kPaymentInformationIdentificationText, messages, context);
  if (!payment.HasTransaction())
    messages.AddError("La remise ne contient aucune transaction", context);
}

void CheckWrittenTransaction(const ETransaction& transaction,
                             EMessages& messages, const Chaine& context) {
  using EUnstructured =
      ETransaction::CRemittanceInformation::CUnstructuredInformation;
  const auto& references = transaction.PaymentIdentification();
  CheckWrittenText(references.InstructionIdentification(),
                   kInstructionIdentificationText, messages, context);
  CheckWrittenText(references.EndToEndIdentification(),
                   kEndToEndIdentificationText, messages, context);
  const ETransaction::CRemittanceInformation* remittance =
      transaction.RemittanceInformation();
  if (!remittance) return;
  for (unsigned int i = 0; i < remittance->InformationCount(); ++i) {
    if (const auto* text =
            dynamic_cast<const EUnstructured*>(remittance->Information(i)))
      CheckWrittenText(text->Data(), kRemittanceText, messages, context);
  }
}

void CheckWrittenParty(const EPaymentData::CNamedParty& party,
                       const EPaymentData::CIdentification* identification,
                       EMessages& messages, const Chaine& context) {
  CheckWrittenText(party.Name(), kNameText, messages, context);
  if (identification)
    CheckWrittenIdentification(*identification, messages,
                               context.CombinePath("Identification"));
}

}  // namespace orvsepa::sepa
