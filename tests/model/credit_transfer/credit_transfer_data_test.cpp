/*
 * Checks the credit transfer model at its three levels, the document, its payment blocks and their
 * transfers, mainly by comparing the validation findings with an expected list of level, text and
 * path. Helpers build a block and a transfer without fault, so that a test can add one fault and
 * expect exactly one finding. A larger document with many faults fixes the order of findings and
 * serves the accessor and copy tests as well. The remaining tests pin down ownership, since
 * setters and copies must not share objects with the caller, and how the model treats values of a
 * kind it does not expect.
 */
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/model_test_support.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "support/findings.h"

namespace {

using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using orvsepa::test::HasNoFinding;
using orvsepa::test::IsFinding;
using orvsepa::test::Repeat;
using orvsepa::test::Validate;

using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;
using TypeInformation = Block::CPaymentTypeInformation;
using Message = EBankingDataValidationMessage;

constexpr Message::LevelCode kCritical = Message::LevelCriticalError;
constexpr Message::LevelCode kError = Message::LevelError;

const EIBAN kDebtorIban(Chaine("FR7630006000011234567890189"));
const EIBAN kCreditorIban(Chaine("FR1420041010050500013M02606"));
const EIBAN kOtherCreditorIban(Chaine("DE89370400440532013000"));
// This is kCreditorIban with check digits 15 instead of 14, so the length and the account part are
// right and only the checksum fails.
const EIBAN kBadIban(Chaine("FR1520041010050500013M02606"));
const EBIC kDebtorBic(Chaine("AGRIFRPP"));
const EBIC kCreditorBic(Chaine("PSSTFRPPLIL"));

// A transfer without fault: named, valid account, reference and amount in
// euros.
Transfer ValidTransfer(const char* creditor, double amount) {
  Transfer transfer;
  // The prefix keeps the reference filled even for an empty creditor name, so an unnamed transfer
  // does not report a missing reference unless a test clears it.
  transfer.SetEndToEndIdentification(Chaine("E2E-") + creditor);
  transfer.SetCreditorName(creditor);
  transfer.SetCreditorAccount(kCreditorIban, kCreditorBic, "La Banque Postale");
  transfer.SetInstructedAmount(ECurrency(amount), "EUR");
  return transfer;
}

// A block without fault and without transaction.
Block ValidBlock(const char* debtor) {
  // Payment method, account currency and requested date keep their defaults, and no type
  // information is created. Tests rely on this block giving no finding.
  Block block;
  block.SetPaymentInformationIdentification("REMISE-2024-06");
  block.SetDebtorName(debtor);
  block.SetDebtorAccount(kDebtorIban, kDebtorBic);
  return block;
}

// Two blocks, five transfers, ultimate parties and identifications on both
// sides, and one fault of each kind the credit transfer model reports.
ECreditTransferData RealisticDocument() {
  // The constructor argument starts the message identification and also sets the creation time.
  // Without it the document would add two header findings to the list.
  ECreditTransferData document("ACME");
  document.InitiatingParty().SetName("ACME Industries");
  document.InitiatingParty().SetSiret("44306184100047");

  Block salaries = ValidBlock("ACME Industries");
  // The literal is split because a hexadecimal escape takes in every hex digit that follows it,
  // and the d of the next part is one.
  salaries.SetDebtorAgentName(
      "Cr\xE9"
      "dit Agricole");
  salaries.SetCategoryPurpose("SALA");
  // The category purpose has already created the type information with level SEPA. This changes
  // the level in place and causes the first expected finding.
  salaries.SetServiceLevel(TypeInformation::ServiceLevelPRPT);
  // Four characters, one more than a currency code may have. This is reported after the transfers
  // of the block, although it is set before them.
  salaries.DebtorAccount().SetCurrency("EURO");
  salaries.Debtor().SetSiret("44306184100047");
  EPaymentData::CPaymentInformation::CUltimateDebtor subsidiary;
  subsidiary.SetName("ACME Filiale Nord");
  subsidiary.SetSiret("44306184100062");
  salaries.SetUltimateDebtor(&subsidiary);

  Transfer dupont = ValidTransfer("Dupont SARL", 1250.4);
  dupont.SetCreditorSiret("73282932000074");
  dupont.SetUnstructuredRemittanceInformation("Facture 2024-117");
  Transfer::CUltimateCreditor holding;
  // One character over the limit of 70, so the finding shows exactly where the limit lies.
  holding.SetName(Repeat('H', 71));
  dupont.SetUltimateCreditor(&holding);
  salaries.Add(dupont);

  // Three faults in one transfer: empty reference, zero amount and bad IBAN. Having no creditor
  // name, it appears in the paths as Transaction[2], its position counted from one.
  Transfer unnamed = ValidTransfer("", 0);
  unnamed.SetEndToEndIdentification("");
  unnamed.SetCreditorAccountIdentification(kBadIban);
  salaries.Add(unnamed);

  Transfer martin = ValidTransfer("Martin", 80);
  // The currency is reported, yet the 80 still counts in the control sum, which adds amounts
  // without regard to currency.
  martin.SetInstructedAmount(ECurrency(80), "USD");
  EPaymentData::COrganisationIdentification no_siret;
  // Setting an empty SIRET creates an identification whose number is blank, and that is a finding.
  // A creditor without any identification is not.
  no_siret.SetSiret("");
  martin.Creditor().SetIdentification(&no_siret);
  EPaymentData::CPaymentInformation::CUltimateDebtor long_name;
  long_name.SetName(Repeat('U', 71));
  martin.SetUltimateDebtor(&long_name);
  salaries.Add(martin);
  // The block is complete before it is added. The document is read after these locals are gone, so
  // it holds its own copy, and later changes to the local block would not show in it.
  document.Add(salaries);

  // Without a debtor name the block appears in the paths as Paiement[2].
  Block suppliers = ValidBlock("");
  suppliers.SetPaymentMethod("trf");
  EPaymentData::CPrivateIdentification person;
  // A private person is accepted as the debtor's identification and adds nothing to the expected
  // findings.
  person.DateAndPlaceOfBirth().SetBirthDate(BDate(14, 7, 1975));
  person.DateAndPlaceOfBirth().SetCityOfBirth("Lyon");
  person.DateAndPlaceOfBirth().SetCountryOfBirth("FR");
  suppliers.Debtor().SetIdentification(&person);

  Transfer durand = ValidTransfer("Durand", 10);
  // Removes the amount altogether, which differs from an amount of zero: the finding stands at the
  // transfer itself instead of under Valeur, and the control sum gains nothing.
  durand.Amount().SetValue(nullptr);
  EPaymentData::CIdentification::COtherIdentification unnamed_scheme;
  unnamed_scheme.SetIdentification("12345");
  durand.CreditorAgent().FinancialInstitutionIdentification().SetOther(
      &unnamed_scheme);
  suppliers.Add(durand);

  Transfer petit = ValidTransfer("Petit", 99.99);
  petit.SetCreditorAccountIdentification(kOtherCreditorIban);
  // One character over the limit of 140. The path numbers the remittance lines from one, hence
  // Information[1].
  petit.SetUnstructuredRemittanceInformation(Repeat('m', 141));
  suppliers.Add(petit);
  document.Add(suppliers);
  return document;
}

// The order is part of the contract. Within a block the type information comes first, then the
// transfers in the order added, then the debtor account and the payment method. The path is built
// from debtor and creditor names, with a position where a name is empty.
TEST(ECreditTransferData, RealisticDocumentReportsEveryFindingInOrder) {
  const ECreditTransferData document = RealisticDocument();
  EBankingDataValidationMessageCollection messages;
  document.GetValidationMessages(messages);

  EXPECT_EQ(
      FindingLines(messages),
      (std::vector<std::string>{
          Finding(kError, "Le service doit \xEAtre SEPA",
                  "ACME Industries\\Type transaction"),
          Finding(kError, "Le nom fait plus de 70 caract\xE8res",
                  "ACME Industries\\Dupont SARL\\Destinataire"),
          Finding(kError,
                  "La r\xE9"
                  "f\xE9rence bout-en-bout est vide",
                  "ACME Industries\\Transaction[2]"),
          Finding(kError, "Le montant est inf\xE9rieur \xE0 0.01",
                  "ACME Industries\\Transaction[2]\\Valeur"),
          Finding(kCritical, "L'IBAN n'est pas valide",
                  "ACME Industries\\Transaction[2]\\Compte du cr\xE9"
                  "diteur"),
          Finding(kError, "La devise doit \xEAtre l'Euro",
                  "ACME Industries\\Martin\\Valeur"),
          Finding(kError, "Le nom fait plus de 70 caract\xE8res",
                  "ACME Industries\\Martin\\Donneur d'ordre"),
          Finding(kError, "Le num\xE9ro de SIRET n'est pas renseign\xE9",
                  "ACME Industries\\Martin\\Cr\xE9"
                  "diteur\\Identification"),
          Finding(kError,
                  "Le code de la devise de tenue du compte d\xE9"
                  "biteur fait plus de 3 "
                  "caract\xE8res",
                  "ACME Industries\\Compte d\xE9"
                  "biteur"),
          Finding(kError,
                  "La valeur n'est pas renseign\xE9"
                  "e",
                  "Paiement[2]\\Durand"),
          Finding(kError, "Le motif de paiement fait plus de 140 caract\xE8res",
                  "Paiement[2]\\Petit\\Information[1]"),
          Finding(kError, "La m\xE9thode de paiement doit \xEAtre TRF",
                  "Paiement[2]"),
      }));
  EXPECT_EQ(document.PaymentsCount(), 2u);
  EXPECT_EQ(document.TransactionCount(), 5u);
  // Of the five transfers, one is zero and one has no amount, which leaves 1250.40 + 80 + 99.99 =
  // 1430.39.
  EXPECT_EQ(document.ControlSum(),
            ECurrency(1250.4) + ECurrency(80) + ECurrency(99.99));
}

// Accessor indexes count from zero while the positions in finding paths count from one, so
// Transaction(2) here would be Transaction[3] there.
TEST(ECreditTransferData, TypedAccessorsGiveTheBlocksAndTransfersAdded) {
  const ECreditTransferData document = RealisticDocument();
  const Block& salaries = document.Payment(0);
  EXPECT_EQ(salaries.DebtorName().ToUtf8(), "ACME Industries");
  EXPECT_EQ(salaries.UltimateDebtor()->Siret().ToUtf8(), "44306184100062");
  ASSERT_EQ(salaries.TransactionCount(), 3u);
  EXPECT_EQ(salaries.Transaction(0).CreditorSiret().ToUtf8(), "73282932000074");
  EXPECT_EQ(salaries.Transaction(0).CreditorAgentName().ToUtf8(),
            "La Banque Postale");
  EXPECT_EQ(salaries.Transaction(2).InstructedAmountCurrency().ToUtf8(), "USD");
  EXPECT_EQ(document.Payment(1).Transaction(1).CreditorAccountIdentification(),
            kOtherCreditorIban);
}

TEST(ECreditTransferData, CopiesAreDeep) {
  // Held by pointer so that the original can be destroyed before the copies are read. A copy that
  // still shared an object with it would then read freed memory.
  auto original = std::make_unique<ECreditTransferData>(RealisticDocument());
  const ECreditTransferData copy(*original);
  const std::unique_ptr<const Block> block_clone(original->Payment(0).Clone());
  // Cloning a transfer reached through the block is held here as the general transaction type,
  // which is why it is cast back to Transfer below.
  const std::unique_ptr<
      const EPaymentData::CPaymentInformation::CTransactionInformation>
      transfer_clone(original->Payment(0).Transaction(0).Clone());
  original.reset();

  EXPECT_EQ(copy.Payment(0).UltimateDebtor()->Name().ToUtf8(),
            "ACME Filiale Nord");
  EXPECT_EQ(copy.Payment(0).Transaction(0).UltimateCreditor()->Name(),
            Repeat('H', 71));
  EXPECT_TRUE(copy.Payment(1).Debtor().IsIdentificationPrivate());
  EXPECT_EQ(block_clone->CategoryPurpose().ToUtf8(), "SALA");
  EXPECT_EQ(block_clone->Transaction(2).UltimateDebtor()->Name(),
            Repeat('U', 71));
  const auto& transfer = static_cast<const Transfer&>(*transfer_clone);
  EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency(1250.4));
  EXPECT_EQ(transfer.Creditor().Identification()->Siret().ToUtf8(),
            "73282932000074");

