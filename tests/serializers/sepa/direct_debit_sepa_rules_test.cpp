// The export rules of EDirectDebitSerializerSEPA: the findings, their levels,
// contexts and order, and what each quality level lets through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "orvsepa/model/payment_data.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "serializers/sepa/direct_debit_sepa_documents.h"
#include "support/findings.h"

namespace {

using orvsepa::test::DdWorkedExample;
using orvsepa::test::EDdBlock;
using orvsepa::test::EDdDebit;
using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using EMessages = EBankingDataValidationMessageCollection;
using EMessage = EBankingDataValidationMessage;
using EOther = EPaymentData::CIdentification::COtherIdentification;
using ETransaction = EPaymentData::CPaymentInformation::CTransactionInformation;
using Strings = std::vector<std::string>;

// A warning stops the export at QualityStrict, an error at QualityNormal as well;
// LevelDecidesWhatBlocks fixes both. The rule tables below depend on this level as much as on the
// text.
constexpr EMessage::LevelCode kWarning = EMessage::LevelWarning;
constexpr EMessage::LevelCode kError = EMessage::LevelError;

// Texts of the findings, in Windows-1252.
constexpr char kIcsMissing[] =
    "L'identifiant cr\xE9"
    "diteur (ICS) n'est pas renseign\xE9";
// The literal is cut after \xE9 because a hex escape takes in every hex digit that follows: uncut,
// the "d" of "diteur" would become part of the escape and the value would no longer fit a char.
// The same cut is needed before "b" and "f" in the texts below.
constexpr char kIcsInvalid[] =
    "L'identifiant cr\xE9"
    "diteur (ICS) n'est pas valide";
constexpr char kOriginalIcsInvalid[] =
    "L'ancien identifiant cr\xE9"
    "diteur (ICS) n'est pas valide";
constexpr char kMessageIdRefused[] =
    "L'identificateur de message contient des caract\xE8res interdits";
constexpr char kPaymentIdEmpty[] =
    "La r\xE9"
    "f\xE9rence remise est vide";
constexpr char kPaymentIdRefused[] =
    "La r\xE9"
    "f\xE9rence remise contient des caract\xE8res interdits";
constexpr char kCreditorBicMissing[] =
    "Le BIC du cr\xE9"
    "diteur n'est pas renseign\xE9";
constexpr char kCreditorBicInvalid[] =
    "Le BIC du cr\xE9"
    "diteur n'est pas valide";
constexpr char kDebtorBicMissing[] =
    "Le BIC du d\xE9"
    "biteur n'est pas renseign\xE9";
constexpr char kDebtorBicInvalid[] =
    "Le BIC du d\xE9"
    "biteur n'est pas valide";
constexpr char kNameRefused[] = "Le nom contient des caract\xE8res interdits";
constexpr char kReferenceRefused[] =
    "L'identifiant contient des caract\xE8res interdits";
constexpr char kIdentifierRefused[] =
    "L'identificateur contient des caract\xE8res interdits";
// No cut is needed here: "m" is not a hex digit, so it ends the escape by itself. The same goes
// for the "r" after \xE8.
constexpr char kIssuerRefused[] =
    "L'\xE9metteur contient des caract\xE8res interdits";
constexpr char kRemittanceRefused[] =
    "Le libell\xE9 contient des caract\xE8res interdits";

// Contexts of the worked example (one block, debtor DUPONT SARL).
constexpr char kRoot[] = "Export SEPA";
// Levels of a context are joined by one backslash, doubled in the literal.
constexpr char kSchemeParty[] =
    "Export SEPA\\Identification du cr\xE9"
    "diteur";
constexpr char kSchemeIdentification[] =
    "Export SEPA\\Identification du cr\xE9"
    "diteur\\Identification";
// With a single block the context has no level for the block, and the debit is named by its
// debtor.
constexpr char kDebit[] = "Export SEPA\\DUPONT SARL";

// Refused by the SEPA character set.
constexpr char kRefused[] = "Dupont & Fils";

// Expected lines are built by Finding() and the actual ones by FindingLines(), so both sides of a
// comparison share one text form and a case has to give just level, description and context.
std::string Line(EMessage::LevelCode level, const char* description,
                 const char* context) {
  return Finding(level, Chaine(description), Chaine(context));
}

// Runs the export check on the document and returns its findings as text, in the order they were
// raised. The default level is the strictest; EveryCheckRunsAtEveryLevel shows that the list does
// not depend on it.
Strings Check(const EDirectDebitData& document,
              EMessages::QualityLevel level = EMessages::QualityStrict) {
  const EDirectDebitSerializerSEPA serializer;
  EMessages findings;
  // The verdict is dropped on purpose: the rule tests compare findings, and LevelDecidesWhatBlocks
  // covers the result.
  static_cast<void>(serializer.CanExport(document, findings, level));
  return FindingLines(findings);
}

// Fills in birth data and a scheme name, so that the id and the issuer are the parts a case can
// make fail. An empty issuer gives no finding, as FindingsFollowTheDocumentOrder relies on.
EPaymentData::CPrivateIdentification PrivateId(const char* id,
                                               const char* issuer) {
  EPaymentData::CPrivateIdentification person;
  auto& birth = person.DateAndPlaceOfBirth();
  // The arguments are day, month, year: this is 2 January 1980.
  birth.SetBirthDate(BDate(2, 1, 1980));
  birth.SetCityOfBirth("LYON");
  birth.SetCountryOfBirth("FR");
  EOther::CSchemeNameProprietary scheme(Chaine("NIDN"));
  EOther other;
  other.SetIdentification(id);
  other.SetSchemeName(&scheme);
  other.SetIssuer(issuer);
  person.SetOther(&other);
  return person;
}

// Gives the debit's mandate an amendment whose original creditor has this
// ICS, under an amendment indicator of this value.
void AmendCreditor(EDdDebit& debit, const char* ics, bool indicator) {
  using orvsepa::test::EDdAmendment;
  using orvsepa::test::EDdMandate;
  // The objects are built from the inside out: creditor, amendment, mandate, transaction, debit.
  // Each is complete before it is handed to the next, so no later change has to reach an object
  // already passed on.
  EDdBlock::CCreditorSchemeIdentification creditor;
  creditor.SetICS(ics);
  EDdAmendment amendment;
  amendment.SetOriginalMandateIdentification("MANDAT-01");
  amendment.SetOriginalCreditorSchemeIdentification(&creditor);
  EDdMandate mandate;
  mandate.SetMandateIdentification("MANDAT-77");
  mandate.SetDateOfSignature(BDate(1, 3, 2012));
  // This flag decides whether the original ICS is looked at: the same wrong ICS gives an error
  // under true and nothing under false.
  mandate.SetAmendmentIndicator(indicator);
  mandate.SetAmendmentInformationDetails(&amendment);
  orvsepa::test::EDdTransaction transaction;
  transaction.SetMandateRelatedInformation(&mandate);
  debit.SetDirectDebitTransaction(&transaction);
}

// One row of a rule table: edit changes the block and the debit of the worked example, and
// findings is the complete list expected from that change, in order. An empty list means that the
// change must raise nothing.
struct RuleCase {
  const char* name;
  std::function<void(EDdBlock&, EDdDebit&)> edit;
  Strings findings;
};

// Rows for the rules on the block. Most change one value, so a finding can be traced to a single
// rule; the first row changes nothing and proves that the worked example adds no finding of its
// own.
std::vector<RuleCase> BlockRuleCases() {
  return {
      {"WorkedExampleIsClean", [](EDdBlock&, EDdDebit&) {}, {}},
      {"NoCreditorSchemeIdentification",
       [](EDdBlock& b, EDdDebit&) {
         b.SetCreditorSchemeIdentification(nullptr);
       },
       {Line(kError, kIcsMissing, kRoot)}},
      {"OrganisationCreditorSchemeIdentification",
       [](EDdBlock& b, EDdDebit&) {
         // The ICS is put in an organisation identification, where it does not count as the
         // creditor's ICS, hence "missing" and not "invalid". The other identification also has no
         // scheme name, which gives the second error, one level deeper.
         EDdBlock::CCreditorSchemeIdentification scheme;
         EPaymentData::COrganisationIdentification organisation;
         EOther other;
         other.SetIdentification(orvsepa::test::kIcs);
         organisation.SetOther(&other);
         scheme.SetIdentification(&organisation);
         b.SetCreditorSchemeIdentification(&scheme);
       },
       {Line(kError, kIcsMissing, kRoot),
        Line(kError, "Le type d'identifiant n'est pas indiqu\xE9",
             kSchemeIdentification)}},
      {"PrivateIdentificationWithoutOther",
       [](EDdBlock& b, EDdDebit&) {
         // A private identification is there but holds no other identification, the place the ICS
         // is read from, so the result is the same as with no scheme identification at all.
         EDdBlock::CCreditorSchemeIdentification scheme;
         const EPaymentData::CPrivateIdentification person;
         scheme.SetIdentification(&person);
         b.SetCreditorSchemeIdentification(&scheme);
       },
       {Line(kError, kIcsMissing, kRoot)}},
      {"EmptyIcs",
       [](EDdBlock& b, EDdDebit&) { b.SetICS(""); },
       {Line(kError, kIcsMissing, kRoot)}},
      {"IcsWithWrongCheckDigits",
       [](EDdBlock& b, EDdDebit&) { b.SetICS("FR12ZZZ123456"); },
       {Line(kError, kIcsInvalid, kRoot)}},
      {"IcsInLowerCase",
       [](EDdBlock& b, EDdDebit&) { b.SetICS("fr72zzz123456"); },
       {Line(kError, kIcsInvalid, kRoot)}},
      // The ICS is written as a private other identification, and its
      // characters checked as those of one.
      {"IcsWithRefusedCharacters",
       [](EDdBlock& b, EDdDebit&) { b.SetICS("ICS_\xC9"); },
       {Line(kError, kIcsInvalid, kRoot),
        Line(kWarning, kIdentifierRefused, kSchemeIdentification)}},
      {"IcsWithItsOwnBusinessCode",
       [](EDdBlock& b, EDdDebit&) { b.SetICS("FR72ABC123456"); },
       {}},
      {"EmptyPaymentInformationIdentification",
       [](EDdBlock& b, EDdDebit&) {
         // An empty reference is an error, while the refused character in the next row is just a
         // warning.
         b.SetPaymentInformationIdentification("");
       },
       {Line(kError, kPaymentIdEmpty, kRoot)}},
      {"RefusedPaymentInformationIdentification",
       [](EDdBlock& b, EDdDebit&) {
         // The underscore is what is refused; the worked example's LOT-1, with a hyphen, passes.
         b.SetPaymentInformationIdentification("LOT_1");
       },
       {Line(kWarning, kPaymentIdRefused, kRoot)}},
      {"MissingCreditorBic",
       [](EDdBlock& b, EDdDebit&) { b.SetCreditorAgentBIC(EBIC()); },
       {Line(kWarning, kCreditorBicMissing, kRoot)}},
      {"InvalidCreditorBic",
       [](EDdBlock& b, EDdDebit&) {
         // Four characters cannot be a BIC, which has 8 or 11. A BIC that is present but wrong is
         // an error, whereas an absent one is a warning.
         b.SetCreditorAgentBIC(EBIC(Chaine("AGRI")));
       },
       {Line(kError, kCreditorBicInvalid, kRoot)}},
      {"CreditorNameIsNotChecked",
       [](EDdBlock& b, EDdDebit&) { b.SetCreditorName(kRefused); },
       {}},
      {"RefusedUltimateCreditorName",
       [](EDdBlock& b, EDdDebit&) {
         // The text used here is the one the creditor's own name may carry without a finding in
         // the row above: the ultimate creditor's name is checked, the creditor's is not.
         EDdBlock::CUltimateCreditor ultimate;
         ultimate.SetName(kRefused);
         b.SetUltimateCreditor(&ultimate);
       },
       {Line(kWarning, kNameRefused,
             "Export SEPA\\Cr\xE9"
             "diteur final")}},
      {"CreditorSchemeNameIsChecked",
       [](EDdBlock& b, EDdDebit&) {
         // This object replaces the worked example's scheme identification as a whole, so the ICS
         // has to be given again; without it the missing ICS would add an error to the expected
         // warning.
         EDdBlock::CCreditorSchemeIdentification scheme;
         scheme.SetName(kRefused);
         // The check digits leave out the three characters after them. For 123456, FR becomes 1527
         // and 00 is appended: 123456152700 leaves 26 when divided by 97, and 98 - 26 = 72. This
         // is why FR72ABC123456 passes too and FR12ZZZ123456 does not.
         scheme.SetICS("FR72ZZZ123456");
         b.SetCreditorSchemeIdentification(&scheme);
       },
       {Line(kWarning, kNameRefused, kSchemeParty)}},
  };
}

// Rows for the rules on the debit. The debtor's name is part of the context, so a row that changes
// the name changes the expected context too: the first one expects "Dupont & Fils" there as it was
// set, ampersand included.
std::vector<RuleCase> DebitRuleCases() {
  return {
      {"RefusedDebtorNameNamesTheDebit",
       [](EDdBlock&, EDdDebit& d) { d.SetDebtorName(kRefused); },
       {Line(kWarning, kNameRefused,
             "Export SEPA\\Dupont & Fils\\D\xE9"
             "biteur")}},
      {"DebtorWithoutNameIsNamedByPosition",
       [](EDdBlock&, EDdDebit& d) {
         // An empty name raises nothing by itself, so the BIC is removed as well to get a finding
         // whose context can be read. The position that stands in for the name counts from 1.
         d.SetDebtorName("");
         d.SetDebtorAgentBIC(EBIC());
       },
       {Line(kWarning, kDebtorBicMissing, "Export SEPA\\Transaction[1]")}},
      {"RefusedUltimateDebtorName",
       [](EDdBlock&, EDdDebit& d) {
         // A party of the debit gets a level of its own below the debit's name, unlike the BIC,
         // the references and the remittance text, which are reported at the debit itself.
         EPaymentData::CPaymentInformation::CUltimateDebtor ultimate;
         ultimate.SetName(kRefused);
         d.SetUltimateDebtor(&ultimate);
       },
       {Line(kWarning, kNameRefused,
             "Export SEPA\\DUPONT SARL\\D\xE9"
             "biteur final")}},
      // The file carries it as it carries the block's ultimate creditor.
      {"DebitUltimateCreditorIsChecked",
       [](EDdBlock&, EDdDebit& d) {
         // The description is the same as for the block's ultimate creditor; the debit's name in
         // the context is what tells the two apart.
         EDdBlock::CUltimateCreditor ultimate;
         ultimate.SetName(kRefused);
         d.SetUltimateCreditor(&ultimate);
       },
       {Line(kWarning, kNameRefused,
             "Export SEPA\\DUPONT SARL\\Cr\xE9"
             "diteur final")}},
      {"MissingDebtorBic",
       [](EDdBlock&, EDdDebit& d) { d.SetDebtorAgentBIC(EBIC()); },
       {Line(kWarning, kDebtorBicMissing, kDebit)}},
      {"InvalidDebtorBic",
       [](EDdBlock&, EDdDebit& d) {
         // Nine characters: one more than the short form of a BIC and two fewer than the long one.
         d.SetDebtorAgentBIC(EBIC(Chaine("COBADEFF1")));
       },
       {Line(kError, kDebtorBicInvalid, kDebit)}},
      {"RefusedEndToEndIdentification",
       [](EDdBlock&, EDdDebit& d) { d.SetEndToEndIdentification("FACT_12"); },
       {Line(kWarning, kReferenceRefused, kDebit)}},
      {"BothReferencesRefused",
       [](EDdBlock&, EDdDebit& d) {
         // Both references share one text and one context, so the two lines are equal. Both must
         // be there: findings that look the same are not merged.
         d.PaymentIdentification().SetInstructionIdentification("INSTR_1");
         d.SetEndToEndIdentification("FACT_12");
       },
       {Line(kWarning, kReferenceRefused, kDebit),
        Line(kWarning, kReferenceRefused, kDebit)}},
      {"AcceptedInstructionIdentification",
       [](EDdBlock&, EDdDebit& d) {
         d.PaymentIdentification().SetInstructionIdentification("INSTR-1");
       },
       {}},
      {"PrivateIdentificationOfTheDebtor",
       [](EDdBlock&, EDdDebit& d) {
         // The underscore spoils the id and \xC9 the issuer. The two are checked separately and in
         // this order, giving two findings in one context.
         const auto person = PrivateId("ID_1", "\xC9tat");
         // The qualified name calls the base class's SetIdentification for a private
         // identification; the organisation row below uses the unqualified call.
         d.Debtor().EPaymentData::CIdentifiedParty::SetIdentification(&person);
       },
       {Line(kWarning, kIdentifierRefused,
             "Export SEPA\\DUPONT SARL\\D\xE9"
             "biteur\\Identification"),
        Line(kWarning, kIssuerRefused,
             "Export SEPA\\DUPONT SARL\\D\xE9"
             "biteur\\Identification")}},
      {"OrganisationIdentificationOfTheDebtorIsNotChecked",
       [](EDdBlock&, EDdDebit& d) {
         // ID_1 gives a warning in a private identification but none here, as an organisation
         // identification of the debtor is not checked.
         EPaymentData::COrganisationIdentification organisation;
         EOther::CSchemeNameProprietary scheme(Chaine("CUST"));
         EOther other;
         other.SetIdentification("ID_1");
         other.SetSchemeName(&scheme);
         organisation.SetOther(&other);
         d.Debtor().SetIdentification(&organisation);
       },
       {}},
      {"RefusedRemittanceText",
       [](EDdBlock&, EDdDebit& d) {
         // The refused character is the degree sign, \xB0. The space after it ends the escape, so
         // the literal needs no cut.
         d.SetUnstructuredRemittanceInformation("Facture n\xB0 12");
       },
       {Line(kWarning, kRemittanceRefused, kDebit)}},
      {"OriginalIcsWithWrongCheckDigits",
       [](EDdBlock&, EDdDebit& d) { AmendCreditor(d, "FR98ZZZ654321", true); },
       {Line(kError, kOriginalIcsInvalid, kDebit)}},
      {"OriginalIcsIsCheckedOnlyWhenWritten",
       [](EDdBlock&, EDdDebit& d) { AmendCreditor(d, "FR98ZZZ654321", false); },
       {}},
      {"ValidOriginalIcs",
       [](EDdBlock&, EDdDebit& d) { AmendCreditor(d, "FR19ZZZ654321", true); },
       {}},
      {"MandateIsNotChecked",
       [](EDdBlock&, EDdDebit& d) { d.SetMandate("MANDAT_\xC9", BDate()); },
       {}},
  };
}

// The whole list is compared, so a row fails on an extra finding or a changed order as well as on
// a missing one. The trace puts the row's name in the failure message.
TEST(DirectDebitSerializerSEPARules, EachBlockRuleGivesItsFinding) {
  for (const RuleCase& c : BlockRuleCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Check(DdWorkedExample(c.edit)), c.findings);
  }
}

