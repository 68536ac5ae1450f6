/*
 * Exercises the mandate held by a direct debit transaction and the amendment details nested inside
 * that mandate. Most tests build an object through its setters, then either read it back or run
 * Validate() with a short root context such as "M" or "D". The resulting findings are compared by
 * level, text and context path, where an owner appends a segment to the path before it checks a
 * nested part. Pointer setters take copies and null clears the part, which is why tests hand over
 * the addresses of locals and then change or destroy the source. The fixtures at the top are
 * constants, so the tests share no mutable state and can run in any order.
 */
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/model_test_support.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "support/findings.h"

namespace {

using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using orvsepa::test::HasNoFinding;
using orvsepa::test::IsFinding;
using orvsepa::test::Repeat;
using orvsepa::test::Validate;

using Block = EDirectDebitData::CPaymentInformation;
using DirectDebit =
    Block::CDirectDebitTransactionInformation::CDirectDebitTransaction;
using Mandate = DirectDebit::CMandateRelatedInformation;
using Amendment = Mandate::CAmendmentInformationDetails;
using Agent = EPaymentData::CPaymentInformation::CFinancialAgent;
using Message = EBankingDataValidationMessage;

constexpr Message::LevelCode kCritical = Message::LevelCriticalError;
constexpr Message::LevelCode kError = Message::LevelError;

// The escapes are Latin-1 bytes, \xE8 being e with a grave accent, so the expected bytes do not
// depend on the encoding of the source.
constexpr char kMandateTooLong[] =
    "L'identificateur du mandat fait plus de 35 caract\xE8res";
// The literal is split after \xE9 because a hex escape takes in every hex digit that follows:
// joined, the f of "férence" would become part of the escape.
constexpr char kOriginalMandateTooLong[] =
    "La longueur de la r\xE9"
    "f\xE9rence de l'ancien mandat fait plus de 35 caract\xE8res";

const EIBAN kDebtorIban(Chaine("FR1420041010050500013M02606"));
// Differs from kDebtorIban only in its check digits, 15 instead of 14. The modulo 97 remainder of
// a valid IBAN is 1; here it becomes 2, so the number is rejected although its length and layout
// are right.
const EIBAN kBadIban(Chaine("FR1520041010050500013M02606"));
const EBIC kDebtorBic(Chaine("PSSTFRPPLIL"));
const BDate kSigned(12, 3, 2021);

// Sets nothing but the identification. The original creditor, account and agent stay null, so
// findings on the result can come from the identification alone.
Amendment DetailsWithOriginalIdentification(const Chaine& identification) {
  Amendment details;
  details.SetOriginalMandateIdentification(identification);
  return details;
}

TEST(CMandateRelatedInformation, NewMandateHasItsDefaultsAndNoFinding) {
  const Mandate mandate;
  EXPECT_TRUE(mandate.MandateIdentification().IsEmpty());
  EXPECT_TRUE(mandate.DateOfSignature().IsEmpty());
  EXPECT_FALSE(mandate.HasAmendmentIndicator());
  // Null stands for a mandate that was not amended, so callers have to test the pointer before
  // following it.
  EXPECT_EQ(mandate.AmendmentInformationDetails(), nullptr);
  // Neither the empty identification nor the unset date is reported.
  EXPECT_TRUE(HasNoFinding(Validate(mandate, "M")));
}

TEST(CMandateRelatedInformation, AmendmentIndicatorIsATriState) {
  enum Step { kSetFalse, kSetTrue, kReset };
  const struct {
    Step step;
    bool has;
    bool value;
  } cases[] = {
      {kSetFalse, true, false},
      {kSetTrue, true, true},
      // Not set reads as true, like the batch booking of a block.
      {kReset, false, true},
  };
  // One mandate goes through all the steps, so the order of the rows matters: true overwrites an
  // explicit false, and the reset acts on an indicator that is set.
  Mandate mandate;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    if (c.step == kReset)
      mandate.ResetAmendmentIndicator();
    else
      mandate.SetAmendmentIndicator(c.step == kSetTrue);
    EXPECT_EQ(mandate.HasAmendmentIndicator(), c.has);
    // The value alone cannot tell "not set" from "true", as both read true. Code that needs the
    // difference has to ask HasAmendmentIndicator() as well.
    EXPECT_EQ(mandate.AmendmentIndicator(), c.value);
  }
}