  // The copy validates as the original did.
  EBankingDataValidationMessageCollection from_copy;
  copy.GetValidationMessages(from_copy);
  EBankingDataValidationMessageCollection from_fresh;
  // The original is gone by now, so a document built anew from the same data gives the expected
  // lines.
  RealisticDocument().GetValidationMessages(from_fresh);
  EXPECT_EQ(FindingLines(from_copy), FindingLines(from_fresh));
}

TEST(ECreditTransferData, HeaderComesFromTheConstructor) {
  const ECreditTransferData empty;
  EXPECT_TRUE(empty.MessageIdentification().IsEmpty());
  EXPECT_FALSE(empty.CreationDateTime().IsSet());
  // Having no payment block is not a finding in itself: the stamped document below has none either
  // and validates without findings.
  EXPECT_FALSE(empty.HasPayment());
  EXPECT_EQ(FindingLines(Validate(empty)),
            (std::vector<std::string>{
                Finding(kError,
                        "La r\xE9"
                        "f\xE9rence du message est absente",
                        ""),
                Finding(kError,
                        "La date de cr\xE9"
                        "ation du message n'est pas renseign\xE9"
                        "e",
                        ""),
            }));

  const ECreditTransferData stamped("ACME");
  // Only the prefix is compared, because the text after the colon is not fixed by the argument.
  EXPECT_EQ(stamped.MessageIdentification().Left(5).ToUtf8(), "ACME:");
  EXPECT_TRUE(stamped.CreationDateTime().IsSet());
  EXPECT_TRUE(HasNoFinding(Validate(stamped)));
}