TEST(DirectDebitSerializerSEPARules, EachDebitRuleGivesItsFinding) {
  for (const RuleCase& c : DebitRuleCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Check(DdWorkedExample(c.edit)), c.findings);
  }
}

TEST(DirectDebitSerializerSEPARules, DocumentFindingsAreAtTheRoot) {
  EDirectDebitData document = DdWorkedExample();
  // The rows' edits reach the block and the debit but not the document, so these two values are
  // changed on the finished document.
  document.SetMessageIdentification("PRLV_0001");
  document.InitiatingParty().SetName(kRefused);
  EXPECT_EQ(
      Check(document),
      (Strings{Line(kWarning, kMessageIdRefused, kRoot),
               Line(kWarning, kNameRefused, "Export SEPA\\Donneur d'ordre")}));
}

// With more than one block, a level Paiement[n] appears in the contexts, even for blocks that have
// no fault of their own. Blocks and transactions both count from 1.
TEST(DirectDebitSerializerSEPARules, BlocksAreNumberedWhenThereAreSeveral) {
  EDirectDebitData document = orvsepa::test::DdWorkedExampleHeader();
  EDdBlock first = orvsepa::test::DdWorkedExampleBlock();
  first.Add(orvsepa::test::DdWorkedExampleDebit());
  // This debit goes in second in the first block and first in the second one, so the expected
  // Transaction[2] and Transaction[1] show that the numbering starts again in each block.
  EDdDebit unnamed = orvsepa::test::DdWorkedExampleDebit();
  unnamed.SetDebtorName("");
  unnamed.SetDebtorAgentBIC(EBIC());
  first.Add(unnamed);
  EDdBlock second = orvsepa::test::DdWorkedExampleBlock();
  second.SetCreditorSchemeIdentification(nullptr);
  second.SetCreditorAgentBIC(EBIC());
  second.Add(unnamed);
  second.Add(orvsepa::test::DdWorkedExampleDebit());
  document.Add(first);
  document.Add(second);
  // All findings of the first block come before those of the second, and inside a block its own
  // findings come before those of its debits. The named debits raise nothing.
  EXPECT_EQ(Check(document),
            (Strings{
                Line(kWarning, kDebtorBicMissing,
                     "Export SEPA\\Paiement[1]\\Transaction[2]"),
                Line(kError, kIcsMissing, "Export SEPA\\Paiement[2]"),
                Line(kWarning, kCreditorBicMissing, "Export SEPA\\Paiement[2]"),
                Line(kWarning, kDebtorBicMissing,
                     "Export SEPA\\Paiement[2]\\Transaction[1]"),
            }));
}

