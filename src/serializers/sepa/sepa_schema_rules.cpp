/*
 * Reports what would break the schema of a SEPA message once its texts have been converted to the
 * SEPA characters. Each text goes through CheckWrittenText with a WrittenText constant that
 * carries its bound and its two findings, and the party check descends from the name to the
 * identification, the organisation or person, and the other identification within it. The checks
 * return nothing and add to the caller's collection, so a finding doesn't stop the checks after
 * it. They keep no state between calls and need no order among themselves.
 */
#include "serializers/sepa/sepa_schema_rules.h"

#include "model/kind_of.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/other_identification.h"
#include "orvsepa/model/private_identification.h"
#include "orvsepa/model/remittance_information.h"
#include "orvsepa/model/scheme_name.h"
#include "orvsepa/model/transaction_information.h"
#include "orvsepa/serializers/payment_serializer_tools.h"
#include "serializers/sepa/sepa_written_length.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::ContextPath;
using orvsepa::validation::Finding;
using orvsepa::validation::Report;

namespace orvsepa::sepa {
namespace {

using orvsepa::model::KindOf;

using ETransaction = EPaymentData::CPaymentInformation::CTransactionInformation;
using EOther = EPaymentData::CIdentification::COtherIdentification;

// The bounds of the schemas' Max35Text and Max140Text.
constexpr size_t kMax35 = 35;
constexpr size_t kMax140 = 140;

// The initialisers follow the member order of WrittenText: bound, held_text_bounded, nothing_left,
// too_long. The two findings have the same type, so swapping them would still compile and report
// the wrong one. With true, too_long is reported only for a text of at most 35 characters as held
// that grows past 35 when converted.
const WrittenText kOtherIdentificationText = {
    kMax35, true, "SEPA.OTHER_ID.NOTHING_LEFT", "PARTY.OTHER_ID.TOO_LONG"};
const WrittenText kIssuerText = {kMax35, true,
                                 "SEPA.OTHER_ID.ISSUER_NOTHING_LEFT",
                                 "PARTY.OTHER_ID.ISSUER_TOO_LONG"};
const WrittenText kProvinceText = {kMax35, true,
                                   "SEPA.BIRTH_PROVINCE.NOTHING_LEFT",
                                   "PARTY.BIRTH_PROVINCE.TOO_LONG"};
const WrittenText kCityText = {kMax35, true, "SEPA.BIRTH_CITY.NOTHING_LEFT",
                               "PARTY.BIRTH_CITY.TOO_LONG"};

// Shared by organisations and persons: its findings carry the context of the identification and
// don't tell which of the two held it.
void CheckWrittenOther(const EOther& other, EMessages& messages,
                       const ContextPath& context) {
  CheckWrittenText(other.Identification(), kOtherIdentificationText, messages,
                   context);
  // A host's own kind of scheme name has no XML form.
  const EOther::CSchemeName* scheme = other.SchemeName();
  // Both known kinds are tried, and only a scheme name that is neither is reported. A null scheme
  // name passes.
  if (scheme &&
      !KindOf<EOther::CSchemeNameCode, EOther::CSchemeNameProprietary>(
          scheme) &&
      !KindOf<EOther::CSchemeNameProprietary, EOther::CSchemeNameCode>(scheme))
    Report(messages, "SEPA.SCHEME.UNKNOWN_KIND", context);
  CheckWrittenText(other.Issuer(), kIssuerText, messages, context);
}

void CheckWrittenPerson(const EPaymentData::CPrivateIdentification& person,
                        EMessages& messages, const ContextPath& context) {
  const auto& birth = person.DateAndPlaceOfBirth();
  // Without birth data neither text is looked at. With it, a province or city left empty still
  // passes, since CheckWrittenText returns at once for an empty text.
  if (birth.HasData()) {
    CheckWrittenText(birth.ProvinceOfBirth(), kProvinceText, messages, context);
    CheckWrittenText(birth.CityOfBirth(), kCityText, messages, context);
  }
  if (const EOther* other = person.Other())
    CheckWrittenOther(*other, messages, context);
}

void CheckWrittenOrganisation(
    const EPaymentData::COrganisationIdentification& organisation,
    EMessages& messages, const ContextPath& context) {
  const EBIC& bic = organisation.BIC();
  // An empty BIC is accepted; only one that is filled in must be valid. The other identification
  // below is checked whatever the BIC gave.
  if (!bic.IsEmpty() && !bic.IsValid())
    Report(messages, "SEPA.ORGANISATION_BIC.INVALID", context);
  if (const EOther* other = organisation.Other())
    CheckWrittenOther(*other, messages, context);
}

// Finds the concrete kind behind the base reference and hands it to the matching check. A kind
// that is neither gets a finding of its own, so it isn't passed over in silence.
void CheckWrittenIdentification(
    const EPaymentData::CIdentification& identification, EMessages& messages,
    const ContextPath& context) {
  if (const auto* organisation =
          KindOf<EPaymentData::COrganisationIdentification,
                 EPaymentData::CPrivateIdentification>(&identification)) {
    CheckWrittenOrganisation(*organisation, messages, context);
  } else if (const auto* person =
                 KindOf<EPaymentData::CPrivateIdentification,
                        EPaymentData::COrganisationIdentification>(
                     &identification)) {
    CheckWrittenPerson(*person, messages, context);
  } else {
    Report(messages, "SEPA.IDENTIFICATION.UNKNOWN_KIND", context);
  }
}

}  // namespace

// The one constant here with held_text_bounded false: a message identification held with 40
// characters can get too_long from CheckWrittenText, which a block identification of 40 never
// does.
const WrittenText kMessageIdentificationText = {
    kMax35, false, "SEPA.MESSAGE_ID.NOTHING_LEFT", "SEPA.MESSAGE_ID.TOO_LONG"};
const WrittenText kPaymentInformationIdentificationText = {
    kMax35, true, "SEPA.BLOCK_ID.NOTHING_LEFT", "BLOCK.ID.TOO_LONG"};
const WrittenText kInstructionIdentificationText = {
    kMax35, true, "SEPA.INSTRUCTION_ID.NOTHING_LEFT",
    "TX.INSTRUCTION_ID.TOO_LONG"};
const WrittenText kEndToEndIdentificationText = {
    kMax35, true, "SEPA.END_TO_END_ID.NOTHING_LEFT",
    "TX.END_TO_END_ID.TOO_LONG"};
const WrittenText kRemittanceText = {
    kMax140, true, "SEPA.REMITTANCE.NOTHING_LEFT", "REMITTANCE.TEXT.TOO_LONG"};
const WrittenText kMandateIdentificationText = {
    kMax35, true, "SEPA.MANDATE_ID.NOTHING_LEFT", "DD.MANDATE.ID.TOO_LONG"};
// The document's rules hold names to 70 characters, within the schema's
// bound of 140.
const WrittenText kNameText = {kMax140, true, "SEPA.NAME.NOTHING_LEFT",
                               "SEPA.NAME.TOO_LONG"};

// Reports at most one finding per text. The verdict of FitOfWritten comes first, and the
// conversion runs only when that verdict is kUnknown and the held length is not already refused
// elsewhere.
void CheckWrittenText(const Chaine& text, const WrittenText& field,
                      EMessages& messages, const ContextPath& context) {
  // Needed before the switch: FitOfWritten answers kNothingLeft for an empty text, so each field
  // left empty would otherwise get a finding.
  if (text.IsEmpty()) return;
  // Most texts are judged by bounds on their written length alone, without
  // being converted.
  switch (FitOfWritten(text, field.max_length)) {
    // Decided before the held length is looked at, so a text of which nothing remains gets this
    // finding however long it is.
    case WrittenFit::kNothingLeft:
      Report(messages, field.nothing_left, context);
      return;
    case WrittenFit::kWithin:
      return;
    case WrittenFit::kUnknown:
      break;
  }
  // A held text beyond the bound has its own finding.
  if (field.held_text_bounded && text.Length() > field.max_length) return;
  // The bound counts each space of a run that is written as one. If letters and spaces count one
  // each, a message identification of 30 letters with a run of 10 spaces among them has the bound
  // 40 but is written with 31 characters, and gets no finding.
  if (EPaymentSerializerTools::ToSEPAChars(text).Length() > field.max_length)
    Report(messages, field.too_long, context);
}

void CheckHasBlocks(const EPaymentData& data, EMessages& messages,
                    const ContextPath& context) {
  if (!data.HasPayment()) Report(messages, "SEPA.DOC.NO_BLOCK", context);
}

void CheckWrittenBlockHead(const EPaymentData::CPaymentInformation& payment,
                           EMessages& messages, const ContextPath& context) {
  CheckWrittenText(payment.PaymentInformationIdentification(),
                   kPaymentInformationIdentificationText, messages, context);
  if (!payment.HasTransaction())
    Report(messages, "SEPA.BLOCK.NO_TRANSACTION", context);
}

void CheckWrittenTransaction(const ETransaction& transaction,
                             EMessages& messages, const ContextPath& context) {
  using EUnstructured =
      ETransaction::CRemittanceInformation::CUnstructuredInformation;
  using EStructured =
      ETransaction::CRemittanceInformation::CStructuredInformation;
  const auto& references = transaction.PaymentIdentification();
  CheckWrittenText(references.InstructionIdentification(),
                   kInstructionIdentificationText, messages, context);
  CheckWrittenText(references.EndToEndIdentification(),
                   kEndToEndIdentificationText, messages, context);
  const ETransaction::CRemittanceInformation* remittance =
      transaction.RemittanceInformation();
  if (!remittance) return;
  // Each unstructured text is judged alone against 140, not their sum. Other kinds of information
  // give a null pointer and are passed over without a finding.
  for (unsigned int i = 0; i < remittance->InformationCount(); ++i) {
    if (const auto* text =
            KindOf<EUnstructured, EStructured>(remittance->Information(i)))
      CheckWrittenText(text->Data(), kRemittanceText, messages, context);
  }
}

void CheckWrittenParty(const EPaymentData::CNamedParty& party,
                       const EPaymentData::CIdentification* identification,
                       EMessages& messages, const ContextPath& context) {
  CheckWrittenText(party.Name(), kNameText, messages, context);
  // A null identification passes. Only its own findings get the longer path; those on the name
  // stay at the party's context.
  if (identification)
    CheckWrittenIdentification(*identification, messages,
                               ContextPath(context, "Identification"));
}

}  // namespace orvsepa::sepa