// With a single block, the path leaves out the debtor name and starts at the transfer. With two
// blocks, as in RealisticDocument, each path starts with its block.
TEST(ECreditTransferData,
     OnlyBlockReportsAtTheDocumentAndUnnamedTransferByIndex) {
  ECreditTransferData document("ACME");
  Block block = ValidBlock("ACME Industries");
  block.Add(ValidTransfer("Dupont", 10));
  Transfer unnamed = ValidTransfer("", 20);
  // SALARY has six characters, and the code allows four.
  unnamed.SetPurpose("SALARY");
  block.Add(unnamed);
  document.Add(block);

  EBankingDataValidationMessageCollection messages;
  document.GetValidationMessages(messages);
  EXPECT_EQ(messages.Summary(),
            "Transaction[2]\\Nature du paiement: Le code fait plus de 4 "
            "caract\xE8res");
}

// The missing debtor IBAN is the only finding, at critical level. An empty debtor name, an absent
// identification and absent type information are not reported at this level.
TEST(CreditTransferBlock, NewBlockHasItsDefaultsAndOneFinding) {
  const Block block;
  EXPECT_EQ(block.PaymentMethod().ToUtf8(), "TRF");
  EXPECT_EQ(block.CFONBOperation(), Block::CFONBOperation02);
  EXPECT_EQ(block.DebtorAccount().Currency().ToUtf8(), "EUR");
  EXPECT_EQ(block.PaymentTypeInformation(), nullptr);
  EXPECT_TRUE(block.CategoryPurpose().IsEmpty());
  EXPECT_EQ(block.RequestedDate(), BDate(BDate::SelectorToday));
  EXPECT_EQ(block.UltimateDebtor(), nullptr);
  EXPECT_EQ(block.Debtor().Identification(), nullptr);

  const EBankingDataValidationMessageCollection messages = Validate(block);
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(IsFinding(messages[0], kCritical, "L'IBAN n'est pas valide",
                        "Compte d\xE9"
                        "biteur"));
}

