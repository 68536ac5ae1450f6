/*
 * Tests payment data before export against the rules that SEPA credit transfers and direct debits
 * have in common, and records what it finds in the caller's message collection. The checks don't
 * stop at a first finding, so one run gathers them together, and PassesLevel then judges the
 * collection as a whole. CheckDocumentHead covers the document's own data and hands the initiating
 * party to CheckParty, which passes an identification on to CheckIdentification. The tests for
 * refused characters go through WarnIfRefused, and the ContextPath handed down the calls tells
 * where in the document a finding belongs.
 */
#include "serializers/sepa/sepa_checks.h"

#include "model/kind_of.h"
#include "orvsepa/model/organisation_identification.h"
#include "orvsepa/model/private_identification.h"
#include "orvsepa/model/remittance_information.h"
#include "orvsepa/serializers/payment_serializer_tools.h"
#include "serializers/sepa/sepa_address_checks.h"
#include "serializers/sepa/sepa_schema_rules.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::ContextPath;
using orvsepa::validation::Finding;
using orvsepa::validation::Report;

namespace orvsepa::sepa {
namespace {

using ETransaction = EPaymentData::CPaymentInformation::CTransactionInformation;

bool Accepted(const Chaine& text) {
  return EPaymentSerializerTools::IsSEPAAcceptedChars(text);
}

// Adds one finding at most for a text, however many of its characters are refused.
void WarnIfRefused(const Chaine& text, Finding description, EMessages& messages,
                   const ContextPath& context) {
  if (!Accepted(text)) Report(messages, description, context);
}

// The identification and its issuer are tested separately, so one entry can give two findings at
// the same context.
void CheckOther(
    const EPaymentData::CIdentification::COtherIdentification& other,
    EMessages& messages, const ContextPath& context) {
  WarnIfRefused(other.Identification(), "SEPA.OTHER_ID.REFUSED_CHARS", messages,
                context);
  WarnIfRefused(other.Issuer(), "SEPA.OTHER_ID.ISSUER_REFUSED_CHARS", messages,
                context);
}

}  // namespace

// Everything in messages counts, including findings that were there before the check at hand
// began. A caller that wants a verdict on one party alone has to pass a collection of its own.
bool PassesLevel(const EMessages& messages, EMessages::QualityLevel level) {
  return !messages.HasMessage(level);
}

ContextPath BlockContext(const ContextPath& root, unsigned int block_count,
                         unsigned int index) {
  // An empty segment leaves the root's text as it is.
  if (block_count <= 1) return ContextPath(root, "");
  return ContextPath(root, "Paiement", index);
}

ContextPath TransactionContext(const ContextPath& block,
                               const Chaine& party_name, unsigned int index) {
  // party_name has to outlive the returned path, so a name held only in a temporary must be stored
  // first.
  return ContextPath(block, party_name, "Transaction", index);
}

bool CheckParty(const EPaymentData::CIdentifiedParty& party,
                EMessages& messages, EMessages::QualityLevel level,
                const ContextPath& context) {
  WarnIfRefused(party.Name(), "SEPA.NAME.REFUSED_CHARS", messages, context);
  if (const EPaymentData::CIdentification* identification =
          party.Identification()) {
    // The result can be dropped: the nested check writes to the same collection, which the last
    // line of this method tests at the same level.
    static_cast<void>(
        CheckIdentification(*identification, messages, level,
                            ContextPath(context, "Identification")));
  }
  // Stands outside the condition above, so for a party without identification it is called with a
  // null pointer.
  CheckWrittenParty(party, party.Identification(), messages, context);
  return PassesLevel(messages, level);
}

bool CheckIdentification(const EPaymentData::CIdentification& identification,
                         EMessages& messages, EMessages::QualityLevel level,
                         const ContextPath& context) {
  // KindOf gives null for an organisation identification, which then skips the block below and
  // gets the verdict on what messages already holds.
  const auto* person =
      orvsepa::model::KindOf<EPaymentData::CPrivateIdentification,
                             EPaymentData::COrganisationIdentification>(
          &identification);
  if (person) {
    const auto& birth = person->DateAndPlaceOfBirth();
    WarnIfRefused(birth.ProvinceOfBirth(), "SEPA.BIRTH_PROVINCE.REFUSED_CHARS",
                  messages, context);
    WarnIfRefused(birth.CityOfBirth(), "SEPA.BIRTH_CITY.REFUSED_CHARS",
                  messages, context);
    WarnIfRefused(birth.CountryOfBirth(), "SEPA.BIRTH_COUNTRY.REFUSED_CHARS",
                  messages, context);
    if (const auto* other = person->Other())
      CheckOther(*other, messages, context);
  }
  return PassesLevel(messages, level);
}

void CheckDocumentHead(const EPaymentData& data, EMessages& messages,
                       EMessages::QualityLevel level, const ContextPath& root) {
  CheckMessageIdentification(data, messages, root);
  CheckWrittenText(data.MessageIdentification(), kMessageIdentificationText,
                   messages, root);
  CheckHasBlocks(data, messages, root);
  // Kept in a variable because the party check and the address check both report under this
  // segment.
  const ContextPath initiating_party(root, kInitiatingPartySegment);
  static_cast<void>(
      CheckParty(data.InitiatingParty(), messages, level, initiating_party));
  CheckAddressNotSent(data.InitiatingParty(), messages, initiating_party);
}

void CheckMessageIdentification(const EPaymentData& data, EMessages& messages,
                                const ContextPath& context) {
  WarnIfRefused(data.MessageIdentification(), "SEPA.MESSAGE_ID.REFUSED_CHARS",
                messages, context);
}

void CheckPaymentInformationIdentification(
    const EPaymentData::CPaymentInformation& payment, EMessages& messages,
    const ContextPath& context) {
  const Chaine& identification = payment.PaymentInformationIdentification();
  // Empty and refused exclude each other, so a block gets one finding here at most.
  if (identification.IsEmpty()) {
    Report(messages, "SEPA.BLOCK_ID.MISSING", context);
  } else {
    WarnIfRefused(identification, "SEPA.BLOCK_ID.REFUSED_CHARS", messages,
                  context);
  }
}

void CheckAgentBIC(const EBIC& bic, AgentOf owner, EMessages& messages,
                   const ContextPath& context) {
  const bool debtor = owner == AgentOf::kDebtor;
  // Emptiness is tested first so that a missing BIC gets its own finding instead of being reported
  // as invalid.
  if (bic.IsEmpty()) {
    Report(messages,
           debtor ? Finding("SEPA.DEBTOR_BIC.MISSING")
                  : Finding("SEPA.CREDITOR_BIC.MISSING"),
           context);
  } else if (!bic.IsValid()) {
    Report(messages,
           debtor ? Finding("SEPA.DEBTOR_BIC.INVALID")
                  : Finding("SEPA.CREDITOR_BIC.INVALID"),
           context);
  }
}

void CheckAgentBICForm(const EBIC& bic, AgentOf owner, EMessages& messages,
                       const ContextPath& context) {
  // With empty BICs held back, CheckAgentBIC can only reach its branch for invalid ones, so the
  // warning about a missing BIC never arises from here.
  if (!bic.IsEmpty()) CheckAgentBIC(bic, owner, messages, context);
}

void CheckRemittanceTexts(const ETransaction& transaction, EMessages& messages,
                          const ContextPath& context) {
  using EUnstructured =
      ETransaction::CRemittanceInformation::CUnstructuredInformation;
  const ETransaction::CRemittanceInformation* remittance =
      transaction.RemittanceInformation();
  if (!remittance) return;
  for (unsigned int i = 0; i < remittance->InformationCount(); ++i) {
    // A structured entry gives null and is passed over. The texts share one context, so three
    // refused texts give three findings at the same place.
    const auto* text = orvsepa::model::KindOf<
        EUnstructured,
        ETransaction::CRemittanceInformation::CStructuredInformation>(
        remittance->Information(i));
    if (text)
      WarnIfRefused(text->Data(), "SEPA.REMITTANCE.REFUSED_CHARS", messages,
                    context);
  }
}

}  // namespace orvsepa::sepa