// Breaks many rules at once so that the order between them shows, which the one-fault rows cannot
// do.
TEST(DirectDebitSerializerSEPARules, FindingsFollowTheDocumentOrder) {
  EDirectDebitData document = DdWorkedExample([](EDdBlock& b, EDdDebit& d) {
    b.SetCreditorSchemeIdentification(nullptr);
    b.SetPaymentInformationIdentification("LOT_1");
    b.SetCreditorAgentBIC(EBIC(Chaine("AGRI")));
    EDdBlock::CUltimateCreditor ultimate;
    ultimate.SetName(kRefused);
    b.SetUltimateCreditor(&ultimate);
    // With an empty issuer, the identification contributes one line instead of two.
    const auto person = PrivateId("ID_1", "");
    d.Debtor().EPaymentData::CIdentifiedParty::SetIdentification(&person);
    EPaymentData::CPaymentInformation::CUltimateDebtor payer;
    payer.SetName(kRefused);
    d.SetUltimateDebtor(&payer);
    d.SetDebtorAgentBIC(EBIC());
    d.PaymentIdentification().SetInstructionIdentification("INSTR_1");
    d.SetEndToEndIdentification("FACT_12");
    d.SetUnstructuredRemittanceInformation("Facture_12");
  });
  document.SetMessageIdentification("PRLV_0001");
  document.InitiatingParty().SetName(kRefused);
  // The order runs from document to block to debit, but it is not the element order of the
  // exported file: the ICS is reported before the payment reference, and the debtor's BIC after
  // the debtor's identification and the ultimate debtor.
  EXPECT_EQ(Check(document),
            (Strings{
                Line(kWarning, kMessageIdRefused, kRoot),
                Line(kWarning, kNameRefused, "Export SEPA\\Donneur d'ordre"),
                Line(kError, kIcsMissing, kRoot),
                Line(kWarning, kPaymentIdRefused, kRoot),
                Line(kError, kCreditorBicInvalid, kRoot),
                Line(kWarning, kNameRefused,
                     "Export SEPA\\Cr\xE9"
                     "diteur final"),
                Line(kWarning, kIdentifierRefused,
                     "Export SEPA\\DUPONT SARL\\D\xE9"
                     "biteur\\Identification"),
                Line(kWarning, kNameRefused,
                     "Export SEPA\\DUPONT SARL\\D\xE9"
                     "biteur final"),
                Line(kWarning, kDebtorBicMissing, kDebit),
                Line(kWarning, kReferenceRefused, kDebit),
                Line(kWarning, kReferenceRefused, kDebit),
                Line(kWarning, kRemittanceRefused, kDebit),
            }));
}