// Type information is created on demand, with SEPA as its level and an empty priority. The second
// setter must change that same object, or the category purpose SUPP would be lost.
TEST(CreditTransferBlock,
     CategoryPurposeCreatesTheTypeInformationAndServiceLevelKeepsIt) {
  Block block;
  block.SetCategoryPurpose("SUPP");
  ASSERT_NE(block.PaymentTypeInformation(), nullptr);
  EXPECT_EQ(block.PaymentTypeInformation()->ServiceLevel(),
            TypeInformation::ServiceLevelSEPA);
  EXPECT_TRUE(block.PaymentTypeInformation()->InstructionPriority().IsEmpty());

  block.SetServiceLevel(TypeInformation::ServiceLevelPRPT);
  EXPECT_EQ(block.ServiceLevel(), TypeInformation::ServiceLevelPRPT);
  EXPECT_EQ(block.CategoryPurpose().ToUtf8(), "SUPP");
}

// The base setter takes type information of either payment kind, but the typed accessor returns
// null for a direct debit one. The next typed setter then replaces it with a fresh credit transfer
// object, so CASH is not carried over and the other members start from their defaults.
TEST(CreditTransferBlock, SettersReplaceATypeInformationOfTheOtherKind) {
  EDirectDebitData::CPaymentInformation::CPaymentTypeInformation direct_debit;
  direct_debit.SetCategoryPurpose("CASH");

  Block block;
  block.SetPaymentTypeInformation(&direct_debit);
  EXPECT_EQ(block.PaymentTypeInformation(), nullptr);
  EXPECT_TRUE(block.CategoryPurpose().IsEmpty());

  block.SetServiceLevel(TypeInformation::ServiceLevelSDVA);
  ASSERT_NE(block.PaymentTypeInformation(), nullptr);
  EXPECT_EQ(block.ServiceLevel(), TypeInformation::ServiceLevelSDVA);
  EXPECT_TRUE(block.CategoryPurpose().IsEmpty());

  block.SetPaymentTypeInformation(&direct_debit);
  block.SetCategoryPurpose("SUPP");
  EXPECT_EQ(block.ServiceLevel(), TypeInformation::ServiceLevelSEPA);
  EXPECT_EQ(block.CategoryPurpose().ToUtf8(), "SUPP");
}