TEST(CMandateRelatedInformation, DateOfSignatureCanBeReset) {
  Mandate mandate;
  mandate.SetDateOfSignature(kSigned);
  EXPECT_EQ(mandate.DateOfSignature(), kSigned);
  // A reset brings back the empty date of a new mandate, which validation accepts.
  mandate.ResetDateOfSignature();
  EXPECT_TRUE(mandate.DateOfSignature().IsEmpty());
}

TEST(CMandateRelatedInformation, IdentificationHasAtMostThirtyFiveCharacters) {
  // Covers the empty text and both sides of the limit: 0 and 35 characters pass, 36 gives one
  // error.
  for (size_t length : {0u, 35u, 36u}) {
    SCOPED_TRACE(length);
    Mandate mandate;
    mandate.SetMandateIdentification(Repeat('M', length));
    const EBankingDataValidationMessageCollection messages =
        Validate(mandate, "M");
    if (length <= 35) {
      EXPECT_TRUE(HasNoFinding(messages));
      continue;
    }
    // A fatal assertion, because messages[0] is read next and must exist.
    ASSERT_EQ(messages.Size(), 1u);
    // The mandate reports its own texts under the context it was given, here plain "M"; the
    // segment that names the mandate comes from its owner.
    EXPECT_TRUE(IsFinding(messages[0], kError, kMandateTooLong, "M"));
  }
}

TEST(CMandateRelatedInformation,
     AmendmentDetailsAreCheckedWhateverTheIndicator) {
  enum Indicator { kNotSet, kFalse, kTrue };
  // 36 characters, one over the limit, so a finding is due whenever the details are looked at. One
  // object serves all three rounds because the setter only copies it.
  const Amendment details = DetailsWithOriginalIdentification(Repeat('A', 36));
  for (Indicator indicator : {kNotSet, kFalse, kTrue}) {
    SCOPED_TRACE(indicator);
    Mandate mandate;
    mandate.SetMandateIdentification(Repeat('M', 36));
    // For kNotSet the setter is not called at all, which is a different state from passing false.
    if (indicator != kNotSet) mandate.SetAmendmentIndicator(indicator == kTrue);
    mandate.SetAmendmentInformationDetails(&details);
    // The same two findings are expected in all three rounds, so the indicator does not switch the
    // check of the details on or off. Comparing the whole list also fixes the order: the mandate's
    // own text first, then the details under the added "Modifications" segment.
    EXPECT_EQ(FindingLines(Validate(mandate, "M")),
              (std::vector<std::string>{
                  Finding(kError, kMandateTooLong, "M"),
                  Finding(kError, kOriginalMandateTooLong, "M\\Modifications"),
              }));
  }
}

