/*
 * Turns values bound for CFONB records into findings, measuring lengths against the field widths
 * of the layout header and characters against the CFONB set. The free functions keep no state and
 * return nothing, so their warnings reach the caller through the message collection alone. Amounts
 * go through AmountCheck instead, which must see each detail through Add before CheckTotal judges
 * the sum, and whose Fit then gives the verdict on both.
 */
#include "serializers/flat/cfonb_rules.h"

#include "orvsepa/serializers/payment_serializer_tools.h"
#include "serializers/flat/cfonb_format.h"

namespace orvsepa::flat::cfonb {
namespace {

constexpr const char* kInitiatingPartyChars =
    "La raison sociale de l'\xE9metteur contient des caract\xE8res interdits";
// The literal is split after \xE9 because a hex escape swallows every hex digit that follows:
// "\xE9f" would be read as the single value 0xE9F. Letters such as r or m are not hex digits and
// need no split. The 7 is written out here, so it must follow any change to the width of the
// field.
constexpr const char* kReferenceCut =
    "La r\xE9"
    "f\xE9rence de remise sera tronqu\xE9"
    "e \xE0 7 caract\xE8res";
constexpr const char* kIssuerMissing =
    "Le num\xE9ro d'\xE9metteur n'est pas renseign\xE9";
constexpr const char* kIssuerChars =
    "Le num\xE9ro d'\xE9metteur contient des caract\xE8res interdits";
constexpr const char* kReferenceChars =
    "La r\xE9"
    "f\xE9rence de remise contient des caract\xE8res interdits";
constexpr const char* kEndToEndCut =
    "La r\xE9"
    "f\xE9rence interne sera tronqu\xE9"
    "e \xE0 12 caract\xE8res";
constexpr const char* kEndToEndChars =
    "La r\xE9"
    "f\xE9rence interne contient des caract\xE8res interdits";
constexpr const char* kRemittanceCut =
    "Le libell\xE9 sera tronqu\xE9 \xE0 29 caract\xE8res";
constexpr const char* kRemittanceChars =
    "Le libell\xE9 contient des caract\xE8res interdits";

bool IsAccepted(const Chaine& text) {
  return EPaymentSerializerTools::IsCFONBAcceptedChars(text);
}

}  // namespace

void CheckInitiatingPartyName(const Chaine& name,
                              EBankingDataValidationMessageCollection& messages,
                              const Chaine& context) {
  if (!IsAccepted(name)) messages.AddWarning(kInitiatingPartyChars, context);
}

void CheckReferenceLength(const Chaine& reference,
                          EBankingDataValidationMessageCollection& messages,
                          const Chaine& context) {
  // The comparison is strict: a reference of 7 characters passes and one of 8 is reported.
  if (reference.Length() > header::kPaymentInformationId.width)
    messages.AddWarning(kReferenceCut, context);
}

void CheckIssuerNumber(const Chaine& issuer_number,
                       EBankingDataValidationMessageCollection& messages,
                       const Chaine& context) {
  // The two tests are independent, with no return between them, so neither hides the other's
  // finding.
  if (issuer_number.IsEmpty()) messages.AddWarning(kIssuerMissing, context);
  if (!IsAccepted(issuer_number)) messages.AddWarning(kIssuerChars, context);
}

void CheckReferenceChars(const Chaine& reference,
                         EBankingDataValidationMessageCollection& messages,
                         const Chaine& context) {
  if (!IsAccepted(reference)) messages.AddWarning(kReferenceChars, context);
}

void CheckEndToEndId(const Chaine& end_to_end_id,
                     EBankingDataValidationMessageCollection& messages,
                     const Chaine& context) {
  // An identification of 15 characters that also holds a refused character gets two warnings, the
  // cut first.
  if (end_to_end_id.Length() > detail::kEndToEndId.width)
    messages.AddWarning(kEndToEndCut, context);
  if (!IsAccepted(end_to_end_id)) messages.AddWarning(kEndToEndChars, context);
}

// The caller supplies the message, so one check can serve the names of different parties.
void CheckNameChars(const Chaine& name, const char* text,
                    EBankingDataValidationMessageCollection& messages,
                    const Chaine& context) {
  if (!IsAccepted(name)) messages.AddWarning(text, context);
}

void CheckRemittance(const Transaction& transaction,
                     EBankingDataValidationMessageCollection& messages,
                     const Chaine& context) {
  const Chaine* text = FirstUnstructuredText(transaction);
  // An operation without unstructured text has nothing to cut or convert, hence no finding.
  if (text == nullptr) return;
  if (text->Length() > detail::kRemittance.width)
    messages.AddWarning(kRemittanceCut, context);
  if (!IsAccepted(*text)) messages.AddWarning(kRemittanceChars, context);
}

void AmountCheck::Add(const ECurrency& amount,
                      EBankingDataValidationMessageCollection& messages,
                      const Chaine& context) {
  const int64_t cents = Cents(amount);
  // The flag is only ever lowered, so a later amount that fits cannot clear an earlier error. The
  // amount joins the total even when it was refused, which keeps CheckTotal on the sum of all
  // details.
  if (!CheckAmountFits(cents, detail::kAmount, messages, context)) fit_ = false;
  total_.Add(cents);
}

void AmountCheck::CheckTotal(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) {
  if (!CheckTotalFits(total_, total::kAmount, messages, context)) fit_ = false;
}

}  // namespace orvsepa::flat::cfonb