// The comparison ignores neither case nor spaces, and an empty method is refused like a wrong one.
// The finding stands at the context handed in, with no level added.
TEST(CreditTransferBlock, PaymentMethodMustBeExactlyTRF) {
  const struct {
    const char* method;
    bool reported;
  } cases[] = {
      {"TRF", false}, {"trf", true}, {"TRF ", true}, {"", true}, {"DD", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    Block block = ValidBlock("ACME");
    block.SetPaymentMethod(c.method);
    const EBankingDataValidationMessageCollection messages =
        Validate(block, "Remise");
    if (!c.reported) {
      EXPECT_TRUE(HasNoFinding(messages));
      continue;
    }
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_TRUE(IsFinding(messages[0], kError,
                          "La m\xE9thode de paiement doit \xEAtre TRF",
                          "Remise"));
  }
}

// Only the length is checked: an empty code and CHF both pass, although a transfer amount has to
// be in euros.
TEST(CreditTransferBlock, DebtorAccountCurrencyHasAtMostThreeCharacters) {
  const struct {
    const char* currency;
    bool reported;
  } cases[] = {{"EUR", false}, {"", false}, {"CHF", false}, {"EURO", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.currency);
    Block block = ValidBlock("ACME");
    block.DebtorAccount().SetCurrency(c.currency);
    const EBankingDataValidationMessageCollection messages = Validate(block);
    if (!c.reported) {
      EXPECT_TRUE(HasNoFinding(messages));
      continue;
    }
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_TRUE(IsFinding(messages[0], kError,
                          "Le code de la devise de tenue du compte d\xE9"
                          "biteur fait plus de 3 "
                          "caract\xE8res",
                          "Compte d\xE9"
                          "biteur"));
  }
}

TEST(CreditTransferBlock, ShortcutsReachTheDebtorSide) {
  Block block;
  block.SetEmetteurCFONB("123456");
  block.SetCompteTP("TP-0042");
  block.SetDebtorAccount(kDebtorIban, kDebtorBic);
  block.SetDebtorAgentName(
      "Cr\xE9"
      "dit Agricole");
  // The setter does not check the code; the number 7 reads back unchanged.
  block.SetCFONBOperation(static_cast<Block::CFONBOperationCode>(7));

  EXPECT_EQ(block.Debtor().EmetteurCFONB().ToUtf8(), "123456");
  EXPECT_EQ(block.Debtor().CompteTP().ToUtf8(), "TP-0042");
  EXPECT_EQ(block.DebtorAccount().Identification(), kDebtorIban);
  EXPECT_EQ(block.DebtorAgent().FinancialInstitutionIdentification().BIC(),
            kDebtorBic);
  EXPECT_EQ(block.DebtorAgent().FinancialInstitutionIdentification().Name(),
            Chaine("Cr\xE9"
                   "dit Agricole"));
  EXPECT_EQ(block.CFONBOperation(), 7);
}

TEST(CreditTransferBlock, UltimateDebtorIsAnIndependentCopy) {
  Block block = ValidBlock("ACME");
  EPaymentData::CPaymentInformation::CUltimateDebtor ultimate;
  ultimate.SetName(Repeat('U', 71));
  block.SetUltimateDebtor(&ultimate);
  // Renaming the caller's object after the call must not reach the block, which still reports the
  // 71-character name.
  ultimate.SetName("Autre");
  ASSERT_NE(block.UltimateDebtor(), nullptr);
  EXPECT_EQ(block.UltimateDebtor()->Name(), Repeat('U', 71));
  const EBankingDataValidationMessageCollection messages =
      Validate(block, "ACME");
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(IsFinding(messages[0], kError,
                        "Le nom fait plus de 70 caract\xE8res",
                        "ACME\\Donneur d'ordre"));

  // A null pointer removes the ultimate debtor, and its finding goes with it.
  block.SetUltimateDebtor(nullptr);
  EXPECT_EQ(block.UltimateDebtor(), nullptr);
  EXPECT_TRUE(HasNoFinding(Validate(block, "ACME")));
}

// In these cases each level other than SEPA is reported, PRPT included. A category of five
// characters exceeds the limit of four, and when both rules fail the service level comes first.
TEST(CreditTransferTypeInformation, HasTheBaseRulesAndThePriority) {
  const struct {
    TypeInformation::ServiceLevelCode service_level;
    const char* category_purpose;
    std::vector<const char*> findings;
  } cases[] = {
      {TypeInformation::ServiceLevelSEPA, "SUPP", {}},
      {TypeInformation::ServiceLevelSEPA, "", {}},
      {TypeInformation::ServiceLevelNone, "", {"Le service doit \xEAtre SEPA"}},
      {TypeInformation::ServiceLevelSDVA, "", {"Le service doit \xEAtre SEPA"}},
      {TypeInformation::ServiceLevelSEPA,
       "SALAR",
       {"Le code categorie fait plus de 4 caract\xE8res"}},
      {TypeInformation::ServiceLevelPRPT,
       "SALAR",
       {"Le service doit \xEAtre SEPA",
        "Le code categorie fait plus de 4 caract\xE8res"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.service_level) + " " + c.category_purpose);
    TypeInformation information;
    information.SetServiceLevel(c.service_level);
    information.SetCategoryPurpose(c.category_purpose);
    // A valid priority, so that the expected lists hold only the rules on level and category.
    information.SetInstructionPriority("NORM");
    std::vector<std::string> expected;
    for (const char* finding : c.findings)
      expected.push_back(Finding(kError, finding, "T"));
    EXPECT_EQ(FindingLines(Validate(information, "T")), expected);
  }
}

// The schema knows two priorities, in capitals; none at all is fine too.
TEST(CreditTransferTypeInformation, PriorityIsHighOrNorm) {
  // The text is compared as it stands, so lower case, a leading space or a longer word is refused.
  const struct {
    const char* priority;
    bool refused;
  } cases[] = {
      {"", false},    {"HIGH", false},  {"NORM", false}, {"high", true},
      {"URGP", true}, {"NORMAL", true}, {" HIGH", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.priority);
    TypeInformation information;
    information.SetInstructionPriority(c.priority);
    std::vector<std::string> expected;
    if (c.refused)
      expected.push_back(Finding(kError,
                                 "La priorit\xE9 d'ex\xE9"
                                 "cution doit \xEAtre HIGH ou NORM",
                                 "T"));
    EXPECT_EQ(FindingLines(Validate(information, "T")), expected);
  }
}

TEST(CreditTransferTypeInformation, CloneKeepsEveryMember) {
  TypeInformation information;
  EXPECT_EQ(information.ServiceLevel(), TypeInformation::ServiceLevelSEPA);
  EXPECT_TRUE(information.CategoryPurpose().IsEmpty());
  EXPECT_TRUE(information.InstructionPriority().IsEmpty());

  information.SetServiceLevel(TypeInformation::ServiceLevelPRPT);
  information.SetCategoryPurpose("SALA");
  information.SetInstructionPriority("HIGH");
  const std::unique_ptr<const TypeInformation> clone(information.Clone());
  EXPECT_EQ(clone->ServiceLevel(), TypeInformation::ServiceLevelPRPT);
  EXPECT_EQ(clone->CategoryPurpose().ToUtf8(), "SALA");
  EXPECT_EQ(clone->InstructionPriority().ToUtf8(), "HIGH");

  Block block;
  block.SetPaymentTypeInformation(&information);
  // The type information is already of the credit transfer kind, so this setter changes it in
  // place and the priority HIGH survives. Compare the direct debit case, where the object is
  // replaced.
  block.SetServiceLevel(TypeInformation::ServiceLevelSEPA);
  ASSERT_NE(block.PaymentTypeInformation(), nullptr);
  EXPECT_EQ(block.PaymentTypeInformation()->InstructionPriority().ToUtf8(),
            "HIGH");
}

// An amount value of a kind of the host's own: a fixed control sum and one
// finding.
class FixedAmount : public Transfer::CAmountValue {
 public:
  // The path comes from the owner. For a transfer validated as Dupont, the context received here
  // is Dupont\Valeur.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override {
    messages.AddError("Montant forfaitaire", context);
  }
  // Copies with the full class, so that a transfer holding this value keeps a FixedAmount when it
  // is copied. The caller owns the returned object.
  CAmountValue* Clone() const override { return new FixedAmount(*this); }
  ECurrency ControlSum() const override { return ECurrency(42); }
};