TEST(DirectDebitSerializerSEPARules, DocumentRulesComeFirst) {
  // The document's own rules name the debit without "Export SEPA".
  const EDirectDebitData document = DdWorkedExample([](EDdBlock&, EDdDebit& d) {
    // The empty end-to-end reference breaks a rule of the document itself, while the missing BIC
    // breaks a rule of the export. The expected order is document rule first, export rule second.
    d.SetEndToEndIdentification("");
    d.SetDebtorAgentBIC(EBIC());
  });
  const Strings findings = Check(document);
  // An assertion, because the lines below index the list and must not run on a shorter one.
  ASSERT_EQ(findings.size(), 2u);
  // rfind with position 0 asks whether the line starts with this text. Level and context are fixed
  // here; the description is left open.
  EXPECT_EQ(findings[0].rfind("Error|DUPONT SARL|", 0), 0u) << findings[0];
  EXPECT_EQ(findings[1], Line(kWarning, kDebtorBicMissing, kDebit));
}

// The three flags are the expected results of CanExport at QualityLow, QualityNormal and
// QualityStrict.
struct LevelCase {
  const char* name;
  std::function<void(EDdBlock&, EDdDebit&)> edit;
  bool low;
  bool normal;
  bool strict;
};

// A warning blocks at strict, an error at normal and strict, a critical finding at all three
// levels. Raising the level can turn a yes into a no but not the reverse.
TEST(DirectDebitSerializerSEPARules, LevelDecidesWhatBlocks) {
  const std::vector<LevelCase> cases = {
      {"Clean", [](EDdBlock&, EDdDebit&) {}, true, true, true},
      {"MissingDebtorBicIsAWarning",
       [](EDdBlock&, EDdDebit& d) { d.SetDebtorAgentBIC(EBIC()); }, true, true,
       false},
      {"MissingIcsIsAnError",
       [](EDdBlock& b, EDdDebit&) {
         b.SetCreditorSchemeIdentification(nullptr);
       },
       true, false, false},
      {"InvalidCreditorBicIsAnError",
       [](EDdBlock& b, EDdDebit&) {
         b.SetCreditorAgentBIC(EBIC(Chaine("AGRI")));
       },
       true, false, false},
      {"InvalidDebtorIbanIsCritical",
       [](EDdBlock&, EDdDebit& d) {
         // A German IBAN has 22 characters and this one has 12. It is the one fault of the table
         // that blocks even at the low level.
         d.SetDebtorAccountIdentification(EIBAN(Chaine("DE8937040044")));
       },
       false, false, false},
  };
  const EDirectDebitSerializerSEPA serializer;
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const EDirectDebitData document = DdWorkedExample(c.edit);
    // One collection serves the three calls without being emptied in between; each call starts its
    // findings afresh, as CheckingTwiceKeepsOnlyTheSecondCall shows.
    EMessages findings;
    EXPECT_EQ(serializer.CanExport(document, findings, EMessages::QualityLow),
              c.low);
    EXPECT_EQ(
        serializer.CanExport(document, findings, EMessages::QualityNormal),
        c.normal);
    EXPECT_EQ(
        serializer.CanExport(document, findings, EMessages::QualityStrict),
        c.strict);
  }
}

