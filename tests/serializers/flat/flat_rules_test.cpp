/*
 * Exercises the rules shared by the fixed-width formats: the context given to a finding, the check
 * of an account, the choice of the remittance text, the split of an IBAN into RIB parts, and the
 * limits that field widths put on amounts, totals and record counts. The checks return a bool and
 * also add findings to a collection, so their tests look at both. Findings are compared as a
 * complete list, which makes an unexpected extra finding fail as surely as a lost one. The tests
 * share no state.
 */
#include "serializers/flat/flat_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "orvsepa/model/remittance_information.h"
#include "serializers/flat/flat_documents.h"
#include "support/findings.h"

namespace {

namespace flat = orvsepa::flat;
using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using orvsepa::test::HasNoFinding;
using Message = EBankingDataValidationMessage;
using Remittance = flat::Transaction::CRemittanceInformation;

TEST(OperationContext, NamesTheCounterpartyOrTheTransactionNumber) {
  // The index passed in counts from 0 and the text from 1, so 11 gives Transaction[12]. A name,
  // when there is one, replaces the number.
  EXPECT_EQ(flat::OperationContext("Export CFONB", "Dupont", 0),
            "Export CFONB\\Dupont");
  EXPECT_EQ(flat::OperationContext("Export CFONB", "", 0),
            "Export CFONB\\Transaction[1]");
  EXPECT_EQ(flat::OperationContext("Export CFONB", "", 11),
            "Export CFONB\\Transaction[12]");
}

TEST(CheckFrenchAccount, ReportsForeignAccountsAndWrongKeys) {
  const struct {
    const char* name;
    EIBAN iban;
    // Only the foreign account gives false. A wrong key is a warning and still true, and an
    // invalid or empty IBAN passes with no finding, so a true result does not mean that the
    // account is usable.
    bool result;
    std::vector<std::string> findings;
  } cases[] = {
      {"french", orvsepa::test::flat::DebtorIban(), true, {}},
      {"invalid", orvsepa::test::flat::InvalidIban(), true, {}},
      {"empty", EIBAN(), true, {}},
      {"foreign",
       orvsepa::test::flat::ForeignIban(),
       false,
       {Finding(Message::LevelCriticalError,
                flat::kToFrenchAccount.Kind().french, "Ctx")}},
      {"wrong key",
       orvsepa::test::flat::WrongKeyIban(),
       true,
       {Finding(Message::LevelWarning, flat::kDebtorRibInvalid.Kind().french,
                "Ctx")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new collection for each case: findings accumulate, and those of an earlier case would
    // spoil the comparison below.
    EBankingDataValidationMessageCollection messages;
    EXPECT_EQ(flat::CheckFrenchAccount(c.iban, messages, "Ctx",
                                       flat::kToFrenchAccount,
                                       flat::kDebtorRibInvalid),
              c.result);
    EXPECT_EQ(FindingLines(messages), c.findings);
  }
}

// A remittance information of a kind other than the unstructured one.
class HostInformation : public Remittance::CInformation {
 public:
  void GetValidationMessages(EBankingDataValidationMessageCollection&,
                             const Chaine&) const override {}
  // The copy is allocated with new and returned as a raw pointer, so whoever calls this has to
  // take ownership of it.
  CInformation* Clone() const override { return new HostInformation(*this); }
};

// Null stands for "no text" whatever the cause: no remittance information, no entry in it, or a
// first entry that has neither text nor reference. Later entries are not searched.
TEST(FirstRemittanceText, IsTheFirstEntrysTextOrReference) {
  orvsepa::test::flat::CtTransfer transaction;
  EXPECT_EQ(flat::FirstRemittanceText(transaction), nullptr);

  Remittance empty;
  transaction.SetRemittanceInformation(&empty);
  EXPECT_EQ(flat::FirstRemittanceText(transaction), nullptr);

  // The first entry is of a kind with no text to give, and it hides "SECOND": the result is null,
  // not the next usable entry.
  Remittance host_kind_first;
  const HostInformation host_kind;
  host_kind_first.Add(&host_kind);
  host_kind_first.AddUnstructuredData("SECOND");
  transaction.SetRemittanceInformation(&host_kind_first);
  EXPECT_EQ(flat::FirstRemittanceText(transaction), nullptr);

  Remittance reference_first;
  const Remittance::CStructuredInformation reference("SCOR",
                                                     "RF18539007547034");
  reference_first.Add(&reference);
  reference_first.AddUnstructuredData("SECOND");
  transaction.SetRemittanceInformation(&reference_first);
  // ASSERT rather than EXPECT, because the next line dereferences the pointer.
  ASSERT_NE(flat::FirstRemittanceText(transaction), nullptr);
  EXPECT_EQ(*flat::FirstRemittanceText(transaction), "RF18539007547034");

  // A type without a reference gives null, not a pointer to an empty string.
  Remittance type_only;
  const Remittance::CStructuredInformation no_reference("SCOR", "");
  type_only.Add(&no_reference);
  transaction.SetRemittanceInformation(&type_only);
  EXPECT_EQ(flat::FirstRemittanceText(transaction), nullptr);

  Remittance two_texts;
  two_texts.AddUnstructuredData("FIRST");
  two_texts.AddUnstructuredData("SECOND");
  transaction.SetRemittanceInformation(&two_texts);
  ASSERT_NE(flat::FirstRemittanceText(transaction), nullptr);
  EXPECT_EQ(*flat::FirstRemittanceText(transaction), "FIRST");
}

TEST(RibParts, AreThePartsOfGetRib) {
  const char* const ibans[] = {
      "FR7630006000011234567890189",  // a French RIB
      "MC5811222000010123456789030",  // Monaco, a RIB too
      "FR76300060000112345678901",    // cut short: no RIB
      "DE89370400440532013000",       // no RIB
      "",
  };
  for (const char* text : ibans) {
    SCOPED_TRACE(text);
    const EIBAN iban{Chaine(text)};
    // GetRIB is the yardstick here: for the texts that make no RIB, the parts must equal whatever
    // it returns.
    const sRIB rib = iban.GetRIB();
    const flat::RibParts parts(iban);
    // The names differ between the two types: bank_code is held against agence, and branch_code
    // against guichet.
    EXPECT_EQ(parts.bank_code, rib.agence.View());
    EXPECT_EQ(parts.branch_code, rib.guichet.View());
    EXPECT_EQ(parts.account_number, rib.compte.View());
    EXPECT_EQ(parts.key, rib.cle.View());
  }
}

// Raw values are ten-thousandths, so a cent is 100 of them: 12345649 gives 123456 and 12345650
// gives 123457, with negatives mirrored. Near the 64-bit limit, adding 50 before dividing would
// overflow for the maximum, whose remainder of 7 rounds down, while 9223372036854775750 has a
// remainder of exactly 50 and must round up.
TEST(Cents, RoundsHalfAwayFromZero) {
  const struct {
    int64_t raw;
    int64_t cents;
  } cases[] = {
      {0, 0},
      {12345600, 123456},
      {12345649, 123456},
      {12345650, 123457},
      {-12345649, -123456},
      {-12345650, -123457},
      {214748364800, 2147483648},
      {std::numeric_limits<int64_t>::max(),
       std::numeric_limits<int64_t>::max() / 100},
      {std::numeric_limits<int64_t>::min(),
       std::numeric_limits<int64_t>::min() / 100},
      {9223372036854775750, 92233720368547758},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    EXPECT_EQ(flat::Cents(ECurrency::FromRaw(c.raw)), c.cents);
  }
}

TEST(CentsTotal, KnowsWhetherItFitsItsField) {
  constexpr flat::Field kAmount{103, 16};
  flat::CentsTotal total;
  EXPECT_TRUE(total.FitsIn(kAmount));
  total.Add(9999999999999999);
  EXPECT_EQ(total.Value(), 9999999999999999);
  EXPECT_TRUE(total.FitsIn(kAmount));
  // One cent more makes 10000000000000000, which has 17 digits for a field of 16.
  total.Add(1);
  EXPECT_FALSE(total.FitsIn(kAmount));

  // A sum past the 64-bit range never fits, even when it comes back.
  flat::CentsTotal overflowing;
  overflowing.Add(std::numeric_limits<int64_t>::max());
  overflowing.Add(1);
  overflowing.Add(-2);
  // The last addition brings the plain sum back to the maximum less 1. A field of 160 digits rules
  // out width as the cause, so only a remembered overflow can refuse it.
  EXPECT_FALSE(overflowing.FitsIn(flat::Field{1, 160}));
}

TEST(CheckAmountFits, RefusesWhatTheFieldCannotHold) {
  constexpr flat::Field kAmount{103, 16};
  EBankingDataValidationMessageCollection messages;
  EXPECT_TRUE(flat::CheckAmountFits(9999999999999999, kAmount, messages, "A"));
  // The sign takes a place in the field: 15 digits and a minus fill the 16 characters, and the
  // value refused below for "B" needs 17.
  EXPECT_TRUE(flat::CheckAmountFits(-999999999999999, kAmount, messages, "A"));
  EXPECT_TRUE(HasNoFinding(messages));
  EXPECT_FALSE(
      flat::CheckAmountFits(10000000000000000, kAmount, messages, "A"));
  EXPECT_FALSE(
      flat::CheckAmountFits(-1000000000000000, kAmount, messages, "B"));

  flat::CentsTotal total;
  total.Add(10000000000000000);
  EXPECT_FALSE(flat::CheckTotalFits(total, kAmount, messages, "C"));
  // One collection served all the calls, and the contexts A, B and C show which call left which
  // finding, in the order of the calls.
  EXPECT_EQ(FindingLines(messages),
            (std::vector<std::string>{
                Finding(Message::LevelError,
                        flat::kAmountTooLarge.Kind().french, "A"),
                Finding(Message::LevelError,
                        flat::kAmountTooLarge.Kind().french, "B"),
                Finding(Message::LevelError, flat::kTotalTooLarge.Kind().french,
                        "C")}));
}

TEST(CheckRecordCount, RefusesFilesPastTheSequenceField) {
  // A header, the details and a total, numbered from 1 in six digits.
  constexpr flat::Field kSequence{3, 6};
  // The header and the total add two records to the operations: 999997 makes 999999, the last
  // number of six digits, and 999998 makes 1000000. The largest unsigned int is there because
  // adding 2 to it in its own type wraps round to 1, which would seem to fit.
  const struct {
    unsigned int operations;
    bool result;
  } cases[] = {
      {0, true},       {1, true},
      {999997, true},  // the total is record 999999
      {999998, false}, {std::numeric_limits<unsigned int>::max(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.operations);
    EBankingDataValidationMessageCollection messages;
    EXPECT_EQ(flat::CheckRecordCount(c.operations, kSequence, messages, "R"),
              c.result);
    EXPECT_EQ(FindingLines(messages),
              c.result ? std::vector<std::string>{}
                       : std::vector<std::string>{Finding(
                             Message::LevelError,
                             "Le nombre d'op\xE9rations est trop \xE9lev\xE9 "
                             "pour le format",
                             "R")});
  }
}

}  // namespace