TEST(CreditTransferTransaction, AmountMayHoldAValueOfAnotherKind) {
  Transfer transfer = ValidTransfer("Dupont", 10);
  const FixedAmount fixed;
  transfer.Amount().SetValue(&fixed);
  ASSERT_NE(transfer.Amount().Value(), nullptr);
  // The transfer holds a clone, not the caller's object, so the address has to differ.
  EXPECT_NE(transfer.Amount().Value(), &fixed);
  // The instructed amount shortcuts see no instructed amount; the control sum
  // is the value's own.
  EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency());
  EXPECT_TRUE(transfer.InstructedAmountCurrency().IsEmpty());
  EXPECT_EQ(transfer.ControlSum(), ECurrency(42));

  const Transfer copy(transfer);
  // The cast shows that copying the transfer went through the virtual Clone and kept the derived
  // class.
  EXPECT_NE(dynamic_cast<const FixedAmount*>(copy.Amount().Value()), nullptr);
  EXPECT_EQ(copy.ControlSum(), ECurrency(42));
  const EBankingDataValidationMessageCollection messages =
      Validate(copy, "Dupont");
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(
      IsFinding(messages[0], kError, "Montant forfaitaire", "Dupont\\Valeur"));
}

// A kind of the host's derived from the instructed amount keeps its class.
class RoundedAmount : public Transfer::CInstructedAmount {
 public:
  // Needed although nothing else differs from the base: the Clone of CInstructedAmount cannot know
  // this class, and copies would otherwise lose it.
  CAmountValue* Clone() const override { return new RoundedAmount(*this); }
};

