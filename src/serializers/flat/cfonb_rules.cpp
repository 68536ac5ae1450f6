/*
 * Compares the values of a payment document with what a CFONB record can carry, and appends a
 * finding to the caller's messages for each mismatch. Lengths are measured against the field
 * widths the writer uses, and characters go through one shared test. The free functions keep no
 * state and change none of the texts they are given. AmountCheck does keep state: Add takes the
 * amounts one by one, CheckTotal then judges their sum, and Fit gives the combined verdict.
 */
#include "serializers/flat/cfonb_rules.h"

#include "orvsepa/serializers/payment_serializer_tools.h"
#include "serializers/flat/cfonb_format.h"
#include "validation/finding_catalogue.h"

namespace orvsepa::flat::cfonb {
namespace {

constexpr orvsepa::validation::Finding kInitiatingPartyChars =
    "CFONB.INITIATING_PARTY.REFUSED_CHARS";
constexpr orvsepa::validation::Finding kReferenceCut = "CFONB.BLOCK_ID.CUT";
constexpr orvsepa::validation::Finding kIssuerMissing = "CFONB.ISSUER.MISSING";
constexpr orvsepa::validation::Finding kIssuerChars =
    "CFONB.ISSUER.REFUSED_CHARS";
constexpr orvsepa::validation::Finding kReferenceChars =
    "CFONB.BLOCK_ID.REFUSED_CHARS";
constexpr orvsepa::validation::Finding kEndToEndCut = "CFONB.END_TO_END_ID.CUT";
constexpr orvsepa::validation::Finding kEndToEndChars =
    "CFONB.END_TO_END_ID.REFUSED_CHARS";
constexpr orvsepa::validation::Finding kRemittanceCut = "CFONB.REMITTANCE.CUT";
constexpr orvsepa::validation::Finding kRemittanceChars =
    "CFONB.REMITTANCE.REFUSED_CHARS";

// The single character test behind every check here, so that all fields are held to the same set.
bool IsAccepted(const Chaine& text) {
  return EPaymentSerializerTools::IsCFONBAcceptedChars(text);
}

}  // namespace

void CheckInitiatingPartyName(const Chaine& name,
                              EBankingDataValidationMessageCollection& messages,
                              const Chaine& context) {
  if (!IsAccepted(name))
    orvsepa::validation::Report(messages, kInitiatingPartyChars, context);
}

void CheckReferenceLength(const Chaine& reference,
                          EBankingDataValidationMessageCollection& messages,
                          const Chaine& context) {
  // A text that exactly fills the field passes: 7 characters give no finding, 8 give one.
  if (reference.Length() > header::kPaymentInformationId.width)
    orvsepa::validation::Report(messages, kReferenceCut, context);
}

void CheckIssuerNumber(const Chaine& issuer_number,
                       EBankingDataValidationMessageCollection& messages,
                       const Chaine& context) {
  if (issuer_number.IsEmpty())
    orvsepa::validation::Report(messages, kIssuerMissing, context);
  // Not an else: an empty number goes through the character test as well.
  if (!IsAccepted(issuer_number))
    orvsepa::validation::Report(messages, kIssuerChars, context);
}

void CheckReferenceChars(const Chaine& reference,
                         EBankingDataValidationMessageCollection& messages,
                         const Chaine& context) {
  if (!IsAccepted(reference))
    orvsepa::validation::Report(messages, kReferenceChars, context);
}

void CheckEndToEndId(const Chaine& end_to_end_id,
                     EBankingDataValidationMessageCollection& messages,
                     const Chaine& context) {
  // Length and characters are judged separately, so an identification of 13 characters with a
  // refused one among them gets both findings.
  if (end_to_end_id.Length() > detail::kEndToEndId.width)
    orvsepa::validation::Report(messages, kEndToEndCut, context);
  if (!IsAccepted(end_to_end_id))
    orvsepa::validation::Report(messages, kEndToEndChars, context);
}

// The caller chooses the finding, which lets names of different parties share this test.
void CheckNameChars(const Chaine& name, orvsepa::validation::Finding text,
                    EBankingDataValidationMessageCollection& messages,
                    const Chaine& context) {
  if (!IsAccepted(name)) orvsepa::validation::Report(messages, text, context);
}

void CheckRemittance(const Transaction& transaction,
                     EBankingDataValidationMessageCollection& messages,
                     const Chaine& context) {
  const Chaine* text = FirstRemittanceText(transaction);
  // No remittance text is a normal case and gives no finding; the return also protects the
  // dereferences below.
  if (text == nullptr) return;
  if (text->Length() > detail::kRemittance.width)
    orvsepa::validation::Report(messages, kRemittanceCut, context);
  if (!IsAccepted(*text))
    orvsepa::validation::Report(messages, kRemittanceChars, context);
}

void AmountCheck::Add(const ECurrency& amount,
                      EBankingDataValidationMessageCollection& messages,
                      const Chaine& context) {
  const int64_t cents = Cents(amount);
  // fit_ only ever goes from true to false, so a later amount that fits cannot hide an earlier one
  // that did not.
  if (!CheckAmountFits(cents, detail::kAmount, messages, context)) fit_ = false;
  // Added even when the amount does not fit, so that CheckTotal judges the sum of all amounts.
  total_.Add(cents);
}

void AmountCheck::CheckTotal(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) {
  // Meaningful only after the last Add, since it judges the sum reached so far.
  if (!CheckTotalFits(total_, total::kAmount, messages, context)) fit_ = false;
}

}  // namespace orvsepa::flat::cfonb
