// The export rules of ECreditTransferSerializerSEPA: the findings, their
// levels, contexts and order, and what each quality level lets through.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "orvsepa/model/payment_data.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"
#include "support/findings.h"

namespace {

using orvsepa::test::ECtBlock;
using orvsepa::test::ECtTransfer;
using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using orvsepa::test::WorkedExample;
using EMessages = EBankingDataValidationMessageCollection;
using EMessage = EBankingDataValidationMessage;
using EOther = EPaymentData::CIdentification::COtherIdentification;
using ETransaction = EPaymentData::CPaymentInformation::CTransactionInformation;
using Strings = std::vector<std::string>;

constexpr EMessage::LevelCode kWarning = EMessage::LevelWarning;
constexpr EMessage::LevelCode kError = EMessage::LevelError;

// Texts of the findings, in Windows-1252.
constexpr char kMessageIdRefused[] =
    "L'identificateur de message contient des caract\xE8res interdits";
// The literal is split after \xE9 because a hex escape takes in as many hex digits as follow it,
// and the f of the next word would be read as one of them. Adjacent literals are joined after
// their escapes are read, so the text comes out whole. The same split is needed before b, d and e
// further on, while \xE8res needs none because r is not a hex digit.
constexpr char kPaymentIdEmpty[] =
    "La r\xE9"
    "f\xE9rence remise est vide";
constexpr char kPaymentIdRefused[] =
    "La r\xE9"
    "f\xE9rence remise contient des caract\xE8res interdits";
constexpr char kDebtorBicMissing[] =
    "Le BIC du d\xE9"
    "biteur n'est pas renseign\xE9";
constexpr char kDebtorBicInvalid[] =
    "Le BIC du d\xE9"
    "biteur n'est pas valide";
constexpr char kCreditorBicMissing[] =
    "Le BIC du cr\xE9"
    "diteur n'est pas renseign\xE9";
constexpr char kCreditorBicInvalid[] =
    "Le BIC du cr\xE9"
    "diteur n'est pas valide";
constexpr char kNameRefused[] = "Le nom contient des caract\xE8res interdits";
constexpr char kProvinceRefused[] =
    "Le d\xE9partement de naisssance contient des caract\xE8res interdits";
constexpr char kCityRefused[] =
    "La ville de naissance contient des caract\xE8res interdits";
constexpr char kCountryRefused[] =
    "Le pays de naissance contient des caract\xE8res interdits";
constexpr char kIdentifierRefused[] =
    "L'identificateur contient des caract\xE8res interdits";
constexpr char kIssuerRefused[] =
    "L'\xE9metteur contient des caract\xE8res interdits";
constexpr char kRemittanceRefused[] =
    "Le libell\xE9 contient des caract\xE8res interdits";

// Contexts of the worked example (one block, creditor DUPONT SARL).
constexpr char kRoot[] = "Export SEPA";
// With a single block the context goes straight from the root to the creditor's name. Once a
// document holds several blocks, a Paiement[n] step comes in between, as
// BlocksAreNumberedWhenThereAreSeveral shows.
constexpr char kTransfer[] = "Export SEPA\\DUPONT SARL";

// Refused by the SEPA character set.
constexpr char kRefused[] = "Dupont & Fils";

// Builds an expected finding in the text form that FindingLines gives for the actual ones, so one
// string comparison covers level, context and description. The parameters put the description
// before the context, whereas the resulting text starts with level and context, as in
// "Error|DUPONT SARL|".
std::string Line(EMessage::LevelCode level, const char* description,
                 const char* context) {
  return Finding(level, Chaine(description), Chaine(context));
}

// Runs CanExport on a fresh collection and returns just the findings. The verdict is dropped on
// purpose, hence the cast to void; LevelDecidesWhatBlocks tests it separately.
Strings Check(const ECreditTransferData& document,
              EMessages::QualityLevel level = EMessages::QualityStrict) {
  const ECreditTransferSerializerSEPA serializer;
  EMessages findings;
  static_cast<void>(serializer.CanExport(document, findings, level));
  return FindingLines(findings);
}

// Builds a person with birth data and one other identification under the proprietary scheme NIDN.
// The scheme and the identification are locals handed over by address and gone when the function
// returns, so the result can be used by callers only as long as the setters do not hold on to
// those addresses.
EPaymentData::CPrivateIdentification PrivateId(const char* province,
                                               const char* city,
                                               const char* country,
                                               const char* id,
                                               const char* issuer) {
  EPaymentData::CPrivateIdentification person;
  auto& birth = person.DateAndPlaceOfBirth();
  // The arguments are day, month, year: this is 2 January 1980.
  birth.SetBirthDate(BDate(2, 1, 1980));
  birth.SetProvinceOfBirth(province);
  birth.SetCityOfBirth(city);
  birth.SetCountryOfBirth(country);
  EOther::CSchemeNameProprietary scheme(Chaine("NIDN"));
  EOther other;
  other.SetIdentification(id);
  other.SetSchemeName(&scheme);
  other.SetIssuer(issuer);
  person.SetOther(&other);
  return person;
}

// One change to the worked example and the complete list of findings it must give. The list is
// compared as a whole, so an extra finding, a missing one or a different order fails the case.
struct RuleCase {
  const char* name;
  std::function<void(ECtBlock&, ECtTransfer&)> edit;
  Strings findings;
};

// The first case leaves the example untouched and expects no finding. It is the baseline for the
// others: whatever they report comes from their own edit.
std::vector<RuleCase> RuleCases() {
  return {
      {"WorkedExampleIsClean", [](ECtBlock&, ECtTransfer&) {}, {}},
      {"EmptyPaymentInformationIdentification",
       [](ECtBlock& b, ECtTransfer&) {
         // An empty reference is an error, while one that merely holds a refused character, as in
         // the next case, is a warning. Both are reported at the root, because a lone block adds
         // no step to the context.
         b.SetPaymentInformationIdentification("");
       },
       {Line(kError, kPaymentIdEmpty, kRoot)}},
      {"RefusedPaymentInformationIdentification",
       [](ECtBlock& b, ECtTransfer&) {
         // The underscore is the refused character here; a hyphen passes, as ID-1 does in
         // AcceptedPrivateIdentification.
         b.SetPaymentInformationIdentification("LOT_1");
       },
       {Line(kWarning, kPaymentIdRefused, kRoot)}},
      {"MissingDebtorBic",
       [](ECtBlock& b, ECtTransfer&) { b.SetDebtorAgentBIC(EBIC()); },
       {Line(kWarning, kDebtorBicMissing, kRoot)}},
      {"InvalidDebtorBic",
       [](ECtBlock& b, ECtTransfer&) {
         // Four characters cannot form a BIC, which has 8 or 11. A malformed BIC is an error,
         // whereas an absent one is a warning.
         b.SetDebtorAgentBIC(EBIC(Chaine("AGRI")));
       },
       {Line(kError, kDebtorBicInvalid, kRoot)}},
      {"RefusedDebtorName",
       [](ECtBlock& b, ECtTransfer&) { b.SetDebtorName(kRefused); },
       {Line(kWarning, kNameRefused,
             "Export SEPA\\D\xE9"
             "biteur")}},
      {"RefusedBlockUltimateDebtorName",
       [](ECtBlock& b, ECtTransfer&) {
         ECtBlock::CUltimateDebtor ultimate;
         ultimate.SetName(kRefused);
         b.SetUltimateDebtor(&ultimate);
       },
       {Line(kWarning, kNameRefused,
             "Export SEPA\\D\xE9"
             "biteur final")}},
      {"MissingCreditorBic",
       [](ECtBlock&, ECtTransfer& t) { t.SetCreditorAgentBIC(EBIC()); },
       {Line(kWarning, kCreditorBicMissing, kTransfer)}},
      {"InvalidCreditorBic",
       [](ECtBlock&, ECtTransfer& t) {
         // Nine characters fall between the two valid lengths of 8 and 11, so a check for a
         // minimum length alone would let this through.
         t.SetCreditorAgentBIC(EBIC(Chaine("COBADEFF1")));
       },
       {Line(kError, kCreditorBicInvalid, kTransfer)}},
      {"CreditorWithoutNameIsNamedByPosition",
       [](ECtBlock&, ECtTransfer& t) {
         // Without a name the context falls back to the transfer's position, counted from 1. The
         // empty name gives no finding itself, so the BIC is removed as well to produce one that
         // shows the context.
         t.SetCreditorName("");
         t.SetCreditorAgentBIC(EBIC());
       },
       {Line(kWarning, kCreditorBicMissing, "Export SEPA\\Transaction[1]")}},
      {"RefusedCreditorNameNamesTheTransaction",
       [](ECtBlock&, ECtTransfer& t) { t.SetCreditorName(kRefused); },
       {Line(kWarning, kNameRefused,
             "Export SEPA\\Dupont & Fils\\Cr\xE9"
             "diteur")}},
      {"RefusedUltimateCreditorName",
       [](ECtBlock&, ECtTransfer& t) {
         ECtTransfer::CUltimateCreditor ultimate;
         ultimate.SetName(kRefused);
         t.SetUltimateCreditor(&ultimate);
       },
       {Line(kWarning, kNameRefused,
             "Export SEPA\\DUPONT SARL\\Cr\xE9"
             "diteur final")}},
      // The file carries it as it carries the block's ultimate debtor.
      {"TransferUltimateDebtorIsChecked",
       [](ECtBlock&, ECtTransfer& t) {
         // The type is the one the block uses, but the context includes the transfer, which tells
         // this finding from that of the block's ultimate debtor.
         ECtBlock::CUltimateDebtor ultimate;
         ultimate.SetName(kRefused);
         t.SetUltimateDebtor(&ultimate);
       },
       {Line(kWarning, kNameRefused,
             "Export SEPA\\DUPONT SARL\\D\xE9"
             "biteur final")}},
      {"TransferIdentificationsAreNotChecked",
       [](ECtBlock&, ECtTransfer& t) {
         // Both values hold an underscore, which would give a warning in the block's reference,
         // yet none is expected for these two identifications.
         t.PaymentIdentification().SetInstructionIdentification("A_1");
         t.SetEndToEndIdentification("B_2");
       },
       {}},
      {"TwoRefusedRemittanceTexts",
       [](ECtBlock&, ECtTransfer& t) {
         // Three texts, of which the first (degree sign) and the third (underscore) are refused
         // and the second passes. The two warnings are identical lines, so repeated findings must
         // not be merged.
         ETransaction::CRemittanceInformation remittance;
         remittance.AddUnstructuredData("Facture n\xB0 12");
         remittance.AddUnstructuredData("Facture 13");
         remittance.AddUnstructuredData("Avoir_3");
         t.SetRemittanceInformation(&remittance);
       },
       // The document's rule on the number of texts, then one warning per
       // refused text.
       {Line(kError,
             "Une seule occurrence des informations est autoris\xE9"
             "e",
             "DUPONT SARL"),
        Line(kWarning, kRemittanceRefused, kTransfer),
        Line(kWarning, kRemittanceRefused, kTransfer)}},
      {"OrganisationOtherIdentificationIsNotChecked",
       [](ECtBlock&, ECtTransfer& t) {
         // The underscore in ID_1 and the accent in the issuer would each give a warning in a
         // private identification, as PrivateIdentificationInOrder shows. For an organisation they
         // give none.
         EPaymentData::COrganisationIdentification organisation;
         EOther::CSchemeNameProprietary scheme(Chaine("NIDN"));
         EOther other;
         other.SetIdentification("ID_1");
         other.SetSchemeName(&scheme);
         other.SetIssuer("\xC9tat");
         organisation.SetOther(&other);
         t.Creditor().SetIdentification(&organisation);
       },
       {}},
      {"PrivateIdentificationInOrder",
       [](ECtBlock&, ECtTransfer& t) {
         // Each of the five texts holds a refused character, so the expected list fixes the order
         // of the checks: province, city, country, identifier, issuer. F_R is also no valid
         // country code, which adds the document's own error in front. The five warnings share one
         // context that stops at Identification, while the document's error goes one step further,
         // to the birth data.
         const auto person = PrivateId("Is\xE8re", "Saint-\xC9tienne", "F_R",
                                       "ID_1", "\xC9tat");
         // The qualified name calls the setter of CIdentifiedParty itself, instead of the one that
         // a plain call on the creditor finds and that the organisation case uses.
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(
             &person);
       },
       {Line(kError, "Le code pays de naissance n'est pas valide",
             "DUPONT SARL\\Cr\xE9"
             "diteur\\Identification\\Date et lieu de naissance"),
        Line(kWarning, kProvinceRefused,
             "Export SEPA\\DUPONT SARL\\Cr\xE9"
             "diteur\\Identification"),
        Line(kWarning, kCityRefused,
             "Export SEPA\\DUPONT SARL\\Cr\xE9"
             "diteur\\Identification"),
        Line(kWarning, kCountryRefused,
             "Export SEPA\\DUPONT SARL\\Cr\xE9"
             "diteur\\Identification"),
        Line(kWarning, kIdentifierRefused,
             "Export SEPA\\DUPONT SARL\\Cr\xE9"
             "diteur\\Identification"),
        Line(kWarning, kIssuerRefused,
             "Export SEPA\\DUPONT SARL\\Cr\xE9"
             "diteur\\Identification")}},
      {"AcceptedPrivateIdentification",
       [](ECtBlock&, ECtTransfer& t) {
         // The empty province and issuer are accepted, so the character check must pass over empty
         // texts. The hyphen in ID-1 is accepted too.
         const auto person = PrivateId("", "LYON", "FR", "ID-1", "");
         t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(
             &person);
       },
       {}},
  };
}

TEST(CreditTransferSerializerSEPARules, EachRuleGivesItsFinding) {
  for (const RuleCase& c : RuleCases()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Check(WorkedExample(c.edit)), c.findings);
  }
}