TEST(CreditTransferTransaction, AmountValuesReplaceEachOtherAndCopyAlone) {
  Transfer transfer;
  transfer.SetInstructedAmount(ECurrency(5), "EUR");

  const FixedAmount fixed;
  transfer.Amount().SetValue(&fixed);
  EXPECT_EQ(transfer.ControlSum(), ECurrency(42));
  // A value read earlier, given back after another replaced it.
  Transfer::CInstructedAmount given;
  given.SetValue(ECurrency(7));
  given.SetCurrencyCode("CHF");
  transfer.Amount().SetValue(&given);
  // The argument here is the very object the amount already holds. SetValue has to clone it before
  // releasing the old value, or it would copy from freed memory.
  transfer.Amount().SetValue(transfer.Amount().Value());
  EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency(7));
  EXPECT_EQ(transfer.InstructedAmountCurrency(), "CHF");
  EXPECT_NE(transfer.Amount().Value(), &given);

  RoundedAmount rounded;
  rounded.SetValue(ECurrency(3));
  transfer.Amount().SetValue(&rounded);
  Transfer copy(transfer);
  // The copy was taken before this change, so it must still hold the RoundedAmount of 3 while the
  // transfer moves on to 9.
  transfer.SetInstructedAmount(ECurrency(9), "EUR");
  EXPECT_NE(dynamic_cast<const RoundedAmount*>(copy.Amount().Value()), nullptr);
  EXPECT_EQ(copy.InstructedAmountValue(), ECurrency(3));
  EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency(9));

  const Transfer second_copy(transfer);
  // Clearing the amount brings the control sum back to zero, and the second copy keeps its 9 EUR.
  transfer.Amount().SetValue(nullptr);
  EXPECT_EQ(transfer.Amount().Value(), nullptr);
  EXPECT_EQ(transfer.ControlSum(), ECurrency());
  EXPECT_EQ(second_copy.InstructedAmountValue(), ECurrency(9));
  EXPECT_EQ(second_copy.InstructedAmountCurrency(), "EUR");
}

// Without a value the shortcuts return zero and an empty currency instead of failing. The finding
// stands at Dupont, not at Dupont\Valeur.
TEST(CreditTransferTransaction, WithoutAmountValueReportsAtItsOwnContext) {
  Transfer transfer = ValidTransfer("Dupont", 10);
  transfer.Amount().SetValue(nullptr);
  EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency());
  EXPECT_TRUE(transfer.InstructedAmountCurrency().IsEmpty());
  EXPECT_EQ(transfer.ControlSum(), ECurrency());

  const EBankingDataValidationMessageCollection messages =
      Validate(transfer, "Dupont");
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(IsFinding(messages[0], kError,
                        "La valeur n'est pas renseign\xE9"
                        "e",
                        "Dupont"));
}

TEST(CreditTransferTransaction, AmountOutsideTheEuroIsReportedUnderValeur) {
  Transfer transfer = ValidTransfer("Dupont", 10);
  transfer.SetInstructedAmount(ECurrency(10), "GBP");
  // The control sum takes the bare number 10. A currency other than the euro is left for
  // validation to report.
  EXPECT_EQ(transfer.ControlSum(), ECurrency(10));

  const EBankingDataValidationMessageCollection messages =
      Validate(transfer, "Dupont");
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(IsFinding(messages[0], kError, "La devise doit \xEAtre l'Euro",
                        "Dupont\\Valeur"));
}

TEST(CreditTransferTransaction, CreditorIdentificationIsReadAsAnOrganisation) {
  Transfer transfer;
  EPaymentData::CPrivateIdentification person;
  person.SetICS("FR12ZZZ123456");
  // Through the base class reference a private identification is accepted, as on any party. The
  // typed accessor of the creditor then returns null for it, and the SIRET shortcut reads as
  // empty.
  EPaymentData::CIdentifiedParty& party = transfer.Creditor();
  party.SetIdentification(&person);
  EXPECT_EQ(transfer.Creditor().Identification(), nullptr);
  EXPECT_TRUE(transfer.CreditorSiret().IsEmpty());

  // The shortcut puts an organisation identification in place of the private one instead of
  // failing on it.
  transfer.SetCreditorSiret("73282932000074");
  ASSERT_NE(transfer.Creditor().Identification(), nullptr);
  EXPECT_EQ(transfer.CreditorSiret().ToUtf8(), "73282932000074");
  transfer.Creditor().SetIdentification(nullptr);
  EXPECT_FALSE(transfer.Creditor().IsIdentificationOrganisation());
}

TEST(CreditTransferTransaction, UltimateDebtorIsAnIndependentCopy) {
  Transfer transfer;
  EPaymentData::CPaymentInformation::CUltimateDebtor ultimate;
  ultimate.SetName("ACME Filiale Sud");
  transfer.SetUltimateDebtor(&ultimate);
  // Clears a party that was set, then the same source object is used again: the transfer has
  // released only its own copy.
  transfer.SetUltimateDebtor(nullptr);
  EXPECT_EQ(transfer.UltimateDebtor(), nullptr);

  transfer.SetUltimateDebtor(&ultimate);
  ultimate.SetName("Autre");
  ASSERT_NE(transfer.UltimateDebtor(), nullptr);
  EXPECT_EQ(transfer.UltimateDebtor()->Name().ToUtf8(), "ACME Filiale Sud");
}

