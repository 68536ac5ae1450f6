// The export rules of EDirectDebitSerializerSEPA.
#include <cstddef>

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/serializers/payment_serializer_tools.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "platform/creditor_identifier.h"
#include "serializers/sepa/sepa_address_checks.h"
#include "serializers/sepa/sepa_checks.h"
#include "serializers/sepa/sepa_schema_rules.h"
#include "validation/finding_catalogue.h"

using orvsepa::validation::ContextPath;
using orvsepa::validation::Finding;
using orvsepa::validation::Report;

namespace {

using orvsepa::sepa::AddressRules;
using orvsepa::sepa::EMessages;
using EPayment = EDirectDebitData::CPaymentInformation;
using EDebit = EPayment::CDirectDebitTransactionInformation;
using ESchemeIdentification = EPayment::CCreditorSchemeIdentification;
using EMandate = EDebit::CDirectDebitTransaction::CMandateRelatedInformation;

// Two separate findings for an invalid identifier let CheckIcs serve both the block's own one and
// the original one of an amendment: the caller passes the finding that fits.
constexpr Finding kMissingIcs = "SEPA.DD.ICS.MISSING";
constexpr Finding kInvalidIcs = "SEPA.DD.ICS.INVALID";
constexpr Finding kInvalidOriginalIcs = "SEPA.DD.ORIGINAL_ICS.INVALID";
// The test is a greater-than, so a name of 70 characters passes and one of 71 is reported.
constexpr size_t kMaxNameLength = 70;
constexpr Finding kNameTooLong = "PARTY.NAME.TOO_LONG";
constexpr Finding kRefusedIdentifier = "SEPA.DD.IDENTIFIER.REFUSED_CHARS";

// The bank refuses a creditor identifier whose check digits are wrong.
void CheckIcs(const Chaine& ics, Finding invalid, EMessages& messages,
              const ContextPath& context) {
  // An empty text is not treated apart here. Both callers test for it first, because a missing
  // identifier is a finding of its own in a block and no finding of this check in an amendment.
  if (!orvsepa::IsValidCreditorIdentifier(ics.View()))
    Report(messages, invalid, context);
}

// The original creditor identifier of an amendment, when the file carries
// one: the writer gives the amendment details only under a true indicator.
void CheckOriginalIcs(const EDebit& debit, EMessages& messages,
                      const ContextPath& context) {
  // Each link of the chain may be null: a debit without transaction data, mandate, amendment
  // details or original creditor has nothing to check here.
  const auto* carrier = debit.DirectDebitTransaction();
  const auto* mandate =
      carrier != nullptr ? carrier->MandateRelatedInformation() : nullptr;
  // The indicator has three states: unset, false and true. HasAmendmentIndicator is asked first,
  // so that an unset one is not taken for a value.
  if (mandate == nullptr || !mandate->HasAmendmentIndicator() ||
      !mandate->AmendmentIndicator())
    return;
  const auto* amendment = mandate->AmendmentInformationDetails();
  if (amendment == nullptr) return;
  const ESchemeIdentification* original =
      amendment->OriginalCreditorSchemeIdentification();
  // An empty original identifier is passed over, as an amendment may concern something else, such
  // as the debtor's account or agent.
  if (original != nullptr && !original->ICS().IsEmpty())
    CheckIcs(original->ICS(), kInvalidOriginalIcs, messages, context);
}

// The document's rules leave the creditor scheme identification to the
// formats: the rules of every other party (its name within 70 characters,
// its identification's own rules) and the party check, as the file carries
// it. A block's empty ICS has its own finding, which says it all.
void CheckSchemeIdentification(const ESchemeIdentification& scheme,
                               EMessages& messages,
                               EMessages::QualityLevel level,
                               const ContextPath& context, bool block_ics) {
  if (scheme.Name().Length() > kMaxNameLength)
    Report(messages, kNameTooLong, context);
  const auto* identification = scheme.Identification();
  // True when CheckPayment has already reported SEPA.DD.ICS.MISSING. Example: a block whose
  // private scheme has an empty ICS skips the identification's own rules and keeps that one
  // finding; the same scheme as the original one of an amendment comes with block_ics false, so
  // its identification is checked.
  const bool missing_ics_reported =
      block_ics && scheme.ICS().IsEmpty() && scheme.IsIdentificationPrivate();
  // The skip covers the identification's own rules and nothing else: the name length and the party
  // check run in either case.
  if (identification && !missing_ics_reported)
    identification->GetValidationMessages(
        messages, ContextPath(context, "Identification").Text());
  // The result is not needed, here and in the other party checks: the findings are in messages,
  // and PassesLevel judges them at the end of CanExport.
  static_cast<void>(
      orvsepa::sepa::CheckParty(scheme, messages, level, context));
}

// The written mandate identification; the amendment's original creditor
// scheme identification and the BIC of its original debtor agent, written
// when given.
void CheckMandate(const EMandate& mandate, EMessages& messages,
                  EMessages::QualityLevel level, const ContextPath& context) {
  // Stands before the indicator test below, because the mandate identification is written whether
  // or not the mandate was amended.
  orvsepa::sepa::CheckWrittenText(mandate.MandateIdentification(),
                                  orvsepa::sepa::kMandateIdentificationText,
                                  messages, context);
  // The condition matches the one under which WriteMandate writes the details: indicator set,
  // indicator true, details held. The two must stay in step, or the export would be refused for
  // data that is not written, or data would be written unchecked.
  const auto* amendment = mandate.AmendmentInformationDetails();
  if (!amendment || !mandate.HasAmendmentIndicator() ||
      !mandate.AmendmentIndicator())
    return;
  // The false says that no finding about a missing ICS came before. The check digits of the
  // original identifier are left to CheckOriginalIcs.
  if (const auto* original = amendment->OriginalCreditorSchemeIdentification())
    CheckSchemeIdentification(
        *original, messages, level,
        ContextPath(context, orvsepa::sepa::kOriginalCreditorSchemeSegment),
        false);
  // A missing BIC leaves this agent out of the file, as WriteAmendment shows, so unlike the
  // debit's own debtor agent it goes through the check of the form.
  if (const auto* agent = amendment->OriginalDebtorAgent())
    orvsepa::sepa::CheckAgentBICForm(
        agent->FinancialInstitutionIdentification().BIC(),
        orvsepa::sepa::AgentOf::kDebtor, messages,
        ContextPath(context, orvsepa::sepa::kOriginalDebtorAgentSegment));
}

// Both references of a debit share one text; an empty end-to-end
// identification is the document rules' to report.
void CheckReferences(const EDebit& debit, EMessages& messages,
                     const ContextPath& context) {
  // Each reference is tested and reported by itself, under the same finding and path: two refused
  // texts give two messages.
  const auto& references = debit.PaymentIdentification();
  const Chaine& instruction = references.InstructionIdentification();
  if (!EPaymentSerializerTools::IsSEPAAcceptedChars(instruction))
    Report(messages, kRefusedIdentifier, context);
  if (!EPaymentSerializerTools::IsSEPAAcceptedChars(
          references.EndToEndIdentification()))
    Report(messages, kRefusedIdentifier, context);
}

// The addresses of the parties of a debit, at the collection date of its
// block; the debtor's is required when the debit goes between the EEA and a
// SEPA country outside it, creditor_bank_country being the one of the
// block's creditor.
void CheckDebitAddresses(const EPayment& payment, const EDebit& debit,
                         const Chaine& creditor_bank_country,
                         const AddressRules& rules, EMessages& messages,
                         const ContextPath& context) {
  // The address rules depend on the day, and the day is set by the block, so debits of one block
  // are judged alike.
  const BDate& date = payment.RequestedDate();
  // The debtor is paired with its agent; the ultimate parties have none and pass nullptr. Either
  // ultimate party may be absent, and its null pointer is handed on as it is.
  orvsepa::sepa::CheckLeiNotSent(&debit.Debtor(), &debit.DebtorAgent(), rules,
                                 messages, context);
  orvsepa::sepa::CheckLeiNotSent(debit.UltimateDebtor(), nullptr, rules,
                                 messages, context);
  orvsepa::sepa::CheckLeiNotSent(debit.UltimateCreditor(), nullptr, rules,
                                 messages, context);
  if (const auto* ultimate = debit.UltimateCreditor())
    orvsepa::sepa::CheckPartyAddress(
        *ultimate, rules, date, messages,
        ContextPath(context, orvsepa::sepa::kUltimateCreditorSegment));
  // One path for both debtor checks below, so findings on the content of the address and on its
  // absence appear at the same place.
  const ContextPath debtor(context, orvsepa::sepa::kDebtorSegment);
  orvsepa::sepa::CheckPartyAddress(debit.Debtor(), rules, date, messages,
                                   debtor);
  // Decided debit by debit, since the debtor belongs to the debit and the creditor to the block:
  // with debtors in two countries, one may need an address and the other not. In a credit transfer
  // the debtor belongs to the block, and the question is asked once there.
  if (orvsepa::sepa::NeedsDebtorAddress(
          orvsepa::sepa::BankCountry(debit.DebtorAgentBIC(),
                                     debit.DebtorAccountIdentification()),
          creditor_bank_country))
    orvsepa::sepa::CheckDebtorAddressPresent(debit.Debtor(), messages, debtor);
  if (const auto* ultimate = debit.UltimateDebtor())
    orvsepa::sepa::CheckPartyAddress(
        *ultimate, rules, date, messages,
        ContextPath(context, orvsepa::sepa::kUltimateDebtorSegment));
}

// Covers the creditor side, which the block holds once for its debits. The debtor side and the
// ultimate creditor of a single debit are left to CheckDebitAddresses.
void CheckPaymentAddresses(const EPayment& payment, const AddressRules& rules,
                           EMessages& messages, const ContextPath& context) {
  orvsepa::sepa::CheckLeiNotSent(payment.UltimateCreditor(),
                                 &payment.CreditorAgent(), rules, messages,
                                 context);
  orvsepa::sepa::CheckPartyAddress(
      payment.Creditor(), rules, payment.RequestedDate(), messages,
      ContextPath(context, orvsepa::sepa::kCreditorSegment));
  if (const auto* ultimate = payment.UltimateCreditor())
    orvsepa::sepa::CheckPartyAddress(
        *ultimate, rules, payment.RequestedDate(), messages,
        ContextPath(context, orvsepa::sepa::kUltimateCreditorSegment));
}

// Covers what depends on neither the address rules nor the date. The calls do not build on each
// other's results; they add to messages, so their order sets the order of the findings.
void CheckDebit(const EDebit& debit, EMessages& messages,
                EMessages::QualityLevel level, const ContextPath& context) {
  static_cast<void>(orvsepa::sepa::CheckParty(
      debit.Debtor(), messages, level,
      ContextPath(context, orvsepa::sepa::kDebtorSegment)));
  if (const auto* ultimate = debit.UltimateDebtor()) {
    static_cast<void>(orvsepa::sepa::CheckParty(
        *ultimate, messages, level,
        ContextPath(context, orvsepa::sepa::kUltimateDebtorSegment)));
  }
  if (const auto* ultimate = debit.UltimateCreditor()) {
    static_cast<void>(orvsepa::sepa::CheckParty(
        *ultimate, messages, level,
        ContextPath(context, orvsepa::sepa::kUltimateCreditorSegment)));
  }
  orvsepa::sepa::CheckAgentBIC(debit.DebtorAgentBIC(),
                               orvsepa::sepa::AgentOf::kDebtor, messages,
                               context);
  CheckReferences(debit, messages, context);
  CheckOriginalIcs(debit, messages, context);
  orvsepa::sepa::CheckRemittanceTexts(debit, messages, context);
  orvsepa::sepa::CheckWrittenTransaction(debit, messages, context);
  // Transaction data and mandate are both optional. Without either, the mandate checks fall away,
  // just as CheckOriginalIcs above returns early.
  if (const auto* transaction = debit.DirectDebitTransaction()) {
    if (const auto* mandate = transaction->MandateRelatedInformation())
      CheckMandate(*mandate, messages, level, context);
  }
}

void CheckPayment(const EPayment& payment, const AddressRules& rules,
                  EMessages& messages, EMessages::QualityLevel level,
                  const ContextPath& context) {
  // Missing and invalid exclude each other, so an empty identifier gives one finding and not two.
  // The missing one must be reported whether or not a scheme is held, since
  // CheckSchemeIdentification counts on it when it skips the rules of the identification.
  if (payment.ICS().IsEmpty()) {
    Report(messages, kMissingIcs, context);
  } else {
    CheckIcs(payment.ICS(), kInvalidIcs, messages, context);
  }
  orvsepa::sepa::CheckPaymentInformationIdentification(payment, messages,
                                                       context);
  orvsepa::sepa::CheckWrittenBlockHead(payment, messages, context);
  orvsepa::sepa::CheckWrittenParty(
      payment.Creditor(), nullptr, messages,
      ContextPath(context, orvsepa::sepa::kCreditorSegment));
  orvsepa::sepa::CheckAgentBIC(payment.CreditorAgentBIC(),
                               orvsepa::sepa::AgentOf::kCreditor, messages,
                               context);
  if (const auto* ultimate = payment.UltimateCreditor()) {
    static_cast<void>(orvsepa::sepa::CheckParty(
        *ultimate, messages, level,
        ContextPath(context, orvsepa::sepa::kUltimateCreditorSegment)));
  }
  // The true marks this as the block's own scheme, whose empty ICS has been reported at the top of
  // this function.
  if (const auto* scheme = payment.CreditorSchemeIdentification())
    CheckSchemeIdentification(
        *scheme, messages, level,
        ContextPath(context, orvsepa::sepa::kCreditorSchemeSegment), true);
  CheckPaymentAddresses(payment, rules, messages, context);
  // The creditor side is the same for the whole block, so its country is worked out once before
  // the loop and compared with the debtor country of each debit.
  const Chaine creditor_bank_country = orvsepa::sepa::BankCountry(
      payment.CreditorAgentBIC(), payment.CreditorAccountIdentification());
  for (unsigned int i = 0; i < payment.TransactionCount(); ++i) {
    const EDebit& debit = payment.Transaction(i);
    // The debtor's name and the index tell the debit apart, and both calls below report under this
    // one path.
    const ContextPath debit_context =
        orvsepa::sepa::TransactionContext(context, debit.DebtorName(), i);
    CheckDebit(debit, messages, level, debit_context);
    CheckDebitAddresses(payment, debit, creditor_bank_country, rules, messages,
                        debit_context);
  }
}

}  // namespace