TEST(CMandateRelatedInformation, CopiesAreDeepAndSettersStoreCopies) {
  Amendment details = DetailsWithOriginalIdentification("MANDAT-0001");
  // Held on the heap so that the source can be destroyed before its copy is read.
  auto original = std::make_unique<Mandate>();
  original->SetMandateIdentification("MANDAT-0042");
  original->SetDateOfSignature(kSigned);
  original->SetAmendmentIndicator(false);
  original->SetAmendmentInformationDetails(&details);
  // Changes the caller's object after it was handed over. The mandate must still answer
  // "MANDAT-0001" below, which it could not do if it had kept the pointer.
  details.SetOriginalMandateIdentification("AUTRE");

  const Mandate copy(*original);
  // From here on a copy that shared the details with its source would point to a destroyed object.
  original.reset();
  EXPECT_EQ(copy.MandateIdentification().ToUtf8(), "MANDAT-0042");
  EXPECT_EQ(copy.DateOfSignature(), kSigned);
  EXPECT_TRUE(copy.HasAmendmentIndicator());
  // An explicit false has to survive the copy. Had the copy lost the indicator, it would read
  // true, the value of an unset one.
  EXPECT_FALSE(copy.AmendmentIndicator());
  ASSERT_NE(copy.AmendmentInformationDetails(), nullptr);
  EXPECT_EQ(copy.AmendmentInformationDetails()
                ->OriginalMandateIdentification()
                .ToUtf8(),
            "MANDAT-0001");

  // Clearing the details of a second copy must leave the first untouched, so the two cannot own
  // the same details object.
  Mandate cleared(copy);
  cleared.SetAmendmentInformationDetails(nullptr);
  EXPECT_EQ(cleared.AmendmentInformationDetails(), nullptr);
  EXPECT_NE(copy.AmendmentInformationDetails(), nullptr);
}

TEST(CDirectDebitTransaction, MandateIsReplacedEvenFromItsOwnTexts) {
  DirectDebit transaction;
  // Null is accepted when there is no mandate to clear.
  transaction.SetMandateRelatedInformation(nullptr);
  EXPECT_EQ(transaction.MandateRelatedInformation(), nullptr);

  Mandate mandate;
  // Exactly 35 characters, the longest identification that passes validation.
  mandate.SetMandateIdentification("MANDAT-DE-PLUS-DE-QUINZE-CARACTERES");
  mandate.SetDateOfSignature(BDate(12, 3, 2021));
  Amendment details;
  details.SetOriginalMandateIdentification("MANDAT-0001");
  mandate.SetAmendmentInformationDetails(&details);
  transaction.SetMandateRelatedInformation(&mandate);
  // The argument is the very mandate the transaction holds. The setter must copy it, or notice
  // that it is the same object, before releasing the old one; otherwise it would read a destroyed
  // mandate.
  transaction.SetMandateRelatedInformation(
      transaction.MandateRelatedInformation());
  // Taken before SetMandate(), so it still has the amendment details. The checks at the end use it
  // to show that storing the mandate onto itself lost nothing.
  const DirectDebit copy(transaction);

  // A fresh mandate made of the held one's own identification and date.
  const Mandate& held = *transaction.MandateRelatedInformation();
  // Both arguments come from the mandate about to be replaced, so they must be read before it is
  // released. The reference held may dangle after this call, hence the new lookups below.
  transaction.SetMandate(held.MandateIdentification(), held.DateOfSignature());
  ASSERT_NE(transaction.MandateRelatedInformation(), nullptr);
  EXPECT_EQ(transaction.MandateIdentification(),
            "MANDAT-DE-PLUS-DE-QUINZE-CARACTERES");
  EXPECT_EQ(transaction.MandateDateOfSignature(), BDate(12, 3, 2021));
  // Identification and date are unchanged, yet the details are gone: the mandate was rebuilt, not
  // edited.
  EXPECT_EQ(
      transaction.MandateRelatedInformation()->AmendmentInformationDetails(),
      nullptr);

  transaction.SetMandateRelatedInformation(nullptr);
  EXPECT_EQ(transaction.MandateRelatedInformation(), nullptr);
  // Without a mandate the shortcut gives an empty text instead of following a null pointer.
  EXPECT_EQ(transaction.MandateIdentification(), "");
  ASSERT_NE(copy.MandateRelatedInformation(), nullptr);
  ASSERT_NE(copy.MandateRelatedInformation()->AmendmentInformationDetails(),
            nullptr);
  EXPECT_EQ(copy.MandateRelatedInformation()
                ->AmendmentInformationDetails()
                ->OriginalMandateIdentification(),
            "MANDAT-0001");
}

