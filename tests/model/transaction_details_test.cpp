/*
 * Checks how the nodes below a payment block validate, copy and clone themselves. Each validation
 * test fills a node, runs it through Validate under a context path, and compares the resulting
 * lines with those built by Finding, so level, wording, path and order all count. The nodes that
 * hold entries are also copied and their source changed afterwards, to show that the copy kept its
 * own content. Accented letters in the expected messages are single bytes written as hex escapes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/fake_kinds.h"
#include "orvsepa/model/payment_data.h"
#include "support/findings.h"

namespace {

using ::orvsepa::test::Finding;
using ::orvsepa::test::FindingLines;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using CBlock = EPaymentData::CPaymentInformation;
using CTransaction = CBlock::CTransactionInformation;
using CRemittanceInformation = CTransaction::CRemittanceInformation;
using CUnstructuredInformation =
    CRemittanceInformation::CUnstructuredInformation;
using CStructuredInformation = CRemittanceInformation::CStructuredInformation;
using CRegulatoryReporting = CTransaction::CRegulatoryReporting;

constexpr auto kError = EBankingDataValidationMessage::LevelError;
constexpr auto kCritical = EBankingDataValidationMessage::LevelCriticalError;
constexpr char kValidIban[] = "FR7630006000011234567890189";

// One byte per character, so Text(35) and Text(36) fall exactly on either side of a limit of 35.
Chaine Text(size_t length) { return Chaine(std::string(length, 'x')); }

// Goes through the IBankingData interface, so one helper serves every node type here. The context
// becomes the path of the findings; when it is left out, the expected path is the empty string.
std::vector<std::string> Validate(const IBankingData& node,
                                  const Chaine& context = Chaine()) {
  EBankingDataValidationMessageCollection findings;
  node.GetValidationMessages(findings, context);
  return FindingLines(findings);
}

TEST(CAccount, OnlyAnInvalidIbanIsReportedAsCritical) {
  // A new account has no IBAN, and that is reported with the same critical message as a wrong one.
  CBlock::CAccount account;
  EXPECT_THAT(
      Validate(account, "Compte"),
      ElementsAre(Finding(kCritical, "L'IBAN n'est pas valide", "Compte")));
  // Only the last digit differs from kValidIban (188 against 189), which is enough to make the
  // modulo 97 check fail.
  account.SetIdentification(EIBAN(Chaine("FR7630006000011234567890188")));
  EXPECT_THAT(Validate(account),
              ElementsAre(Finding(kCritical, "L'IBAN n'est pas valide", "")));
  account.SetIdentification(EIBAN(Chaine(kValidIban)));
  EXPECT_THAT(Validate(account), IsEmpty());
  const CBlock::CAccount copy(account);
  EXPECT_EQ(copy.Identification().GetIBAN_EDI(), kValidIban);
}

// The IBAN's digits pass but the Belgian account number's do not: the bank
// would refuse it, the file can still be written.
TEST(CAccount, WrongNationalCheckDigitsAreAWarning) {
  constexpr auto kWarning = EBankingDataValidationMessage::LevelWarning;
  CBlock::CAccount account;
  // The last two digits of a Belgian account number are its first ten modulo 97: 5390075470 gives
  // 34, so 35 is wrong. The IBAN digits 41 were computed over that wrong number and pass, which
  // leaves the national key as the only finding.
  account.SetIdentification(EIBAN(Chaine("BE41539007547035")));
  EXPECT_THAT(Validate(account, "Compte"),
              ElementsAre(Finding(kWarning,
                                  "La cl\xE9 nationale de l'IBAN n'est pas "
                                  "valide",
                                  "Compte")));
  account.SetIdentification(EIBAN(Chaine("BE68539007547034")));
  EXPECT_THAT(Validate(account), IsEmpty());
}

// No file carries a bank's name or other identification, and the formats
// judge the BIC: the agent itself refuses nothing.
TEST(CFinancialAgent, JudgesNeitherItsIdentificationNorTheBic) {
  // "XX" is far too short for a BIC and the name set below has 200 characters, yet neither gives a
  // finding at this level.
  CBlock::CFinancialAgent agent;
  agent.FinancialInstitutionIdentification().SetBIC(EBIC("XX"));
  EXPECT_THAT(Validate(agent, "Banque"), IsEmpty());

  EPaymentData::CIdentification::COtherIdentification other;
  agent.FinancialInstitutionIdentification().SetOther(&other);
  agent.FinancialInstitutionIdentification().SetName(
      Chaine(std::string(200, 'N')));
  EXPECT_THAT(Validate(agent, "Banque"), IsEmpty());

  const CBlock::CFinancialAgent copy(agent);
  // Clearing the source after the copy shows that the copy does not look up its other
  // identification through the source.
  agent.FinancialInstitutionIdentification().SetOther(nullptr);
  EXPECT_NE(copy.FinancialInstitutionIdentification().Other(), nullptr);
  EXPECT_EQ(copy.FinancialInstitutionIdentification().BIC().GetBIC(), "XX");
}

TEST(CPaymentTypeInformation, ServiceLevelMustBeSepa) {
  using Pti = CBlock::CPaymentTypeInformation;
  // Each level other than SEPA must give the same single error, including the one that stands for
  // no level at all.
  const Pti::ServiceLevelCode others[] = {
      Pti::ServiceLevelNone, Pti::ServiceLevelPRPT, Pti::ServiceLevelSDVA};
  for (Pti::ServiceLevelCode level : others) {
    SCOPED_TRACE(level);
    orvsepa::test::FakePaymentTypeInformation information;
    information.SetServiceLevel(level);
    EXPECT_THAT(Validate(information, "Type transaction"),
                ElementsAre(Finding(kError, "Le service doit \xEAtre SEPA",
                                    "Type transaction")));
  }
  // No level is set here: SEPA is the default, so an untouched node validates without findings.
  orvsepa::test::FakePaymentTypeInformation information;
  EXPECT_EQ(information.ServiceLevel(), Pti::ServiceLevelSEPA);
  EXPECT_THAT(Validate(information), IsEmpty());
}

TEST(CPaymentTypeInformation, CategoryPurposeLimitIsFourCharacters) {
  orvsepa::test::FakePaymentTypeInformation information;
  information.SetCategoryPurpose("SUPP");
  EXPECT_THAT(Validate(information), IsEmpty());
  information.SetCategoryPurpose("SUPPL");
  EXPECT_THAT(
      Validate(information),
      ElementsAre(Finding(
          kError, "Le code categorie fait plus de 4 caract\xE8res", "")));
}

TEST(CPaymentIdentification, Rules) {
  // The literals are cut after \xE9 because a hex escape takes every hex digit that follows: in
  // "\xE9f" the letter f would be read as part of the escape. Joining the pieces would break the
  // message.
  const char kEmpty[] =
      "La r\xE9"
      "f\xE9rence bout-en-bout est vide";
  const char kEndToEndTooLong[] =
      "La r\xE9"
      "f\xE9rence bout-en-bout fait plus de 35 caract\xE8res";
  const char kInstructionTooLong[] =
      "La r\xE9"
      "f\xE9rence de l'op\xE9ration fait plus de 35 caract\xE8res";
  struct Case {
    size_t instruction;
    size_t end_to_end;
    std::vector<std::string> expected;
  };
  // The two identifications are not symmetrical: an empty instruction is accepted, an empty
  // end-to-end reference is an error. The last row breaks both rules and fixes the order of the
  // findings, the instruction first.
  const Case cases[] = {
      {0, 0, {Finding(kError, kEmpty, "T")}},
      {35, 35, {}},
      {36, 1, {Finding(kError, kInstructionTooLong, "T")}},
      {0, 36, {Finding(kError, kEndToEndTooLong, "T")}},
      {36,
       0,
       {Finding(kError, kInstructionTooLong, "T"),
        Finding(kError, kEmpty, "T")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.instruction << "/" << c.end_to_end);
    CTransaction::CPaymentIdentification identification;
    identification.SetInstructionIdentification(Text(c.instruction));
    identification.SetEndToEndIdentification(Text(c.end_to_end));
    EXPECT_EQ(Validate(identification, "T"), c.expected);
  }
}

// The bounds are compared in cents; an amount with a part of a cent is refused
// on its own, since files carry cents and the sums must add up.
TEST(CInstructedAmount, BoundsAreComparedInCentsAndSubCentsRefused) {
  const char kTooSmall[] = "Le montant est inf\xE9rieur \xE0 0.01";
  const char kTooLarge[] = "Le montant est sup\xE9rieur \xE0 999999999.99";
  const char kSubCent[] =
      "Le montant a plus de 2 d\xE9"
      "cimales";
  struct Case {
    const char* name;
    ECurrency value;
    std::vector<const char*> expected;
  };
  // Raw values count ten-thousandths, so 100 is one cent. The bounds see the amount rounded to
  // cents: 50 (0.005) rounds up to 0.01 and passes the minimum, 49 rounds to 0.00 and fails it. In
  // the same way 999999999.994 rounds to the maximum while 999999999.995 rounds to 1000000000.00,
  // above it. The sub-cent check looks at the unrounded value, so 0.0049 gets both findings, the
  // bound first. INT64_MAX ends in 07 and INT64_MIN in 08, hence their sub-cent findings.
  const Case cases[] = {
      {"0.01", ECurrency::FromRaw(100), {}},
      {"0.005", ECurrency::FromRaw(50), {kSubCent}},
      {"0.0049", ECurrency::FromRaw(49), {kTooSmall, kSubCent}},
      {"12.3401", ECurrency::FromRaw(123401), {kSubCent}},
      {"0.00", ECurrency(), {kTooSmall}},
      {"-5.00", ECurrency(-5), {kTooSmall}},
      {"30000000.00", ECurrency(30000000), {}},
      {"999999999.99", ECurrency::FromRaw(9999999999900LL), {}},
      {"999999999.994", ECurrency::FromRaw(9999999999940LL), {kSubCent}},
      {"999999999.995",
       ECurrency::FromRaw(9999999999950LL),
       {kTooLarge, kSubCent}},
      {"1000000000.00", ECurrency(1000000000), {kTooLarge}},
      // Far beyond what a product by 100 can hold in amount arithmetic.
      {"10^13", ECurrency(10000000000000LL), {kTooLarge}},
      {"largest", ECurrency::FromRaw(INT64_MAX), {kTooLarge, kSubCent}},
      {"most negative", ECurrency::FromRaw(INT64_MIN), {kTooSmall, kSubCent}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTransaction::CInstructedAmount amount;
    amount.SetValue(c.value);
    // The table holds bare descriptions; the level and the path are the same for every row and are
    // added here.
    std::vector<std::string> expected;
    for (const char* description : c.expected)
      expected.push_back(Finding(kError, description, "Valeur"));
    EXPECT_EQ(Validate(amount, "Valeur"), expected);
  }
}

TEST(CInstructedAmount, CurrencyMustBeExactlyEuro) {
  CTransaction::CInstructedAmount amount;
  EXPECT_EQ(amount.CurrencyCode(), "EUR");
  EXPECT_EQ(amount.Value(), ECurrency());
  // A valid amount is set first, so that the lower-case code is the only thing left to report.
  amount.SetValue(ECurrency(10));
  amount.SetCurrencyCode("eur");
  EXPECT_THAT(
      Validate(amount),
      ElementsAre(Finding(kError, "La devise doit \xEAtre l'Euro", "")));
  // With both the currency and the amount wrong, the two findings must come out with the currency
  // first.
  amount.SetCurrencyCode("USD");
  amount.SetValue(ECurrency());
  EXPECT_THAT(
      Validate(amount),
      ElementsAre(
          Finding(kError, "La devise doit \xEAtre l'Euro", ""),
          Finding(kError, "Le montant est inf\xE9rieur \xE0 0.01", "")));
}

TEST(CInstructedAmount, CloneAndControlSum) {
  CTransaction::CInstructedAmount amount;
  amount.SetValue(ECurrency(12.5));
  amount.SetCurrencyCode("CHF");
  // Clone hands over a raw pointer that the caller must delete, hence the unique_ptr. The clone is
  // held through the base class CAmountValue, whose ControlSum must still return the cloned
  // amount, 12.5, after the source has changed to 1.
  std::unique_ptr<CTransaction::CAmountValue> clone(amount.Clone());
  amount.SetValue(ECurrency(1));
  EXPECT_EQ(clone->ControlSum(), ECurrency(12.5));
  // The cast succeeds only if Clone kept the concrete type, which is also what gives access to the
  // currency code.
  const auto* copy =
      dynamic_cast<const CTransaction::CInstructedAmount*>(clone.get());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->CurrencyCode(), "CHF");
}

TEST(CPurpose, EmptyVersusTooLong) {
  // A null expected text means that the code must give no finding. An empty code and one of five
  // characters are told apart by their messages.
  struct Case {
    const char* code;
    const char* expected;
  };
  const Case cases[] = {{"", "Le code n'est pas renseign\xE9"},
                        {"CASH", nullptr},
                        {"CASHX", "Le code fait plus de 4 caract\xE8res"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const CTransaction::CPurpose purpose(c.code);
    if (c.expected) {
      EXPECT_THAT(Validate(purpose),
                  ElementsAre(Finding(kError, c.expected, "")));
    } else {
      EXPECT_THAT(Validate(purpose), IsEmpty());
    }
  }
}

// The path numbers details from 1 whereas Details() counts from 0: the second and third entries,
// at indexes 1 and 2, report as Detail[2] and Detail[3]. The valid first entry gives no line but
// still counts in the numbering.
TEST(CRegulatoryReporting, DetailsReportUnderIndexedSegments) {
  CRegulatoryReporting reporting;
  EXPECT_FALSE(reporting.HasDetails());
  EXPECT_THAT(Validate(reporting, "BdP"), IsEmpty());

  // Ten characters, the longest code accepted; the code added last has eleven.
  reporting.AddDetailCode("0123456789");
  reporting.AddDetailCode("");
  reporting.Add(CRegulatoryReporting::CDetails("01234567890"));
  EXPECT_EQ(reporting.DetailsCount(), 3u);
  EXPECT_EQ(reporting.Details(0).Code(), "0123456789");
  EXPECT_THAT(
      Validate(reporting, "BdP"),
      ElementsAre(Finding(kError, "Le code est vide", "BdP\\Detail[2]"),
                  Finding(kError, "Le code fait plus de 10 caract\xE8res",
                          "BdP\\Detail[3]")));

  const CRegulatoryReporting copy(reporting);
  // Added to the source only: the copy must stay at three details.
  reporting.AddDetailCode("X");
  EXPECT_EQ(copy.DetailsCount(), 3u);
}

// A remittance information must hold exactly one entry. The count is judged on the node's own path
// and before the entries, whose findings come under Information[n], numbered from 1.
TEST(CRemittanceInformation, CountRules) {
  const char kLength[] = "Le motif de paiement fait plus de 140 caract\xE8res";
  CRemittanceInformation empty;
  EXPECT_THAT(
      Validate(empty, "T"),
      ElementsAre(Finding(kError, "La liste des informations est vide", "T")));

  CRemittanceInformation one;
  one.AddUnstructuredData(Text(140));
  EXPECT_THAT(Validate(one, "T"), IsEmpty());
  // The second entry breaks two rules at once: it is one too many, and at 141 characters it is one
  // over the length limit.
  one.AddUnstructuredData(Text(141));
  EXPECT_THAT(
      Validate(one, "T"),
      ElementsAre(
          Finding(kError,
                  "Une seule occurrence des informations est autoris\xE9"
                  "e",
                  "T"),
          Finding(kError, kLength, "T\\Information[2]")));

  // A single entry that is too long gives only the length finding, since the count is right.
  CRemittanceInformation long_one;
  long_one.AddUnstructuredData(Text(141));
  EXPECT_THAT(Validate(long_one, "T"),
              ElementsAre(Finding(kError, kLength, "T\\Information[1]")));
}

TEST(CRemittanceInformation, AddStoresClonesAndIgnoresNull) {
  CRemittanceInformation information;
  // A null entry is ignored: it neither fails nor leaves an empty slot in the count.
  information.Add(nullptr);
  EXPECT_FALSE(information.HasInformation());
  EXPECT_EQ(information.InformationCount(), 0u);
  {
    // The entry is changed after Add and destroyed at the end of this block. What is read later
    // can therefore only come from a clone made by Add.
    CUnstructuredInformation text("Facture 12");
    information.Add(&text);
    text.SetData("changed");
  }
  const CRemittanceInformation copy(information);
  information.AddUnstructuredData("second");
  // An ASSERT rather than an EXPECT, because the entry at index 0 is read just below.
  ASSERT_EQ(copy.InformationCount(), 1u);
  const auto* held =
      dynamic_cast<const CUnstructuredInformation*>(copy.Information(0));
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->Data(), "Facture 12");
  // Different addresses show that copying the container clones its entries instead of sharing
  // them.
  EXPECT_NE(copy.Information(0), information.Information(0));
}

// The entries of a remittance information as text: the data of an
// unstructured entry, "S:" and the reference of a structured one.
std::string Entries(const CRemittanceInformation& remittance) {
  std::string entries;
  for (unsigned int i = 0; i < remittance.InformationCount(); ++i) {
    const auto* information = remittance.Information(i);
    // Entries come back through their common base class, so the concrete kind is found by casting.
    // An entry of neither kind would add nothing to the text.
    if (const auto* text =
            dynamic_cast<const CUnstructuredInformation*>(information)) {
      entries += text->Data().ToUtf8() + ";";
    } else if (const auto* reference =
                   dynamic_cast<const CStructuredInformation*>(information)) {
      entries += "S:" + reference->Reference().ToUtf8() + ";";
    }
  }
  return entries;
}

TEST(CRemittanceInformation, EntriesKeepTheirOrderWhateverTheirKinds) {
  const CStructuredInformation reference("SCOR", "RF18539007547034");
  CRemittanceInformation remittance;
  remittance.AddUnstructuredData("Facture 1");
  // Copied while the list holds one text only; the entries added to the source afterwards, of both
  // kinds, must not show up in this copy.
  const CRemittanceInformation one_text(remittance);
  remittance.Add(&reference);
  remittance.AddUnstructuredData("Facture 2");
  EXPECT_EQ(Entries(remittance), "Facture 1;S:RF18539007547034;Facture 2;");
  EXPECT_EQ(Entries(one_text), "Facture 1;");

  // An entry given back to the information that holds it.
  CRemittanceInformation again;
  const CUnstructuredInformation text("Avoir");
  again.Add(&text);
  // The argument points to an entry owned by the very list that Add extends. It has to be cloned
  // before any change to the storage could make the pointer invalid.
  again.Add(again.Information(0));
  EXPECT_EQ(Entries(again), "Avoir;Avoir;");

  // The reverse order, structured entry first, must also survive a copy, and the text that comes
  // second must be a clone of its own.
  CRemittanceInformation structured_first;
  structured_first.Add(&reference);
  structured_first.AddUnstructuredData("Facture 3");
  const CRemittanceInformation copy(structured_first);
  EXPECT_EQ(Entries(copy), "S:RF18539007547034;Facture 3;");
  EXPECT_NE(copy.Information(1), structured_first.Information(1));
}

TEST(CStructuredInformation, FormRules) {
  const char kMissing[] =
      "La r\xE9"
      "f\xE9rence structur\xE9"
      "e n'est pas renseign\xE9"
      "e";
  const char kTooLong[] =
      "La r\xE9"
      "f\xE9rence structur\xE9"
      "e fait plus de 35 caract\xE8res";
  const char kCodeInvalid[] =
      "Le code type de la r\xE9"
      "f\xE9rence n'est pas valide";
  const char kTypeTooLong[] =
      "Le type de la r\xE9"
      "f\xE9rence fait plus de 35 caract\xE8res";
  const char kBoth[] =
      "Le type de la r\xE9"
      "f\xE9rence est donn\xE9 deux fois, en code et en texte";
  const char kNoType[] =
      "L'\xE9metteur de la r\xE9"
      "f\xE9rence est donn\xE9 sans son type";
  const char kIssuerTooLong[] =
      "L'\xE9metteur de la r\xE9"
      "f\xE9rence fait plus de 35 caract\xE8res";
  // Each failing row breaks a single rule and expects a single finding. Lengths are tried at 35
  // and 36 characters. Type and issuer are optional ("ReferenceAlone" passes), but an issuer needs
  // a type, and the type may be a code or a text, not both. Codes are case-sensitive: "scor" is
  // refused.
  const struct {
    const char* name;
    const char* code;
    Chaine proprietary;
    Chaine issuer;
    Chaine reference;
    std::vector<std::string> findings;
  } cases[] = {
      {"ScorWithIssuer", "SCOR", "", "ISO", "RF18539007547034", {}},
      {"EveryIsoCode", "PUOR", "", "", Text(35), {}},
      {"ProprietaryOfThirtyFive", "", Text(35), Text(35), "F-12", {}},
      {"ReferenceAlone", "", "", "", "F-12", {}},
      {"NoReference", "SCOR", "", "", "", {kMissing}},
      {"ReferenceTooLong", "SCOR", "", "", Text(36), {kTooLong}},
      {"CodeNotIso", "scor", "", "", "F-12", {kCodeInvalid}},
      {"ProprietaryTooLong", "", Text(36), "", "F-12", {kTypeTooLong}},
      {"CodeAndProprietary", "SCOR", "PRIVE", "", "F-12", {kBoth}},
      {"IssuerWithoutType", "", "", "ISO", "F-12", {kNoType}},
      {"IssuerTooLong", "SCOR", "", Text(36), "F-12", {kIssuerTooLong}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CStructuredInformation information(c.code, c.reference);
    // The setters run for every row, even with an empty string, so an empty value must count as
    // not given; otherwise the rows that have only a code would report a type given twice.
    information.SetProprietaryType(c.proprietary);
    information.SetIssuer(c.issuer);
    std::vector<std::string> expected;
    for (const std::string& text : c.findings)
      expected.push_back(Finding(kError, text.c_str(), "T"));
    EXPECT_EQ(Validate(information, "T"), expected);
  }
}

TEST(CStructuredInformation, StoredAndClonedAsCopies) {
  CRemittanceInformation remittance;
  {
    CStructuredInformation reference("SCOR", "RF18539007547034");
    reference.SetIssuer("ISO");
    remittance.Add(&reference);
    // Changed after Add, so the stored entry must still carry the first reference. The issuer, set
    // before Add, must be kept as well.
    reference.SetReference("changed");
  }
  const CRemittanceInformation copy(remittance);
  const auto* held =
      dynamic_cast<const CStructuredInformation*>(copy.Information(0));
  ASSERT_NE(held, nullptr);
  // The copy of the container holds its own object, with every field carried over: code, issuer,
  // reference and the proprietary type that was never set.
  EXPECT_NE(held, remittance.Information(0));
  EXPECT_EQ(held->TypeCode(), "SCOR");
  EXPECT_EQ(held->Issuer(), "ISO");
  EXPECT_EQ(held->Reference(), "RF18539007547034");
  EXPECT_EQ(held->ProprietaryType(), "");
  EXPECT_THAT(Validate(copy, "T"), IsEmpty());
}

}  // namespace