// Adds the findings of the base class, the document head and each block to messages, then decides
// on the given level. The object itself is not changed, so the version used here is still in place
// afterwards.
bool EDirectDebitSerializerSEPA::CanExport(
    const EDirectDebitData& data, EMessages& messages,
    EMessages::QualityLevel level) const {
  // Must stay a named object: its scope has to last until the last rule has reported, and an
  // unnamed one would end with this statement.
  const orvsepa::validation::LanguageScope language;
  // Every rule runs whatever the base check found: the final level test over
  // the whole collection decides.
  static_cast<void>(EDirectDebitSerializer::CanExport(data, messages, level));
  const ContextPath root(Context());
  orvsepa::sepa::CheckDocumentHead(data, messages, level, root);
  // Taken once for the whole document, so that its blocks are judged by the same rules. After an
  // Import the version is that of the file read, which decides here whether the 2019 rules apply.
  const AddressRules rules =
      orvsepa::sepa::CurrentAddressRules(Version() == MessageVersion2019);
  for (unsigned int i = 0; i < data.PaymentsCount(); ++i) {
    CheckPayment(data.Payment(i), rules, messages, level,
                 orvsepa::sepa::BlockContext(root, data.PaymentsCount(), i));
  }
  // Judges the collection as a whole: a finding of the last debit counts as much as one of the
  // document head.
  return orvsepa::sepa::PassesLevel(messages, level);
}