TEST(CAmendmentInformationDetails, NewDetailsHoldNothingAndReportNothing) {
  const Amendment details;
  EXPECT_TRUE(details.OriginalMandateIdentification().IsEmpty());
  EXPECT_EQ(details.OriginalCreditorSchemeIdentification(), nullptr);
  EXPECT_EQ(details.OriginalDebtorAccount(), nullptr);
  EXPECT_EQ(details.OriginalDebtorAgent(), nullptr);
  EXPECT_TRUE(HasNoFinding(Validate(details, "D")));
}

TEST(CAmendmentInformationDetails,
     OriginalIdentificationHasAtMostThirtyFiveCharacters) {
  for (size_t length : {35u, 36u}) {
    SCOPED_TRACE(length);
    // The details report under the bare context "D"; the "Modifications" segment is added by the
    // mandate that owns them.
    const EBankingDataValidationMessageCollection messages =
        Validate(DetailsWithOriginalIdentification(Repeat('A', length)), "D");
    if (length <= 35) {
      EXPECT_TRUE(HasNoFinding(messages));
      continue;
    }
    ASSERT_EQ(messages.Size(), 1u);
    EXPECT_TRUE(IsFinding(messages[0], kError, kOriginalMandateTooLong, "D"));
  }
}

TEST(CAmendmentInformationDetails, OriginalPartsReportUnderTheirSegments) {
  // The creditor scheme identification reports nothing, even with an
  // organisation identification whose other identification is faulty.
  EPaymentData::COrganisationIdentification organisation;
  EPaymentData::CIdentification::COtherIdentification empty_other;
  organisation.SetOther(&empty_other);
  Block::CCreditorSchemeIdentification original_creditor;
  // 71 characters, one more than a name may have where names are checked, but the original
  // creditor yields no finding for it.
  original_creditor.SetName(Repeat('N', 71));
  original_creditor.SetIdentification(&organisation);
  Block::CDebtorAccount original_account;
  original_account.SetIdentification(kBadIban);
  Agent original_agent;
  // The agent gets the same empty other identification, and it too is absent from the expected
  // list.
  original_agent.FinancialInstitutionIdentification().SetOther(&empty_other);

  Amendment details = DetailsWithOriginalIdentification(Repeat('A', 36));
  details.SetOriginalCreditorSchemeIdentification(&original_creditor);
  details.SetOriginalDebtorAccount(&original_account);
  details.SetOriginalDebtorAgent(&original_agent);

  // Of the four parts filled with unusual values, two report: the identification as an error, then
  // the account as a critical error under its own segment.
  EXPECT_EQ(FindingLines(Validate(details, "D")),
            (std::vector<std::string>{
                Finding(kError, kOriginalMandateTooLong, "D"),
                Finding(kCritical, "L'IBAN n'est pas valide",
                        "D\\Ancien compte d\xE9"
                        "biteur"),
            }));
}

TEST(CAmendmentInformationDetails, CopiesAreDeepAndSettersStoreCopies) {
  Block::CCreditorSchemeIdentification original_creditor;
  original_creditor.SetICS("FR98ZZZ654321");
  Block::CDebtorAccount original_account;
  original_account.SetIdentification(kDebtorIban);
  Agent original_agent;
  original_agent.FinancialInstitutionIdentification().SetBIC(kDebtorBic);

  auto original = std::make_unique<Amendment>(
      DetailsWithOriginalIdentification("MANDAT-0001"));
  original->SetOriginalCreditorSchemeIdentification(&original_creditor);
  original->SetOriginalDebtorAccount(&original_account);
  original->SetOriginalDebtorAgent(&original_agent);
  // The details hold copies: the caller's objects may change or go.
  original_creditor.SetICS("AUTRE");
  original_account.SetIdentification(kBadIban);
  original_agent.FinancialInstitutionIdentification().SetBIC(EBIC());

  const Amendment copy(*original);
  // The copy must own its three parts by now, as those of the source go away with it.
  original.reset();
  EXPECT_EQ(copy.OriginalMandateIdentification().ToUtf8(), "MANDAT-0001");
  ASSERT_NE(copy.OriginalCreditorSchemeIdentification(), nullptr);
  EXPECT_EQ(copy.OriginalCreditorSchemeIdentification()->ICS().ToUtf8(),
            "FR98ZZZ654321");
  ASSERT_NE(copy.OriginalDebtorAccount(), nullptr);
  EXPECT_EQ(copy.OriginalDebtorAccount()->Identification(), kDebtorIban);
  ASSERT_NE(copy.OriginalDebtorAgent(), nullptr);
  EXPECT_EQ(
      copy.OriginalDebtorAgent()->FinancialInstitutionIdentification().BIC(),
      kDebtorBic);

  Amendment cleared(copy);
  cleared.SetOriginalCreditorSchemeIdentification(nullptr);
  cleared.SetOriginalDebtorAccount(nullptr);
  cleared.SetOriginalDebtorAgent(nullptr);
  EXPECT_EQ(cleared.OriginalCreditorSchemeIdentification(), nullptr);
  EXPECT_EQ(cleared.OriginalDebtorAccount(), nullptr);
  EXPECT_EQ(cleared.OriginalDebtorAgent(), nullptr);
}