TEST(CreditTransferSerializerSEPARules, DocumentFindingsAreAtTheRoot) {
  ECreditTransferData document = WorkedExample();
  // These two changes concern the document header, so they cannot be made by a RuleCase edit,
  // which receives just a block and a transfer.
  document.SetMessageIdentification("MSG_0001");
  document.InitiatingParty().SetName(kRefused);
  EXPECT_EQ(
      Check(document),
      (Strings{Line(kWarning, kMessageIdRefused, kRoot),
               Line(kWarning, kNameRefused, "Export SEPA\\Donneur d'ordre")}));
}

TEST(CreditTransferSerializerSEPARules, InitiatingPartyIdentification) {
  ECreditTransferData document = WorkedExample();
  const auto person = PrivateId("", "LYON", "FR", "ID_1", "");
  document.InitiatingParty().SetIdentification(&person);
  EXPECT_EQ(Check(document),
            (Strings{Line(kWarning, kIdentifierRefused,
                          "Export SEPA\\Donneur d'ordre\\Identification")}));
}

// Checks the contexts when there are two blocks. The unnamed transfer is added second to the first
// block and first to the second one, so it must be named Paiement[1]\Transaction[2] and then
// Paiement[2]\Transaction[1]. Positions therefore start at 1 and the transfer count starts again
// in each block.
TEST(CreditTransferSerializerSEPARules, BlocksAreNumberedWhenThereAreSeveral) {
  ECreditTransferData document = orvsepa::test::WorkedExampleHeader();
  ECtBlock first = orvsepa::test::WorkedExampleBlock();
  first.Add(orvsepa::test::WorkedExampleTransfer());
  ECtTransfer unnamed = orvsepa::test::WorkedExampleTransfer();
  unnamed.SetCreditorName("");
  unnamed.SetCreditorAgentBIC(EBIC());
  first.Add(unnamed);
  ECtBlock second = orvsepa::test::WorkedExampleBlock();
  // Findings about the block itself carry Paiement[2] in their context, where a document with a
  // single block would report them at the root.
  second.SetPaymentInformationIdentification("LOT_2");
  second.SetDebtorAgentBIC(EBIC());
  second.Add(unnamed);
  second.Add(orvsepa::test::WorkedExampleTransfer());
  document.Add(first);
  document.Add(second);
  EXPECT_EQ(Check(document),
            (Strings{
                Line(kWarning, kCreditorBicMissing,
                     "Export SEPA\\Paiement[1]\\Transaction[2]"),
                Line(kWarning, kPaymentIdRefused, "Export SEPA\\Paiement[2]"),
                Line(kWarning, kDebtorBicMissing, "Export SEPA\\Paiement[2]"),
                Line(kWarning, kCreditorBicMissing,
                     "Export SEPA\\Paiement[2]\\Transaction[1]"),
            }));
}