// The level changes the verdict, not the list: a warning is still reported at the low level, where
// it blocks nothing.
TEST(DirectDebitSerializerSEPARules, EveryCheckRunsAtEveryLevel) {
  const EDirectDebitData document =
      DdWorkedExample([](EDdBlock& b, EDdDebit& d) {
        b.SetCreditorSchemeIdentification(nullptr);
        d.SetDebtorAgentBIC(EBIC());
      });
  const Strings expected = {Line(kError, kIcsMissing, kRoot),
                            Line(kWarning, kDebtorBicMissing, kDebit)};
  for (const EMessages::QualityLevel level :
       {EMessages::QualityLow, EMessages::QualityNormal,
        EMessages::QualityStrict}) {
    SCOPED_TRACE(level);
    EXPECT_EQ(Check(document, level), expected);
  }
}

TEST(DirectDebitSerializerSEPARules, CheckingTwiceKeepsOnlyTheSecondCall) {
  const EDirectDebitSerializerSEPA serializer;
  EMessages findings;
  static_cast<void>(serializer.CanExport(
      DdWorkedExample([](EDdBlock& b, EDdDebit&) { b.SetICS(""); }), findings,
      EMessages::QualityNormal));
  // Makes sure that the first call left its ICS error behind; otherwise the rest would prove
  // nothing.
  ASSERT_EQ(findings.Size(), 1u);
  // The ICS error would block at the normal level and a warning does not, so a true result here
  // already shows that the old finding no longer counts.
  EXPECT_TRUE(serializer.CanExport(DdWorkedExample([](EDdBlock&, EDdDebit& d) {
                                     d.SetDebtorAgentBIC(EBIC());
                                   }),
                                   findings, EMessages::QualityNormal));
  EXPECT_EQ(FindingLines(findings),
            (Strings{Line(kWarning, kDebtorBicMissing, kDebit)}));
}

}  // namespace