TEST(CDirectDebitTransaction, MandateIsCheckedUnderOneMoreMandatSegment) {
  const DirectDebit without_mandate;
  EXPECT_EQ(without_mandate.MandateRelatedInformation(), nullptr);
  // A missing mandate is no finding at this level.
  EXPECT_TRUE(HasNoFinding(Validate(without_mandate, "T\\Mandat")));

  DirectDebit direct_debit;
  direct_debit.SetMandate(Repeat('M', 36), kSigned);
  // The caller already passes a "Mandat" segment and the transaction appends another for the
  // mandate it holds, giving "T\Mandat\Mandat".
  const EBankingDataValidationMessageCollection messages =
      Validate(direct_debit, "T\\Mandat");
  ASSERT_EQ(messages.Size(), 1u);
  EXPECT_TRUE(
      IsFinding(messages[0], kError, kMandateTooLong, "T\\Mandat\\Mandat"));
}

TEST(CDirectDebitTransaction, SetMandateReplacesTheWholeMandate) {
  const Amendment details = DetailsWithOriginalIdentification("MANDAT-0001");
  Mandate amended;
  amended.SetMandateIdentification("MANDAT-0042");
  amended.SetAmendmentIndicator(true);
  amended.SetAmendmentInformationDetails(&details);
  DirectDebit direct_debit;
  EXPECT_TRUE(direct_debit.MandateIdentification().IsEmpty());
  EXPECT_TRUE(direct_debit.MandateDateOfSignature().IsEmpty());

  direct_debit.SetMandateRelatedInformation(&amended);
  EXPECT_EQ(direct_debit.MandateIdentification().ToUtf8(), "MANDAT-0042");

  // Builds a new mandate in place of the amended one, so the indicator and the details set above
  // do not carry over to MANDAT-0043.
  direct_debit.SetMandate("MANDAT-0043", kSigned);
  // Fetched after SetMandate(), since a pointer taken earlier could refer to the replaced mandate.
  const Mandate* mandate = direct_debit.MandateRelatedInformation();
  ASSERT_NE(mandate, nullptr);
  EXPECT_EQ(direct_debit.MandateIdentification().ToUtf8(), "MANDAT-0043");
  EXPECT_EQ(direct_debit.MandateDateOfSignature(), kSigned);
  EXPECT_FALSE(mandate->HasAmendmentIndicator());
  EXPECT_EQ(mandate->AmendmentInformationDetails(), nullptr);

  const DirectDebit copy(direct_debit);
  direct_debit.SetMandateRelatedInformation(nullptr);
  EXPECT_EQ(direct_debit.MandateRelatedInformation(), nullptr);
  EXPECT_EQ(copy.MandateIdentification().ToUtf8(), "MANDAT-0043");
}

}  // namespace