// Gives the header, the block and the transfer several findings at once to fix their relative
// order. Within the block the order is reference, BIC, debtor name, ultimate debtor; within the
// transfer it is BIC, ultimate creditor, remittance text.
TEST(CreditTransferSerializerSEPARules, FindingsFollowTheDocumentOrder) {
  ECreditTransferData document = WorkedExample([](ECtBlock& b, ECtTransfer& t) {
    b.SetPaymentInformationIdentification("");
    b.SetDebtorAgentBIC(EBIC(Chaine("AGRI")));
    b.SetDebtorName(kRefused);
    ECtBlock::CUltimateDebtor ultimate;
    ultimate.SetName(kRefused);
    b.SetUltimateDebtor(&ultimate);
    t.SetCreditorAgentBIC(EBIC());
    ECtTransfer::CUltimateCreditor final_creditor;
    final_creditor.SetName(kRefused);
    t.SetUltimateCreditor(&final_creditor);
    t.SetUnstructuredRemittanceInformation("Facture_12");
  });
  // The header is changed last but its findings are expected first, so the order follows the
  // document and not the sequence of the edits.
  document.SetMessageIdentification("MSG_0001");
  document.InitiatingParty().SetName(kRefused);
  EXPECT_EQ(Check(document),
            (Strings{
                Line(kWarning, kMessageIdRefused, kRoot),
                Line(kWarning, kNameRefused, "Export SEPA\\Donneur d'ordre"),
                Line(kError, kPaymentIdEmpty, kRoot),
                Line(kError, kDebtorBicInvalid, kRoot),
                Line(kWarning, kNameRefused,
                     "Export SEPA\\D\xE9"
                     "biteur"),
                Line(kWarning, kNameRefused,
                     "Export SEPA\\D\xE9"
                     "biteur final"),
                Line(kWarning, kCreditorBicMissing, kTransfer),
                Line(kWarning, kNameRefused,
                     "Export SEPA\\DUPONT SARL\\Cr\xE9"
                     "diteur final"),
                Line(kWarning, kRemittanceRefused, kTransfer),
            }));
}

