/*
 * Exercises the direct debit model by building blocks of debits, validating them and comparing the
 * findings with expected level, text and context path, in order. ValidBlock and ValidDebit supply
 * data that bring no finding of their own when given ordinary names and amounts, so a test changes
 * one thing and can tie the result to it. RealisticDocument combines them with AmendedMandate into
 * one large document, shared by the tests of finding order, typed accessors and deep copies; a
 * change to it must be carried into those expectations. The remaining tests cover the header,
 * block naming, defaults, setters that create or replace nested parts, and length limits.
 */
#include "orvsepa/model/direct_debit/direct_debit_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/model_test_support.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "support/findings.h"

namespace {

using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using orvsepa::test::HasNoFinding;
using orvsepa::test::IsFinding;
using orvsepa::test::Repeat;
using orvsepa::test::Validate;

using Block = EDirectDebitData::CPaymentInformation;
using TypeInformation = Block::CPaymentTypeInformation;
using Debit = Block::CDirectDebitTransactionInformation;
using DirectDebit = Debit::CDirectDebitTransaction;
using Mandate = DirectDebit::CMandateRelatedInformation;
using Amendment = Mandate::CAmendmentInformationDetails;
using Message = EBankingDataValidationMessage;

// In the expectations below, the critical level goes with an invalid IBAN and the plain error
// level with the other findings.
constexpr Message::LevelCode kCritical = Message::LevelCriticalError;
constexpr Message::LevelCode kError = Message::LevelError;

const EIBAN kCreditorIban(Chaine("FR7630006000011234567890189"));
const EIBAN kDebtorIban(Chaine("FR1420041010050500013M02606"));
// Same as kDebtorIban except for the check digits, 15 instead of 14. Country, length and account
// part stay well formed, so only the checksum can tell the two apart.
const EIBAN kBadIban(Chaine("FR1520041010050500013M02606"));
const EBIC kCreditorBic(Chaine("BNPAFRPP"));
const EBIC kDebtorBic(Chaine("PSSTFRPPLIL"));

// A debit without fault: named debtor, valid account, reference, amount and
// mandate.
Debit ValidDebit(const char* debtor, double amount) {
  // The name also goes into both references. "MANDAT-" takes 7 characters, so a name of more than
  // 28 would push the mandate reference over its limit of 35 and add a finding the caller did not
  // ask for.
  Debit debit;
  debit.SetEndToEndIdentification(Chaine("PRLV-") + debtor);
  debit.SetDebtorName(debtor);
  debit.SetDebtorAccount(kDebtorIban, kDebtorBic, "La Banque Postale");
  debit.SetInstructedAmount(ECurrency(amount), "EUR");
  debit.SetMandate(Chaine("MANDAT-") + debtor, BDate(12, 3, 2021));
  return debit;
}

// A block without fault and without transaction.
Block ValidBlock(const char* creditor) {
  // Payment method and account currency are left at their defaults, DD and EUR, which pass
  // validation. The account has to be set, because a new block without one reports an invalid
  // IBAN.
  Block block;
  block.SetPaymentInformationIdentification("PRLV-2024-06");
  block.SetCreditorName(creditor);
  block.SetCreditorAccount(kCreditorIban, kCreditorBic, "BNP Paribas");
  block.SetICS("FR12ZZZ123456");
  // This also creates the block's type information. A caller that wants a block without it has to
  // clear it again with SetPaymentTypeInformation(nullptr).
  block.SetLocalInstrument(TypeInformation::LocalInstrumentCORE);
  return block;
}

// A mandate amended from an older one, with a fault in each of its original
// parts.
Mandate AmendedMandate() {
  // The parts are locals passed by address, and the mandate outlives them, so this builder relies
  // on the setters keeping copies. Two of the parts show up in the expected findings: the
  // 36-character reference, one over the limit, and the account with the bad IBAN. The original
  // creditor and the original agent, which has both a BIC and another identification, bring none.
  Block::CCreditorSchemeIdentification original_creditor;
  original_creditor.SetICS("FR98ZZZ654321");
  Block::CDebtorAccount original_account;
  original_account.SetIdentification(kBadIban);
  EPaymentData::CPaymentInformation::CFinancialAgent original_agent;
  EPaymentData::CIdentification::COtherIdentification bank_code;
  bank_code.SetIdentification("30004");
  original_agent.FinancialInstitutionIdentification().SetBIC(kCreditorBic);
  original_agent.FinancialInstitutionIdentification().SetOther(&bank_code);

  Amendment details;
  details.SetOriginalMandateIdentification(Repeat('A', 36));
  details.SetOriginalCreditorSchemeIdentification(&original_creditor);
  details.SetOriginalDebtorAccount(&original_account);
  details.SetOriginalDebtorAgent(&original_agent);

  Mandate mandate;
  mandate.SetMandateIdentification("MANDAT-0042");
  mandate.SetDateOfSignature(BDate(12, 3, 2021));
  mandate.SetAmendmentIndicator(true);
  mandate.SetAmendmentInformationDetails(&details);
  return mandate;
}

// Two blocks, four debits, ultimate parties, identifications, an amended
// mandate, and one fault of each kind the direct debit model reports.
EDirectDebitData RealisticDocument() {
  // The name given here makes the constructor fill in the message identification and creation
  // time. A default-constructed document would add two header findings to the expected list.
  EDirectDebitData document("ACME");
  document.InitiatingParty().SetName("ACME Services");

  Block subscriptions = ValidBlock("ACME Services");
  // This replaces the whole type information made by ValidBlock, so the local instrument has to be
  // set again; otherwise the block would also report it as missing.
  TypeInformation recurrent;
  recurrent.SetLocalInstrument(TypeInformation::LocalInstrumentCORE);
  recurrent.SetSequenceType(TypeInformation::SequenceTypeRCUR);
  subscriptions.SetPaymentTypeInformation(&recurrent);
  // Four characters, one over the limit for the account currency code.
  subscriptions.SetCreditorAccountCurrency("EURO");
  Block::CUltimateCreditor south;
  south.SetName("ACME Services Sud");
  south.SetSiret("44306184100062");
  subscriptions.SetUltimateCreditor(&south);

  Debit martin = ValidDebit("Martin Jeanne", 49.9);
  DirectDebit amended;
  // The amended mandate takes the place of the one set by ValidDebit, so this debit's mandate
  // reference reads "MANDAT-0042" and no longer "MANDAT-Martin Jeanne".
  const Mandate mandate = AmendedMandate();
  amended.SetMandateRelatedInformation(&mandate);
  martin.SetDirectDebitTransaction(&amended);
  EPaymentData::CPaymentInformation::CUltimateDebtor payer;
  payer.SetName(Repeat('P', 71));
  martin.SetUltimateDebtor(&payer);
  martin.SetUnstructuredRemittanceInformation("Abonnement juin 2024");
  // Debits and blocks are completed before they are added. The returned document outlives these
  // locals, so it cannot depend on them afterwards.
  subscriptions.Add(martin);

  // With no debtor name, the context falls back to the position in the block, counted from 1:
  // "Transaction[2]". The amount 0 is below the minimum of 0.01, and the 36-character mandate
  // reference is one over its limit.
  Debit unnamed = ValidDebit("", 0);
  unnamed.SetEndToEndIdentification("PRLV-0002");
  unnamed.SetMandate(Repeat('M', 36), BDate(1, 2, 2022));
  unnamed.SetDebtorAccountIdentification(kBadIban);
  subscriptions.Add(unnamed);

  Debit bernard = ValidDebit("Bernard", 25);
  // The amount's currency is compared with regard to case, so "eur" is reported as not being the
  // Euro.
  bernard.SetInstructedAmount(ECurrency(25), "eur");
  Block::CUltimateCreditor long_name;
  long_name.SetName(Repeat('U', 71));
  bernard.SetUltimateCreditor(&long_name);
  // An identification with nothing filled in is accepted: no finding for it appears in the
  // expected list.
  const EPaymentData::CPrivateIdentification person;
  bernard.Debtor().SetIdentification(&person);
  subscriptions.Add(bernard);
  document.Add(subscriptions);

  Block energy = ValidBlock("ACME Energie");
  // Clearing first matters. SetServiceLevel keeps an existing local instrument, so without this
  // line CORE would survive and the missing-code finding would not appear. After it,
  // SetServiceLevel creates a type information that has no local instrument.
  energy.SetPaymentTypeInformation(nullptr);
  energy.SetServiceLevel(TypeInformation::ServiceLevelSEPA);
  energy.SetPaymentMethod("dd");
  energy.SetCreditorAccountCurrency("");
  // A scheme without any identification brings no finding. CopiesAreDeep uses it to check that a
  // null identification is still null in the copy.
  const Block::CCreditorSchemeIdentification without_ics;
  energy.SetCreditorSchemeIdentification(&without_ics);
  // 1000000000 is just above the accepted maximum of 999999999.99.
  energy.Add(ValidDebit("Petit Paul", 1000000000));
  document.Add(energy);
  return document;
}

// The order follows the structure, not the order of the setter calls. A block gives its type
// information first, then its debits, then its own payment method and creditor account. Within a
// debit, the ultimate parties and the mandate come before the amount; in the second debit the
// account comes between mandate and amount.
TEST(EDirectDebitData, RealisticDocumentReportsEveryFindingInOrder) {
  const EDirectDebitData document = RealisticDocument();
  EBankingDataValidationMessageCollection messages;
  document.GetValidationMessages(messages);

  // Context paths join the creditor, the debtor and the part with a backslash, written twice in
  // source. Accented letters are single-byte escapes, and a literal is split after one when the
  // next letter is a hex digit: in "cr\xE9" "diteur" the d would otherwise be read as part of the
  // escape. Keep those splits when editing the texts.
  const std::string amendment =
      "ACME Services\\Martin Jeanne\\Mandat\\Mandat\\Modifications";
  const std::string second = "ACME Services\\Transaction[2]";
  EXPECT_EQ(
      FindingLines(messages),
      (std::vector<std::string>{
          Finding(kError, "Le nom fait plus de 70 caract\xE8res",
                  "ACME Services\\Martin Jeanne\\Donneur d'ordre"),
          Finding(kError,
                  "La longueur de la r\xE9"
                  "f\xE9rence de l'ancien mandat fait plus de 35 "
                  "caract\xE8res",
                  Chaine(amendment)),
          Finding(kCritical, "L'IBAN n'est pas valide",
                  Chaine(amendment + "\\Ancien compte d\xE9"
                                     "biteur")),
          Finding(kError,
                  "L'identificateur du mandat fait plus de 35 caract\xE8res",
                  Chaine(second + "\\Mandat\\Mandat")),
          Finding(kCritical, "L'IBAN n'est pas valide",
                  Chaine(second + "\\Compte d\xE9"
                                  "biteur")),
          Finding(kError, "Le montant est inf\xE9rieur \xE0 0.01",
                  Chaine(second + "\\Montant")),
          Finding(kError, "Le nom fait plus de 70 caract\xE8res",
                  "ACME Services\\Bernard\\Destinataire"),
          Finding(kError, "La devise doit \xEAtre l'Euro",
                  "ACME Services\\Bernard\\Montant"),
          Finding(kError,
                  "Le code de la devise de tenue du compte cr\xE9"
                  "diteur fait plus de 3 "
                  "caract\xE8res",
                  "ACME Services\\Compte du cr\xE9"
                  "diteur"),
          Finding(kError, "Le code Local Instrument n'est pas renseign\xE9",
                  "ACME Energie\\Type transaction"),
          Finding(kError, "Le montant est sup\xE9rieur \xE0 999999999.99",
                  "ACME Energie\\Petit Paul\\Montant"),
          Finding(kError, "La m\xE9thode de paiement doit \xEAtre DD",
                  "ACME Energie"),
          Finding(kError,
                  "La devise du compte doit \xEAtre renseign\xE9"
                  "e",
                  "ACME Energie\\Compte du cr\xE9"
                  "diteur"),
      }));
  // Debits with findings still count. The total is 49.9 + 25 + 1000000000 = 1000000074.9, and the
  // unnamed debit adds 0. Summing ECurrency values keeps the comparison free of rounding in double
  // arithmetic.
  EXPECT_EQ(document.TransactionCount(), 4u);
  EXPECT_EQ(document.ControlSum(),
            ECurrency(49.9) + ECurrency(25) + ECurrency(1000000000));
}

TEST(EDirectDebitData, TypedAccessorsGiveTheBlocksAndDebitsAdded) {
  const EDirectDebitData document = RealisticDocument();
  // Indexes here start at 0 while context paths count from 1, so the debit reported as
  // "Transaction[2]" is Transaction(1).
  const Block& subscriptions = document.Payment(0);
  EXPECT_EQ(subscriptions.ICS().ToUtf8(), "FR12ZZZ123456");
  ASSERT_NE(subscriptions.PaymentTypeInformation(), nullptr);
  EXPECT_EQ(subscriptions.PaymentTypeInformation()->SequenceType(),
            TypeInformation::SequenceTypeRCUR);
  ASSERT_EQ(subscriptions.TransactionCount(), 3u);
  const Debit& martin = subscriptions.Transaction(0);
  EXPECT_EQ(martin.MandateIdentification().ToUtf8(), "MANDAT-0042");
  const Mandate* mandate =
      martin.DirectDebitTransaction()->MandateRelatedInformation();
  // Whether the indicator is present is separate from its value, so presence is asserted before
  // the value is read.
  ASSERT_TRUE(mandate->HasAmendmentIndicator());
  EXPECT_TRUE(mandate->AmendmentIndicator());
  EXPECT_EQ(mandate->AmendmentInformationDetails()
                ->OriginalCreditorSchemeIdentification()
                ->ICS()
                .ToUtf8(),
            "FR98ZZZ654321");
  EXPECT_EQ(document.Payment(1).Transaction(0).DebtorName().ToUtf8(),
            "Petit Paul");
}

TEST(EDirectDebitData, CopiesAreDeep) {
  // The original lives on the heap so that it can be destroyed before anything is read from the
  // copies. A copy that still shared a nested part with it would then be reading freed memory.
  auto original = std::make_unique<EDirectDebitData>(RealisticDocument());
  const EDirectDebitData copy(*original);
  // Clone hands over a raw pointer that the caller must delete, hence the unique_ptr. The debit's
  // clone is held through the general transaction type, so it is cast back to Debit below before
  // its direct debit parts can be read.
  const std::unique_ptr<const Block> block_clone(original->Payment(0).Clone());
  const std::unique_ptr<
      const EPaymentData::CPaymentInformation::CTransactionInformation>
      debit_clone(original->Payment(0).Transaction(0).Clone());
  original.reset();

  EXPECT_EQ(copy.Payment(0).UltimateCreditor()->Siret().ToUtf8(),
            "44306184100062");
  EXPECT_EQ(copy.Payment(1).CreditorSchemeIdentification()->Identification(),
            nullptr);
  EXPECT_EQ(block_clone->ICS().ToUtf8(), "FR12ZZZ123456");
  EXPECT_EQ(block_clone->CreditorAgentName().ToUtf8(), "BNP Paribas");
  EXPECT_EQ(block_clone->Transaction(2).UltimateCreditor()->Name(),
            Repeat('U', 71));
  const auto& debit = static_cast<const Debit&>(*debit_clone);
  const Amendment* details = debit.DirectDebitTransaction()
                                 ->MandateRelatedInformation()
                                 ->AmendmentInformationDetails();
  EXPECT_EQ(details->OriginalDebtorAccount()->Identification(), kBadIban);
  EXPECT_EQ(details->OriginalDebtorAgent()
                ->FinancialInstitutionIdentification()
                .Other()
                ->Identification()
                .ToUtf8(),
            "30004");
  EXPECT_EQ(debit.UltimateDebtor()->Name(), Repeat('P', 71));

  // The original is gone by now, so the copy is compared with a newly built document. Equal
  // finding lines show that the faulty data came across as well, in the same order.
  EBankingDataValidationMessageCollection from_copy;
  copy.GetValidationMessages(from_copy);
  EBankingDataValidationMessageCollection from_fresh;
  RealisticDocument().GetValidationMessages(from_fresh);
  EXPECT_EQ(FindingLines(from_copy), FindingLines(from_fresh));
}

TEST(EDirectDebitData, HeaderComesFromTheConstructor) {
  const EDirectDebitData empty;
  EXPECT_TRUE(empty.MessageIdentification().IsEmpty());
  EXPECT_FALSE(empty.CreationDateTime().IsSet());
  EXPECT_EQ(Validate(empty).Size(), 2u);

  const EDirectDebitData stamped("ACME");
  // Only the five-character prefix is compared; what follows the colon is left open by this test.
  EXPECT_EQ(stamped.MessageIdentification().Left(5).ToUtf8(), "ACME:");
  EXPECT_TRUE(stamped.CreationDateTime().IsSet());
  EXPECT_TRUE(HasNoFinding(Validate(stamped)));
}

// A block's context is its creditor's name, or "Paiement[n]" with n counted from 1 when that name
// is empty. Each block gets the method "TRF" so that it yields exactly one finding, whose context
// shows the name in use. An empty creditor name brings no finding itself, which is why two
// messages are expected in all three cases.
TEST(EDirectDebitData, BlocksAreNamedAfterTheirCreditorWhenThereAreTwo) {
  const struct {
    const char* first;
    const char* second;
    const char* first_context;
    const char* second_context;
  } cases[] = {
      {"", "", "Paiement[1]", "Paiement[2]"},
      {"ACME Services", "", "ACME Services", "Paiement[2]"},
      {"ACME Services", "ACME Energie", "ACME Services", "ACME Energie"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "/" + c.second);
    EDirectDebitData document("ACME");
    for (const char* creditor : {c.first, c.second}) {
      Block block = ValidBlock(creditor);
      block.SetPaymentMethod("TRF");
      document.Add(block);
    }
    EBankingDataValidationMessageCollection messages;
    document.GetValidationMessages(messages);
    ASSERT_EQ(messages.Size(), 2u);
    EXPECT_TRUE(IsFinding(messages[0], kError,
                          "La m\xE9thode de paiement doit \xEAtre DD",
                          c.first_context));
    EXPECT_TRUE(IsFinding(messages[1], kError,
                          "La m\xE9thode de paiement doit \xEAtre DD",
                          c.second_context));
  }
}

TEST(DirectDebitBlock, NewBlockHasItsDefaults) {
  const Block block;
  EXPECT_EQ(block.PaymentMethod().ToUtf8(), "DD");
  EXPECT_EQ(block.CreditorAccountCurrency().ToUtf8(), "EUR");
  EXPECT_EQ(block.CFONBOperation(), Block::CFONBOperation08);
  EXPECT_EQ(block.PaymentTypeInformation(), nullptr);
  EXPECT_EQ(block.LocalInstrument(), TypeInformation::LocalInstrumentNone);
  EXPECT_TRUE(block.ICS().IsEmpty());
  EXPECT_EQ(block.CreditorSchemeIdentification(), nullptr);
  EXPECT_EQ(block.UltimateCreditor(), nullptr);
  EXPECT_EQ(block.RequestedDate(), BDate(BDate::SelectorToday));
  EXPECT_TRUE(block.CreditorAgentBIC().GetBIC().IsEmpty());

  // The missing account is the one thing a new block reports: absent type information, scheme
  // identification and debits are accepted at this level.
  const EBankingDataValidationMessageCollection messages = Validate(block);
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(IsFinding(messages[0], kCritical, "L'IBAN n'est pas valide",
                        "Compte du cr\xE9"
                        "diteur"));
}

// The check belongs to the type information, not to the block. With none there is nothing to
// report, but setting only a service level creates one, and its local instrument is then empty.
TEST(DirectDebitBlock,
     LocalInstrumentIsReportedOnlyOnceATypeInformationExists) {
  Block block = ValidBlock("ACME");
  block.SetPaymentTypeInformation(nullptr);
  EXPECT_TRUE(HasNoFinding(Validate(block, "ACME")));

  block.SetServiceLevel(TypeInformation::ServiceLevelSEPA);
  const EBankingDataValidationMessageCollection messages =
      Validate(block, "ACME");
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(IsFinding(messages[0], kError,
                        "Le code Local Instrument n'est pas renseign\xE9",
                        "ACME\\Type transaction"));
}

TEST(DirectDebitBlock,
     LocalInstrumentCreatesTheTypeInformationAndServiceLevelKeepsIt) {
  Block block;
  block.SetLocalInstrument(TypeInformation::LocalInstrumentCORE);
  const TypeInformation* created = block.PaymentTypeInformation();
  ASSERT_NE(created, nullptr);
  // A type information created through this setter starts with SEPA as service level and OOFF as
  // sequence type. Changing the service level afterwards edits the same data, so the local
  // instrument stays.
  EXPECT_EQ(created->ServiceLevel(), TypeInformation::ServiceLevelSEPA);
  EXPECT_EQ(created->SequenceType(), TypeInformation::SequenceTypeOOFF);
  EXPECT_TRUE(created->CategoryPurpose().IsEmpty());

  block.SetServiceLevel(TypeInformation::ServiceLevelPRPT);
  EXPECT_EQ(block.ServiceLevel(), TypeInformation::ServiceLevelPRPT);
  EXPECT_EQ(block.LocalInstrument(), TypeInformation::LocalInstrumentCORE);
}

TEST(DirectDebitBlock, TypeInformationChecksTheLocalInstrumentAndCategory) {
  TypeInformation information;
  // An unset sequence type brings no finding. "SALARY" has 6 characters against a limit of 4,
  // while "SALA" further down sits exactly on that limit.
  information.SetServiceLevel(TypeInformation::ServiceLevelPRPT);
  information.SetCategoryPurpose("SALARY");
  information.SetSequenceType(TypeInformation::SequenceTypeNone);
  EXPECT_EQ(FindingLines(Validate(information, "T")),
            (std::vector<std::string>{
                Finding(kError,
                        "Le code Local Instrument n'est pas renseign\xE9", "T"),
                Finding(kError,
                        "Le code categorie fait plus de 4 caract\xE8res", "T"),
            }));

  information.SetLocalInstrument(TypeInformation::LocalInstrumentB2B);
  information.SetCategoryPurpose("SALA");
  EXPECT_TRUE(HasNoFinding(Validate(information, "T")));
}

// The block accepts the type information of a credit transfer, but its typed getter then gives
// null and the local instrument reads as None. Either setter starts a fresh direct debit one
// instead of converting it, so the category "SUPP" is not carried over.
TEST(DirectDebitBlock, SettersReplaceATypeInformationOfTheOtherKind) {
  ECreditTransferData::CPaymentInformation::CPaymentTypeInformation
      credit_transfer;
  credit_transfer.SetCategoryPurpose("SUPP");
  for (bool by_local_instrument : {true, false}) {
    SCOPED_TRACE(by_local_instrument);
    Block block;
    block.SetPaymentTypeInformation(&credit_transfer);
    EXPECT_EQ(block.PaymentTypeInformation(), nullptr);
    EXPECT_EQ(block.LocalInstrument(), TypeInformation::LocalInstrumentNone);

    if (by_local_instrument)
      block.SetLocalInstrument(TypeInformation::LocalInstrumentB2B);
    else
      block.SetServiceLevel(TypeInformation::ServiceLevelSDVA);
    ASSERT_NE(block.PaymentTypeInformation(), nullptr);
    EXPECT_TRUE(block.PaymentTypeInformation()->CategoryPurpose().IsEmpty());
    EXPECT_EQ(block.LocalInstrument(),
              by_local_instrument ? TypeInformation::LocalInstrumentB2B
                                  : TypeInformation::LocalInstrumentNone);
  }
}

TEST(DirectDebitBlock, PaymentMethodMustBeExactlyDD) {
  // The comparison is exact: lower case, another method and an empty one all give the same single
  // finding.
  const struct {
    const char* method;
    bool reported;
  } cases[] = {{"DD", false}, {"dd", true}, {"TRF", true}, {"", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    Block block = ValidBlock("ACME");
    block.SetPaymentMethod(c.method);
    const EBankingDataValidationMessageCollection messages =
        Validate(block, "ACME");
    if (!c.reported) {
      EXPECT_TRUE(HasNoFinding(messages));
      continue;
    }
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_TRUE(IsFinding(messages[0], kError,
                          "La m\xE9thode de paiement doit \xEAtre DD", "ACME"));
  }
}

TEST(DirectDebitBlock, CreditorAccountCurrencyRulesAreIndependent) {
  // Only emptiness and a length over 3 are checked, so "CHF" passes here, although a debit's
  // amount has to be in Euro. Each faulty row breaks one rule and gives one finding, never both.
  const struct {
    const char* currency;
    const char* finding;  // null: none
  } cases[] = {
      {"EUR", nullptr},
      {"CHF", nullptr},
      {"",
       "La devise du compte doit \xEAtre renseign\xE9"
       "e"},
      {"EURO",
       "Le code de la devise de tenue du compte cr\xE9"
       "diteur fait plus de 3 caract\xE8res"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.currency);
    Block block = ValidBlock("ACME");
    block.SetCreditorAccountCurrency(c.currency);
    const EBankingDataValidationMessageCollection messages = Validate(block);
    if (c.finding == nullptr) {
      EXPECT_TRUE(HasNoFinding(messages));
      continue;
    }
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_TRUE(IsFinding(messages[0], kError, c.finding,
                          "Compte du cr\xE9"
                          "diteur"));
  }
}

TEST(DirectDebitBlock, CreditorNameHasAtMostSeventyCharacters) {
  // The name is tested on both sides of the limit: 70 characters pass, 71 are reported under the
  // creditor's own context.
  Block block = ValidBlock("");
  block.SetCreditorName(Repeat('C', 70));
  EXPECT_TRUE(HasNoFinding(Validate(block)));

  block.SetCreditorName(Repeat('C', 71));
  const EBankingDataValidationMessageCollection messages =
      Validate(block, "Remise");
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(IsFinding(messages[0], kError,
                        "Le nom du cr\xE9"
                        "diteur fait plus de 70 caract\xE8res",
                        "Remise\\Cr\xE9"
                        "diteur"));
}

TEST(DirectDebitBlock, SetICSCreatesAPrivateIdentificationUnderTheSepaScheme) {
  Block block = ValidBlock("ACME");
  // Removes the scheme that ValidBlock has already set, so that SetICS has to build scheme,
  // private identification and other identification from nothing.
  block.SetCreditorSchemeIdentification(nullptr);
  block.SetICS("FR12ZZZ123456");
  EXPECT_EQ(block.ICS().ToUtf8(), "FR12ZZZ123456");

  const Block::CCreditorSchemeIdentification* scheme =
      block.CreditorSchemeIdentification();
  ASSERT_NE(scheme, nullptr);
  ASSERT_TRUE(scheme->IsIdentificationPrivate());
  const auto* other = scheme->Identification()->Other();
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(other->IsSchemeNameProprietary());
  EXPECT_EQ(other->SchemeNameCode().ToUtf8(), "SEPA");
  EXPECT_TRUE(other->Issuer().IsEmpty());
  EXPECT_TRUE(HasNoFinding(Validate(block)));
}

TEST(DirectDebitBlock, SetICSReplacesAnOrganisationIdentification) {
  Block::CCreditorSchemeIdentification scheme;
  // A Siret makes the identification an organisation's, and the ICS then reads as empty. Since an
  // ICS needs a private identification, setting it discards the organisation and its Siret with
  // it.
  scheme.SetSiret("44306184100047");
  EXPECT_TRUE(scheme.ICS().IsEmpty());

  scheme.SetICS("FR12ZZZ123456");
  EXPECT_TRUE(scheme.IsIdentificationPrivate());
  EXPECT_TRUE(scheme.Siret().IsEmpty());
  EXPECT_EQ(scheme.ICS().ToUtf8(), "FR12ZZZ123456");
}

// When the identification is already private, SetICS changes the ICS in place: name and place of
// birth survive, and only the earlier ICS is overwritten.
TEST(DirectDebitBlock, SetICSKeepsThePrivateIdentificationsOtherData) {
  EPaymentData::CPrivateIdentification person;
  person.SetName("Jean Dupont");
  person.DateAndPlaceOfBirth().SetCityOfBirth("Lyon");
  person.SetICS("FR98ZZZ654321");
  Block::CCreditorSchemeIdentification scheme;
  scheme.SetIdentification(&person);

  scheme.SetICS("FR12ZZZ123456");
  // Identification() returns the general type. The cast is valid because the identification set
  // above is private and SetICS leaves it so.
  const auto* identification =
      static_cast<const EPaymentData::CPrivateIdentification*>(
          scheme.Identification());
  EXPECT_EQ(identification->Name().ToUtf8(), "Jean Dupont");
  EXPECT_EQ(identification->DateAndPlaceOfBirth().CityOfBirth().ToUtf8(),
            "Lyon");
  EXPECT_EQ(scheme.ICS().ToUtf8(), "FR12ZZZ123456");
}

TEST(DirectDebitBlock, CreditorSchemeIdentificationReportsNothing) {
  const Block::CCreditorSchemeIdentification without_identification;
  EXPECT_TRUE(HasNoFinding(Validate(without_identification)));

  Block::CCreditorSchemeIdentification empty_ics;
  // A 71-character name is reported for an ultimate creditor but not here, and an empty ICS is
  // accepted too.
  empty_ics.SetName(Repeat('N', 71));
  empty_ics.SetICS("");
  EXPECT_TRUE(HasNoFinding(Validate(empty_ics)));
}

TEST(DirectDebitBlock, UltimateCreditorHasTheIdentifiedPartyRules) {
  Block block = ValidBlock("ACME");
  Block::CUltimateCreditor ultimate;
  ultimate.SetName(Repeat('U', 71));
  block.SetUltimateCreditor(&ultimate);
  const EBankingDataValidationMessageCollection messages =
      Validate(block, "ACME");
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(IsFinding(messages[0], kError,
                        "Le nom fait plus de 70 caract\xE8res",
                        "ACME\\Destinataire"));
}

// The parts are set in a different order from the one expected, so the list can only come from the
// model's own order: debits, payment method, creditor, creditor account, ultimate creditor. The
// agent's other identification and the empty ICS are set as well and must add nothing to the eight
// findings.
TEST(DirectDebitBlock, FindingsComeInTheOrderOfItsParts) {
  Block block;
  // A default debit gives three findings: empty end-to-end reference, invalid IBAN and an amount
  // below 0.01. Its missing debtor name and mandate give none.
  block.Add(Debit());
  block.SetPaymentMethod("TRF");
  block.SetCreditorName(Repeat('C', 71));
  block.SetCreditorAccountCurrency("");
  EPaymentData::CIdentification::COtherIdentification other;
  other.SetIdentification("X");
  block.CreditorAgent().FinancialInstitutionIdentification().SetOther(&other);
  Block::CUltimateCreditor ultimate;
  ultimate.SetName(Repeat('U', 71));
  block.SetUltimateCreditor(&ultimate);
  block.SetICS("");

  EXPECT_EQ(
      FindingLines(Validate(block, "B")),
      (std::vector<std::string>{
          Finding(kError,
                  "La r\xE9"
                  "f\xE9rence bout-en-bout est vide",
                  "B\\Transaction[1]"),
          Finding(kCritical, "L'IBAN n'est pas valide",
                  "B\\Transaction[1]\\Compte d\xE9"
                  "biteur"),
          Finding(kError, "Le montant est inf\xE9rieur \xE0 0.01",
                  "B\\Transaction[1]\\Montant"),
          Finding(kError, "La m\xE9thode de paiement doit \xEAtre DD", "B"),
          Finding(kError,
                  "Le nom du cr\xE9"
                  "diteur fait plus de 70 caract\xE8res",
                  "B\\Cr\xE9"
                  "diteur"),
          Finding(kCritical, "L'IBAN n'est pas valide",
                  "B\\Compte du cr\xE9"
                  "diteur"),
          Finding(kError,
                  "La devise du compte doit \xEAtre renseign\xE9"
                  "e",
                  "B\\Compte du cr\xE9"
                  "diteur"),
          Finding(kError, "Le nom fait plus de 70 caract\xE8res",
                  "B\\Destinataire"),
      }));
}

TEST(DirectDebitBlock, ShortcutsReachTheCreditorSide) {
  Block block;
  block.SetEmetteurCFONB("654321");
  block.SetCompteTP("TP-0007");
  block.SetCreditorAccount(kCreditorIban, kCreditorBic, "BNP Paribas");
  // The overload without a bank name replaces IBAN and BIC but leaves the agent's name from the
  // previous call, so "BNP Paribas" is still there beside the new BIC.
  block.SetCreditorAccount(kDebtorIban, kDebtorBic);
  // The operation code is stored as given: 85, cast from a plain number, reads back unchanged.
  block.SetCFONBOperation(static_cast<Block::CFONBOperationCode>(85));

  EXPECT_EQ(block.Creditor().EmetteurCFONB().ToUtf8(), "654321");
  EXPECT_EQ(block.Creditor().CompteTP().ToUtf8(), "TP-0007");
  EXPECT_EQ(block.CreditorAccountIdentification(), kDebtorIban);
  EXPECT_EQ(block.CreditorAgentBIC(), kDebtorBic);
  EXPECT_EQ(block.CreditorAgentName().ToUtf8(), "BNP Paribas");
  EXPECT_EQ(block.CFONBOperation(), 85);
}

}  // namespace