// The call without a bank name replaces the IBAN and BIC but leaves the agent name alone. The name
// of the first bank therefore stays next to the second account until it is set again.
TEST(CreditTransferTransaction, CreditorAccountWithBankNameSetsTheAgentName) {
  Transfer transfer;
  transfer.SetCreditorAccount(kCreditorIban, kCreditorBic, "La Banque Postale");
  transfer.SetCreditorAccount(kOtherCreditorIban, kDebtorBic);
  EXPECT_EQ(transfer.CreditorAccountIdentification(), kOtherCreditorIban);
  EXPECT_EQ(transfer.CreditorAgentBIC(), kDebtorBic);
  EXPECT_EQ(transfer.CreditorAgentName().ToUtf8(), "La Banque Postale");
}

TEST(CreditTransferTransaction, UltimatePartiesAndUetrAreSetAndClearedApart) {
  Transfer transfer;
  // Clearing what was never set is allowed and leaves everything absent.
  transfer.SetUltimateDebtor(nullptr);
  transfer.SetUETR("");
  EXPECT_EQ(transfer.UltimateDebtor(), nullptr);
  EXPECT_EQ(transfer.UltimateCreditor(), nullptr);
  EXPECT_TRUE(transfer.UETR().IsEmpty());

  EPaymentData::CPaymentInformation::CUltimateDebtor ultimate_debtor;
  ultimate_debtor.SetName("Holding");
  transfer.SetUltimateDebtor(&ultimate_debtor);
  Transfer::CUltimateCreditor ultimate_creditor;
  ultimate_creditor.SetName("Filiale");
  transfer.SetUltimateCreditor(&ultimate_creditor);
  transfer.SetUETR("3f2504e0-4f89-41d3-9a0c-0305e82c3301");
  // Taken while all three members are filled, to show that clearing them in the original
  // afterwards does not reach the copy.
  const Transfer copy(transfer);

  // The two ultimate parties are independent: removing the debtor side must leave the creditor
  // side with its name.
  transfer.SetUltimateDebtor(nullptr);
  EXPECT_EQ(transfer.UltimateDebtor(), nullptr);
  ASSERT_NE(transfer.UltimateCreditor(), nullptr);
  EXPECT_EQ(transfer.UltimateCreditor()->Name(), "Filiale");
  // An empty string clears the reference, as a null pointer clears a party.
  transfer.SetUETR("");
  transfer.SetUltimateCreditor(nullptr);
  EXPECT_TRUE(transfer.UETR().IsEmpty());
  EXPECT_EQ(transfer.UltimateCreditor(), nullptr);

  ASSERT_NE(copy.UltimateDebtor(), nullptr);
  EXPECT_EQ(copy.UltimateDebtor()->Name(), "Holding");
  ASSERT_NE(copy.UltimateCreditor(), nullptr);
  EXPECT_EQ(copy.UltimateCreditor()->Name(), "Filiale");
  EXPECT_EQ(copy.UETR(), "3f2504e0-4f89-41d3-9a0c-0305e82c3301");
}

// Parts are filled in another order than they are reported, so the list shows the order of
// validation and not that of the calls. Three of the seven findings come from a new transfer's own
// state: no reference, no amount and no IBAN.
TEST(CreditTransferTransaction, FindingsComeInTheOrderOfItsParts) {
  Transfer transfer;
  transfer.SetPurpose("SALARY");
  EPaymentData::CPaymentInformation::CUltimateDebtor ultimate_debtor;
  ultimate_debtor.SetName(Repeat('d', 71));
  transfer.SetUltimateDebtor(&ultimate_debtor);
  // Left empty on purpose; it adds no finding between those of the ultimate debtor and the
  // creditor.
  EPaymentData::CIdentification::COtherIdentification other;
  transfer.CreditorAgent().FinancialInstitutionIdentification().SetOther(
      &other);
  transfer.SetCreditorName(Repeat('c', 71));
  Transfer::CUltimateCreditor ultimate_creditor;
  // As with the creditor, a blank SIRET creates an identification, so the finding appears under
  // Destinataire\Identification, last in the list.
  ultimate_creditor.SetSiret("");
  transfer.SetUltimateCreditor(&ultimate_creditor);

  EXPECT_EQ(FindingLines(Validate(transfer, "T")),
            (std::vector<std::string>{
                Finding(kError,
                        "La r\xE9"
                        "f\xE9rence bout-en-bout est vide",
                        "T"),
                Finding(kError, "Le code fait plus de 4 caract\xE8res",
                        "T\\Nature du paiement"),
                Finding(kError,
                        "La valeur n'est pas renseign\xE9"
                        "e",
                        "T"),
                Finding(kError, "Le nom fait plus de 70 caract\xE8res",
                        "T\\Donneur d'ordre"),
                Finding(kError, "Le nom fait plus de 70 caract\xE8res",
                        "T\\Cr\xE9"
                        "diteur"),
                Finding(kCritical, "L'IBAN n'est pas valide",
                        "T\\Compte du cr\xE9"
                        "diteur"),
                Finding(kError, "Le num\xE9ro de SIRET n'est pas renseign\xE9",
                        "T\\Destinataire\\Identification"),
            }));
}

}  // namespace
