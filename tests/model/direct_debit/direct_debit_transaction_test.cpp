/*
 * Exercises one direct debit transaction as a whole: its defaults, its amount, its link to the
 * mandate, its debtor and ultimate parties, and its place in a block and a document. Two builders
 * supply a debit without findings and an amended mandate chain; a test then spoils chosen parts,
 * so the findings it expects come from those parts. Validation goes from the debit down to its
 * parts, and the context path grows by a segment on the way, as in "Martin\Mandat\Mandat".
 * Findings are mostly compared as a complete list, which makes their order part of the contract.
 * Copies, clones and pointer setters are checked by changing or destroying the source first.
 */
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/model_test_support.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "support/findings.h"

namespace {

using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using orvsepa::test::HasNoFinding;
using orvsepa::test::IsFinding;
using orvsepa::test::Repeat;
using orvsepa::test::Validate;

using Block = EDirectDebitData::CPaymentInformation;
using Debit = Block::CDirectDebitTransactionInformation;
using DirectDebit = Debit::CDirectDebitTransaction;
using Mandate = DirectDebit::CMandateRelatedInformation;
using Amendment = Mandate::CAmendmentInformationDetails;
using Message = EBankingDataValidationMessage;

constexpr Message::LevelCode kCritical = Message::LevelCriticalError;
constexpr Message::LevelCode kError = Message::LevelError;

// The split after \xE9 keeps the following f, a hex digit, out of the escape. The same is done
// further down before the b of "biteur".
constexpr char kEndToEndMissing[] =
    "La r\xE9"
    "f\xE9rence bout-en-bout est vide";
constexpr char kMandateTooLong[] =
    "L'identificateur du mandat fait plus de 35 caract\xE8res";
// The debtor and both ultimate parties share this text, so it is the context path that tells their
// findings apart.
constexpr char kNameTooLong[] = "Le nom fait plus de 70 caract\xE8res";

const EIBAN kDebtorIban(Chaine("FR1420041010050500013M02606"));
const EIBAN kOtherDebtorIban(Chaine("DE89370400440532013000"));
// kDebtorIban with the check digits 15 instead of 14, which breaks the modulo 97 check and nothing
// else.
const EIBAN kBadIban(Chaine("FR1520041010050500013M02606"));
const EBIC kDebtorBic(Chaine("PSSTFRPPLIL"));
// A BIC of 8 characters, without a branch code, while kDebtorBic has the full 11.
const EBIC kOtherDebtorBic(Chaine("DEUTDEFF"));
const BDate kSigned(12, 3, 2021);

// A debit without fault: named debtor, valid account, reference, amount and
// mandate.
Debit ValidDebit(const char* debtor, double amount = 49.9) {
  Debit debit;
  // The reference follows from the debtor: "Martin" gives "PRLV-Martin", which the copy test reads
  // back.
  debit.SetEndToEndIdentification(Chaine("PRLV-") + debtor);
  debit.SetDebtorName(debtor);
  debit.SetDebtorAccount(kDebtorIban, kDebtorBic, "La Banque Postale");
  debit.SetInstructedAmount(ECurrency(amount), "EUR");
  // No direct debit transaction was set before, so SetMandate() has to create it together with the
  // mandate inside it.
  debit.SetMandate("MANDAT-0042", kSigned);
  return debit;
}

// A direct debit transaction whose mandate was amended: indicator true and
// details naming the former mandate.
DirectDebit AmendedDirectDebit(const Chaine& original_identification) {
  // Built from the inside out. Since the setters store copies, the details must be complete before
  // the mandate takes them, and the mandate before the transaction takes it; a later change to
  // these locals would not reach the result.
  Amendment details;
  details.SetOriginalMandateIdentification(original_identification);
  Mandate mandate;
  mandate.SetMandateIdentification("MANDAT-0042");
  mandate.SetDateOfSignature(kSigned);
  mandate.SetAmendmentIndicator(true);
  mandate.SetAmendmentInformationDetails(&details);
  DirectDebit direct_debit;
  direct_debit.SetMandateRelatedInformation(&mandate);
  return direct_debit;
}

TEST(DirectDebitTransactionInformation,
     NewTransactionHasItsDefaultsAndThreeFindings) {
  const Debit debit;
  EXPECT_EQ(debit.InstructedAmountValue(), ECurrency());
  // The currency starts as EUR, so a new transaction fails on its amount but not on its currency.
  EXPECT_EQ(debit.InstructedAmountCurrency().ToUtf8(), "EUR");
  EXPECT_EQ(debit.ControlSum(), ECurrency());
  EXPECT_EQ(debit.DirectDebitTransaction(), nullptr);
  EXPECT_EQ(debit.UltimateCreditor(), nullptr);
  EXPECT_EQ(debit.UltimateDebtor(), nullptr);
  EXPECT_TRUE(debit.DebtorAccountIdentification().IsEmpty());
  EXPECT_TRUE(debit.DebtorAgentBIC().IsEmpty());
  EXPECT_TRUE(debit.DebtorAgentName().IsEmpty());
  EXPECT_EQ(debit.DebtorAgent().FinancialInstitutionIdentification().Other(),
            nullptr);
  EXPECT_TRUE(debit.DebtorName().IsEmpty());
  EXPECT_EQ(debit.Debtor().Identification(), nullptr);

  // The reference, the account and the amount are the parts that must be filled. The absent
  // mandate, the empty debtor name and the missing ultimate parties give no finding. An empty IBAN
  // counts as invalid, hence the critical error.
  EXPECT_EQ(FindingLines(Validate(debit, "T")),
            (std::vector<std::string>{
                Finding(kError, kEndToEndMissing, "T"),
                Finding(kCritical, "L'IBAN n'est pas valide",
                        "T\\Compte d\xE9"
                        "biteur"),
                Finding(kError, "Le montant est inf\xE9rieur \xE0 0.01",
                        "T\\Montant"),
            }));
}

TEST(DirectDebitTransactionInformation, InstructedAmountIsCheckedUnderMontant) {
  // Both bounds are inclusive: 0.01 and 999999999.99 pass, 0 and 1000000000 do not. The currency
  // is compared with its case, so "eur" is refused. The last row breaks both rules and expects the
  // currency finding before the amount finding.
  const struct {
    double value;
    const char* currency;
    std::vector<const char*> findings;
  } cases[] = {
      {0.01, "EUR", {}},
      {999999999.99, "EUR", {}},
      {0, "EUR", {"Le montant est inf\xE9rieur \xE0 0.01"}},
      {1000000000, "EUR", {"Le montant est sup\xE9rieur \xE0 999999999.99"}},
      {10, "eur", {"La devise doit \xEAtre l'Euro"}},
      {-5,
       "CHF",
       {"La devise doit \xEAtre l'Euro",
        "Le montant est inf\xE9rieur \xE0 0.01"}},
  };
  for (const auto& c : cases) {
    // The value is printed with six decimals, so the first row shows as "0.010000 EUR" when it
    // fails.
    SCOPED_TRACE(std::to_string(c.value) + " " + c.currency);
    Debit debit = ValidDebit("Martin");
    debit.SetInstructedAmount(ECurrency(c.value), c.currency);
    EXPECT_EQ(debit.InstructedAmountValue(), ECurrency(c.value));
    EXPECT_EQ(debit.InstructedAmountCurrency(), Chaine(c.currency));
    // The control sum of a single transaction is its amount, whether or not that amount passes
    // validation: the row with -5 gives -5.
    EXPECT_EQ(debit.ControlSum(), ECurrency(c.value));
    // Stays empty for the rows without findings, so the same comparison also covers the valid
    // amounts.
    std::vector<std::string> expected;
    for (const char* finding : c.findings)
      expected.push_back(Finding(kError, finding, "Martin\\Montant"));
    EXPECT_EQ(FindingLines(Validate(debit, "Martin")), expected);
  }
}

TEST(DirectDebitTransaction,
     MandateIdentificationHasAtMostThirtyFiveCharacters) {
  for (size_t length : {1u, 35u, 36u}) {
    SCOPED_TRACE(length);
    Debit debit = ValidDebit("Martin");
    // Replaces the mandate that ValidDebit() set. The rest of the debit has no fault, so a single
    // finding can be expected.
    debit.SetMandate(Repeat('M', length), kSigned);
    const EBankingDataValidationMessageCollection messages =
        Validate(debit, "Martin");
    if (length <= 35) {
      EXPECT_TRUE(HasNoFinding(messages));
      continue;
    }
    ASSERT_EQ(messages.Size(), 1u);
    // The debit appends one "Mandat" for its direct debit transaction, which appends another for
    // the mandate.
    EXPECT_TRUE(IsFinding(messages[0], kError, kMandateTooLong,
                          "Martin\\Mandat\\Mandat"));
  }
}

TEST(DirectDebitTransactionInformation, MandateShortcutsFollowTheChain) {
  const DirectDebit without_mandate;
  // The rows break the chain from debit to transaction to mandate at one link after the other,
  // then leave it whole. A broken link must read as an empty text and an empty date.
  const struct {
    const char* name;
    const DirectDebit* direct_debit;  // null: SetMandate() is called instead
    const char* identification;
    BDate date;
  } cases[] = {
      {"no direct debit transaction", nullptr, "", BDate()},
      {"no mandate related information", &without_mandate, "", BDate()},
      {"mandate set", nullptr, "MANDAT-0042", kSigned},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Debit debit;
    // The second row passes a transaction that has no mandate. The third has an identification and
    // goes through SetMandate(). The first matches neither branch, so its debit keeps a null
    // transaction.
    if (c.direct_debit != nullptr)
      debit.SetDirectDebitTransaction(c.direct_debit);
    else if (*c.identification != '\0')
      debit.SetMandate(c.identification, c.date);
    EXPECT_EQ(debit.MandateIdentification(), Chaine(c.identification));
    EXPECT_EQ(debit.MandateDateOfSignature(), c.date);
  }
}

TEST(DirectDebitTransactionInformation, SetMandateStartsAFreshMandate) {
  Debit debit = ValidDebit("Martin");
  const DirectDebit amended = AmendedDirectDebit("MANDAT-0001");
  debit.SetDirectDebitTransaction(&amended);
  // Confirms that there are amendment details to lose; without them the checks after SetMandate()
  // would prove nothing.
  ASSERT_NE(debit.DirectDebitTransaction()
                ->MandateRelatedInformation()
                ->AmendmentInformationDetails(),
            nullptr);

  debit.SetMandate("MANDAT-0043", BDate(1, 6, 2024));
  // Looked up after SetMandate(), because the mandate held before has been replaced.
  const Mandate* mandate =
      debit.DirectDebitTransaction()->MandateRelatedInformation();
  ASSERT_NE(mandate, nullptr);
  EXPECT_EQ(mandate->MandateIdentification().ToUtf8(), "MANDAT-0043");
  EXPECT_EQ(mandate->DateOfSignature(), BDate(1, 6, 2024));
  EXPECT_FALSE(mandate->HasAmendmentIndicator());
  EXPECT_EQ(mandate->AmendmentInformationDetails(), nullptr);
}

TEST(DirectDebitTransactionInformation,
     AmendmentFindingsCarryTheWholeMandateChain) {
  DirectDebit direct_debit = AmendedDirectDebit(Repeat('A', 36));
  // The mandate and its details are copied out, changed and stored again from the inside out.
  // Changing these copies has no effect on direct_debit until both setters have run.
  Mandate mandate = *direct_debit.MandateRelatedInformation();
  Amendment details = *mandate.AmendmentInformationDetails();
  Block::CDebtorAccount original_account;
  original_account.SetIdentification(kBadIban);
  details.SetOriginalDebtorAccount(&original_account);
  mandate.SetAmendmentInformationDetails(&details);
  direct_debit.SetMandateRelatedInformation(&mandate);
  Debit debit = ValidDebit("Martin");
  // Puts the amended chain in place of the plain mandate from ValidDebit().
  debit.SetDirectDebitTransaction(&direct_debit);

  // The start "B\Martin" is the context given to Validate(). The two "Mandat" segments and
  // "Modifications" are added on the way down, and the original account adds one more.
  const std::string amendment = "B\\Martin\\Mandat\\Mandat\\Modifications";
  EXPECT_EQ(FindingLines(Validate(debit, "B\\Martin")),
            (std::vector<std::string>{
                Finding(kError,
                        "La longueur de la r\xE9"
                        "f\xE9rence de l'ancien mandat fait plus de 35 "
                        "caract\xE8res",
                        Chaine(amendment)),
                Finding(kCritical, "L'IBAN n'est pas valide",
                        Chaine(amendment + "\\Ancien compte d\xE9"
                                           "biteur")),
            }));
}

// Both ultimate parties are written to the file, so both are checked.
TEST(DirectDebitTransactionInformation, UltimatePartiesAreChecked) {
  Debit debit = ValidDebit("Martin");
  EPaymentData::CPaymentInformation::CUltimateDebtor payer;
  payer.SetName(Repeat('P', 71));
  // Setting an empty SIRET is not the same as setting none: it leaves an identification that is
  // then reported as not filled in. The beneficiary below gets no SIRET and has no such finding.
  payer.SetSiret("");
  debit.SetUltimateDebtor(&payer);
  Block::CUltimateCreditor beneficiary;
  beneficiary.SetName(Repeat('U', 71));
  debit.SetUltimateCreditor(&beneficiary);
  // The ultimate creditor, "Destinataire", reports before the ultimate debtor, "Donneur d'ordre",
  // although it was set second. The order comes from the validation, not from the setters.
  EXPECT_EQ(FindingLines(Validate(debit, "Martin")),
            (std::vector<std::string>{
                Finding(kError, kNameTooLong, "Martin\\Destinataire"),
                Finding(kError, kNameTooLong, "Martin\\Donneur d'ordre"),
                Finding(kError, "Le num\xE9ro de SIRET n'est pas renseign\xE9",
                        "Martin\\Donneur d'ordre\\Identification"),
            }));
}

TEST(DirectDebitTransactionInformation, UltimatePartiesAreSetAndClearedApart) {
  Debit debit = ValidDebit("Martin");
  // Clearing a party that was never set is allowed and leaves the other one null too.
  debit.SetUltimateCreditor(nullptr);
  EXPECT_EQ(debit.UltimateCreditor(), nullptr);
  EXPECT_EQ(debit.UltimateDebtor(), nullptr);

  EPaymentData::CPaymentInformation::CUltimateDebtor payer;
  payer.SetName("Payeur");
  debit.SetUltimateDebtor(&payer);
  Block::CUltimateCreditor beneficiary;
  beneficiary.SetName("Beneficiaire");
  debit.SetUltimateCreditor(&beneficiary);
  // Taken while both parties are set, so the checks at the end show that clearing them in debit
  // does not reach the copy.
  const Debit copy(debit);

  debit.SetUltimateCreditor(nullptr);
  EXPECT_EQ(debit.UltimateCreditor(), nullptr);
  // Clearing the creditor must leave the debtor in place, as the two are stored apart.
  ASSERT_NE(debit.UltimateDebtor(), nullptr);
  EXPECT_EQ(debit.UltimateDebtor()->Name(), "Payeur");
  debit.SetUltimateDebtor(nullptr);
  EXPECT_EQ(debit.UltimateDebtor(), nullptr);

  ASSERT_NE(copy.UltimateCreditor(), nullptr);
  EXPECT_EQ(copy.UltimateCreditor()->Name(), "Beneficiaire");
  ASSERT_NE(copy.UltimateDebtor(), nullptr);
  EXPECT_EQ(copy.UltimateDebtor()->Name(), "Payeur");
}

TEST(DirectDebitTransactionInformation, BlockNamesItAfterItsDebtor) {
  // A block uses the debtor's name as the segment of a transaction and falls back on its position
  // when the name is empty.
  const struct {
    const char* debtor;
    const char* context;
  } cases[] = {
      {"Martin Jeanne", "B\\Martin Jeanne"},
      {"", "B\\Transaction[2]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.debtor);
    Debit faulty = ValidDebit("Bernard");
    // The one fault of this debit. An empty debtor name is no finding by itself, so both rows
    // expect exactly one message.
    faulty.SetEndToEndIdentification("");
    faulty.SetDebtorName(c.debtor);
    Block block;
    // The block itself must report nothing for the count of one below to hold, so it gets a
    // creditor account and a local instrument.
    block.SetCreditorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                             EBIC(Chaine("BNPAFRPP")));
    block.SetLocalInstrument(
        Block::CPaymentTypeInformation::LocalInstrumentCORE);
    block.Add(ValidDebit("Petit"));
    // Added second, which gives "Transaction[2]": positions in the context count from one.
    block.Add(faulty);
    const EBankingDataValidationMessageCollection messages =
        Validate(block, "B");
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_TRUE(IsFinding(messages[0], kError, kEndToEndMissing, c.context));
  }
}

TEST(DirectDebitTransactionInformation, ControlSumsAddTheInstructedAmounts) {
  Block first;
  first.Add(ValidDebit("Martin", 49.9));
  first.Add(ValidDebit("Bernard", 25));
  Block second;
  second.Add(ValidDebit("Petit", 100.05));
  EDirectDebitData document;
  document.Add(first);
  document.Add(second);

  // The index counts from zero here, so Transaction(1) is Bernard's debit of 25.
  EXPECT_EQ(first.Transaction(1).ControlSum(), ECurrency(25));
  // The expected sums are added up as ECurrency values, not as doubles, so they follow the same
  // arithmetic as the amounts. The first block gives 74.90 and the document 174.95.
  EXPECT_EQ(first.ControlSum(), ECurrency(49.9) + ECurrency(25));
  EXPECT_EQ(document.ControlSum(),
            ECurrency(49.9) + ECurrency(25) + ECurrency(100.05));
  EXPECT_EQ(document.TransactionCount(), 3u);
}

TEST(DirectDebitTransactionInformation,
     DebtorAccountWithBankNameSetsTheAgentName) {
  Debit debit;
  debit.SetDebtorAccount(kDebtorIban, kDebtorBic, "La Banque Postale");
  EXPECT_EQ(debit.DebtorAccountIdentification(), kDebtorIban);
  EXPECT_EQ(debit.DebtorAgentBIC(), kDebtorBic);
  EXPECT_EQ(debit.DebtorAgentName().ToUtf8(), "La Banque Postale");

  // Without a bank name the account and the BIC change but the agent name stays. A caller who
  // moves the debtor to another bank has to pass the new name to replace the old one.
  debit.SetDebtorAccount(kOtherDebtorIban, kOtherDebtorBic);
  EXPECT_EQ(debit.DebtorAccount().Identification(), kOtherDebtorIban);
  EXPECT_EQ(debit.DebtorAgent().FinancialInstitutionIdentification().BIC(),
            kOtherDebtorBic);
  EXPECT_EQ(debit.DebtorAgentName().ToUtf8(), "La Banque Postale");
}

TEST(DirectDebitTransactionInformation, FindingsComeInTheOrderOfItsParts) {
  Debit debit;
  // Six characters where the code may have four.
  debit.SetPurpose("SALARY");
  debit.SetUnstructuredRemittanceInformation(Repeat('m', 141));
  Block::CUltimateCreditor beneficiary;
  beneficiary.SetName(Repeat('U', 71));
  debit.SetUltimateCreditor(&beneficiary);
  debit.SetMandate(Repeat('M', 36), kSigned);
  debit.SetDebtorAccountIdentification(kBadIban);
  EPaymentData::CIdentification::COtherIdentification bank_code;
  // The empty other identification of the agent has no line in the expected list.
  debit.DebtorAgent().FinancialInstitutionIdentification().SetOther(&bank_code);
  debit.SetDebtorName(Repeat('D', 71));
  // Leaves an empty SIRET behind, reported one level below the debtor under "Identification".
  debit.Debtor().SetSiret("");
  // Breaks two rules of the same part, so "Montant" appears twice, currency first.
  debit.SetInstructedAmount(ECurrency(-5), "USD");

  // The whole list is compared, so moving one check before another in the validation makes this
  // fail even when every finding is still there. The order runs from the transaction's own
  // reference through purpose, remittance information, ultimate creditor, mandate, account and
  // debtor to the amount.
  EXPECT_EQ(
      FindingLines(Validate(debit, "T")),
      (std::vector<std::string>{
          Finding(kError, kEndToEndMissing, "T"),
          Finding(kError, "Le code fait plus de 4 caract\xE8res",
                  "T\\Nature du paiement"),
          Finding(kError, "Le motif de paiement fait plus de 140 caract\xE8res",
                  "T\\Information[1]"),
          Finding(kError, kNameTooLong, "T\\Destinataire"),
          Finding(kError, kMandateTooLong, "T\\Mandat\\Mandat"),
          Finding(kCritical, "L'IBAN n'est pas valide",
                  "T\\Compte d\xE9"
                  "biteur"),
          Finding(kError, kNameTooLong,
                  "T\\D\xE9"
                  "biteur"),
          Finding(kError, "Le num\xE9ro de SIRET n'est pas renseign\xE9",
                  "T\\D\xE9"
                  "biteur\\Identification"),
          Finding(kError, "La devise doit \xEAtre l'Euro", "T\\Montant"),
          Finding(kError, "Le montant est inf\xE9rieur \xE0 0.01",
                  "T\\Montant"),
      }));
}

TEST(DirectDebitTransactionInformation,
     PointerSettersStoreCopiesAndNullClears) {
  Debit debit;
  // Not const, unlike in the other tests, because it is changed after it was handed over.
  DirectDebit direct_debit = AmendedDirectDebit("MANDAT-0001");
  Block::CUltimateCreditor beneficiary;
  beneficiary.SetName("ACME Services Sud");
  EPaymentData::CPaymentInformation::CUltimateDebtor payer;
  payer.SetName("Martin Paul");
  debit.SetDirectDebitTransaction(&direct_debit);
  debit.SetUltimateCreditor(&beneficiary);
  debit.SetUltimateDebtor(&payer);

  // Changing the caller's objects leaves the transaction's copies alone.
  direct_debit.SetMandate("AUTRE", BDate());
  beneficiary.SetName("Autre");
  payer.SetName("Autre");
  EXPECT_EQ(debit.MandateIdentification().ToUtf8(), "MANDAT-0042");
  EXPECT_EQ(debit.UltimateCreditor()->Name().ToUtf8(), "ACME Services Sud");
  EXPECT_EQ(debit.UltimateDebtor()->Name().ToUtf8(), "Martin Paul");

  debit.SetDirectDebitTransaction(nullptr);
  debit.SetUltimateCreditor(nullptr);
  debit.SetUltimateDebtor(nullptr);
  EXPECT_EQ(debit.DirectDebitTransaction(), nullptr);
  EXPECT_EQ(debit.UltimateCreditor(), nullptr);
  EXPECT_EQ(debit.UltimateDebtor(), nullptr);
}

TEST(DirectDebitTransactionInformation, CopiesAndClonesAreDeep) {
  // On the heap so that the source can be destroyed while its copy and its clone live on.
  auto original = std::make_unique<Debit>(ValidDebit("Martin", 12.34));
  const DirectDebit amended = AmendedDirectDebit("MANDAT-0001");
  original->SetDirectDebitTransaction(&amended);
  Block::CUltimateCreditor beneficiary;
  beneficiary.SetSiret("44306184100062");
  original->SetUltimateCreditor(&beneficiary);
  EPaymentData::CPaymentInformation::CUltimateDebtor payer;
  payer.SetName("Martin Paul");
  original->SetUltimateDebtor(&payer);
  EPaymentData::CIdentification::COtherIdentification bank_code;
  bank_code.SetIdentification("20041");
  // The agent is reached through a reference and changed in place, so there is no setter call to
  // store it back.
  original->DebtorAgent().FinancialInstitutionIdentification().SetOther(
      &bank_code);
  EPaymentData::CPrivateIdentification person;
  person.DateAndPlaceOfBirth().SetCityOfBirth("Lille");
  original->Debtor().SetIdentification(&person);
  original->SetUnstructuredRemittanceInformation("Abonnement juin 2024");

  const Debit copy(*original);
  // Clone() returns a pointer to the base class and the caller owns the object. Deleting it
  // through that type relies on a virtual destructor in the base.
  const std::unique_ptr<
      const EPaymentData::CPaymentInformation::CTransactionInformation>
      clone(original->Clone());
  // Any part still shared with the source would be gone from here on.
  original.reset();

  // Copy and clone must pass the same checks. The cast back to Debit holds because the clone was
  // made from a Debit, and it gives both list entries the same pointer type.
  for (const Debit* debit : {&copy, static_cast<const Debit*>(clone.get())}) {
    EXPECT_EQ(debit->EndToEndIdentification().ToUtf8(), "PRLV-Martin");
    EXPECT_EQ(debit->InstructedAmountValue(), ECurrency(12.34));
    EXPECT_EQ(debit->DirectDebitTransaction()
                  ->MandateRelatedInformation()
                  ->AmendmentInformationDetails()
                  ->OriginalMandateIdentification()
                  .ToUtf8(),
              "MANDAT-0001");
    EXPECT_EQ(debit->UltimateCreditor()->Siret().ToUtf8(), "44306184100062");
    EXPECT_EQ(debit->UltimateDebtor()->Name().ToUtf8(), "Martin Paul");
    EXPECT_EQ(debit->DebtorAccountIdentification(), kDebtorIban);
    EXPECT_EQ(debit->DebtorAgent()
                  .FinancialInstitutionIdentification()
                  .Other()
                  ->Identification()
                  .ToUtf8(),
              "20041");
    EXPECT_EQ(debit->DebtorAgentName().ToUtf8(), "La Banque Postale");
    // Fatal on purpose: the static_cast that follows is valid only if the identification is a
    // private one, and the cast itself checks nothing.
    ASSERT_TRUE(debit->Debtor().IsIdentificationPrivate());
    EXPECT_EQ(static_cast<const EPaymentData::CPrivateIdentification*>(
                  debit->Debtor().Identification())
                  ->DateAndPlaceOfBirth()
                  .CityOfBirth()
                  .ToUtf8(),
              "Lille");
    EXPECT_EQ(debit->RemittanceInformation()->InformationCount(), 1u);
  }
}

}  // namespace