TEST(CreditTransferSerializerSEPARules, DocumentRulesComeFirst) {
  // The document's own rules name the transaction without "Export SEPA".
  const ECreditTransferData document =
      WorkedExample([](ECtBlock&, ECtTransfer& t) {
        // Removing the amount breaks a rule of the document, and the missing BIC breaks one of the
        // serializer. The transfer thus gives one finding from each source.
        t.Amount().SetValue(nullptr);
        t.SetCreditorAgentBIC(EBIC());
      });
  const Strings findings = Check(document);
  // Both elements are read below, so the test has to stop here if the size differs.
  ASSERT_EQ(findings.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // pins level and context and leaves the wording of the document's rule open.
  EXPECT_EQ(findings[0].rfind("Error|DUPONT SARL|", 0), 0u) << findings[0];
  EXPECT_EQ(findings[1], Line(kWarning, kCreditorBicMissing, kTransfer));
}

TEST(CreditTransferSerializerSEPARules, PrivateIdentificationWithEmptyCity) {
  // The document's rules report the missing city; the character check does
  // not.
  const ECreditTransferData document =
      WorkedExample([](ECtBlock&, ECtTransfer& t) {
        const auto person = PrivateId("", "", "FR", "ID-1", "");
        t.Creditor().EPaymentData::CIdentifiedParty::SetIdentification(&person);
      });
  // The serializer's own findings have "Export SEPA" in their context and those of the document's
  // rules do not. A line containing it would mean that the character check had reported the empty
  // province, city or issuer.
  for (const std::string& line : Check(document))
    EXPECT_EQ(line.find("Export SEPA"), std::string::npos) << line;
}

// The three flags are the verdicts expected from CanExport at the low, normal and strict levels.
struct LevelCase {
  const char* name;
  std::function<void(ECtBlock&, ECtTransfer&)> edit;
  bool low;
  bool normal;
  bool strict;
};

// Each level lets less through than the one before: low stops at critical errors, normal at errors
// as well, and strict at warnings too. Each case holds findings of one severity, so its row shows
// where that severity begins to block.
TEST(CreditTransferSerializerSEPARules, LevelDecidesWhatBlocks) {
  const std::vector<LevelCase> cases = {
      {"Clean", [](ECtBlock&, ECtTransfer&) {}, true, true, true},
      {"WarningOnly",
       [](ECtBlock& b, ECtTransfer&) { b.SetDebtorAgentBIC(EBIC()); }, true,
       true, false},
      {"Error",
       [](ECtBlock& b, ECtTransfer&) {
         b.SetDebtorAgentBIC(EBIC(Chaine("AGRI")));
       },
       true, false, false},
      {"CriticalErrorOfTheDocument",
       [](ECtBlock&, ECtTransfer& t) {
         // The account number is cut to 13 characters, while a French IBAN has 27. This finding
         // blocks even the low level, unlike the malformed BIC above.
         t.SetCreditorAccountIdentification(EIBAN(Chaine("FR76300060000")));
       },
       false, false, false},
  };
  const ECreditTransferSerializerSEPA serializer;
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ECreditTransferData document = WorkedExample(c.edit);
    // The same collection serves the three calls, so the verdict must depend on the findings of
    // the current call and not on what an earlier one left.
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

TEST(CreditTransferSerializerSEPARules, ThroughTheBaseOfEitherKind) {
  const ECreditTransferData document = WorkedExample(
      [](ECtBlock& b, ECtTransfer&) { b.SetDebtorAgentBIC(EBIC()); });
  const ECreditTransferSerializerSEPA serializer;
  // The call through EPaymentSerializer must reach the credit transfer rules and give the same
  // finding as a direct call.
  const EPaymentSerializer& base = serializer;
  EMessages findings;
  EXPECT_FALSE(base.CanExport(document, findings, EMessages::QualityStrict));
  EXPECT_EQ(FindingLines(findings),
            (Strings{Line(kWarning, kDebtorBicMissing, kRoot)}));
}

TEST(CreditTransferSerializerSEPARules, EachCallStartsFromAnEmptyCollection) {
  const ECreditTransferSerializerSEPA serializer;
  EMessages findings;
  static_cast<void>(
      serializer.CanExport(WorkedExample([](ECtBlock& b, ECtTransfer&) {
                             b.SetPaymentInformationIdentification("");
                           }),
                           findings, EMessages::QualityStrict));
  // Makes sure that the first call did leave a finding behind. Without that, the second call would
  // have nothing to clear and the test would prove nothing.
  ASSERT_EQ(findings.Size(), 1u);
  EXPECT_FALSE(
      serializer.CanExport(WorkedExample([](ECtBlock& b, ECtTransfer&) {
                             b.SetDebtorAgentBIC(EBIC());
                           }),
                           findings, EMessages::QualityStrict));
  // If the second call appended to the collection, the error about the empty reference would still
  // stand in front of this warning.
  EXPECT_EQ(FindingLines(findings),
            (Strings{Line(kWarning, kDebtorBicMissing, kRoot)}));
}

}  // namespace
