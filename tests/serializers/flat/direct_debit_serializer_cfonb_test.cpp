/*
 * Checks the CFONB direct debit export from two sides: the bytes it writes and the findings it
 * gives before writing. The writing tests pass a document through Write, split the result with
 * Records and compare whole records or single fields by position and width. The checking tests
 * share a fixture that runs one document through each quality level and keeps the messages.
 * Documents start from the valid ones of flat_documents.h, and a test then spoils just the values
 * it is about, so each expected finding can be traced to one setter. Expected texts are Latin-1
 * bytes and must match exactly, context path included.
 */
#include "orvsepa/serializers/flat/direct_debit_serializer_cfonb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvsepa/platform/inet_memory_ostream.h"
#include "serializers/flat/cfonb_test_support.h"
#include "serializers/flat/flat_documents.h"
#include "support/findings.h"
#include "support/quality_levels.h"

namespace {

namespace docs = orvsepa::test::flat;
using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using orvsepa::test::HasNoFinding;
using orvsepa::test::cfonb::Field;
using orvsepa::test::cfonb::Record;
using orvsepa::test::cfonb::Records;
using Level = EBankingDataValidationMessageCollection::QualityLevel;
using Message = EBankingDataValidationMessage;

using orvsepa::test::kLow;
using orvsepa::test::kNormal;
using orvsepa::test::kStrict;

// The literal is cut after \xE7 because a hex escape takes as many hex digits as follow it: the
// "a" of "aise" would otherwise join the escape. The same cut recurs wherever an accented byte
// stands before a digit or a letter from a to f.
const char kFromFrance[] =
    "Le format ne peut \xEAtre employ\xE9 qu'\xE0 partir d'un compte tenu dans "
    "une banque fran\xE7"
    "aise";
// In a direct debit the money goes to the creditor, so this wording belongs to a foreign creditor
// account and the one above to a foreign debtor account.
const char kToFrance[] =
    "Le format ne peut \xEAtre employ\xE9 qu'\xE0 destination d'un compte tenu "
    "dans une banque fran\xE7"
    "aise";
// Expected for a debtor account whose IBAN is valid but whose RIB key does not match, as
// WrongKeyIban builds it.
const char kDebtorRib[] =
    "Le RIB du d\xE9"
    "biteur n'est pas valide";
const char kCreditorRib[] = "Le RIB do compte de destination n'est pas valide";

// Each call uses its own serializer and stream, so the line end setting of one call cannot reach
// the next.
std::string Write(const EDirectDebitData& document, bool end_of_line = true) {
  EDirectDebitSerializerCFONB serializer;
  serializer.SetEndOfLine(end_of_line);
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return stream.Content();
}

TEST(EDirectDebitSerializerCFONB, IsTheCfonbFormat) {
  // Alloc hands back a pointer to the base class; the unique_ptr takes it over, and the cast then
  // proves which class was chosen for the format.
  std::unique_ptr<EDirectDebitSerializer> serializer(
      EDirectDebitSerializer::Alloc(EDirectDebitSerializer::FormatCFONB));
  ASSERT_NE(dynamic_cast<EDirectDebitSerializerCFONB*>(serializer.get()),
            nullptr);
  EXPECT_EQ(serializer->Context(), "Export CFONB");
  EXPECT_TRUE(serializer->EndOfLine());
  EXPECT_TRUE(serializer->UTF8InHeader());
}

// Covers the full layout: a header with the creditor's details, one record per debit and a total.
// The two debits hold their accounts at different banks, so a mix-up between debtor fields, or
// between creditor and debtor, would show.
TEST(EDirectDebitSerializerCFONB, WritesTheCreditorInTheHeaderAndDebtors) {
  docs::DdBlock block = docs::DebitBlock();
  block.Add(docs::Debit("DUPONT", ECurrency::FromText("49.90")));
  // In cents this is 2147483700, just above the largest signed 32-bit value, 2147483647. An amount
  // or total held in 32 bits would therefore come out wrong.
  docs::DdDebit martin = docs::Debit("MARTIN", ECurrency(21474837), "PRLV-002");
  // With no remittance information the debit must still be written; its expected record simply has
  // no entry at position 119.
  martin.SetRemittanceInformation(nullptr);
  martin.SetDebtorAccount(docs::DebtorIban(), EBIC(Chaine("AGRIFRPP")),
                          "CREDIT AGRICOLE");
  block.Add(martin);

  const std::string file = Write(docs::DebitDocument(block));
  // Four records of 160 characters, each followed by a two-character line end: 4 * 162 = 648.
  EXPECT_EQ(file.size(), 4 * 162u);
  // The bank code stands apart from the rest of the account: 20041 at 150, the branch 01005 at 87
  // and the account number at 92. The date 15 June 2024 becomes "15064" at 26, with one digit for
  // the year. The total is 4990 + 2147483700 = 2147488690 cents.
  EXPECT_EQ(Records(file), (std::vector<std::string>{
                               Record({{1, "03"},
                                       {3, "08"},
                                       {13, "654321"},
                                       {26, "15064"},
                                       {31, "ACME SA"},
                                       {55, "PRL0601"},
                                       {81, "E"},
                                       {87, "00001"},
                                       {92, "12345678901"},
                                       {150, "30006"}}),
                               Record({{1, "06"},
                                       {3, "08"},
                                       {13, "654321"},
                                       {19, "PRLV-001"},
                                       {31, "DUPONT"},
                                       {55, "LA BANQUE POSTALE"},
                                       {87, "01005"},
                                       {92, "0500013M026"},
                                       {103, "0000000000004990"},
                                       {119, "ABONNEMENT JUIN"},
                                       {150, "20041"}}),
                               Record({{1, "06"},
                                       {3, "08"},
                                       {13, "654321"},
                                       {19, "PRLV-002"},
                                       {31, "MARTIN"},
                                       {55, "CREDIT AGRICOLE"},
                                       {87, "00001"},
                                       {92, "12345678901"},
                                       {103, "0000002147483700"},
                                       {150, "30006"}}),
                               Record({{1, "08"},
                                       {3, "08"},
                                       {13, "654321"},
                                       {103, "0000002147488690"}}),
                           }));
  // Without line ends the records follow each other directly, so the size falls to 4 * 160 = 640.
  EXPECT_EQ(Write(docs::DebitDocument(block), false).size(), 4 * 160u);
}

// The amount of 12 is written as 1200 hundredths although its currency is CHF: the currency
// neither blocks nor converts it. Index 1 is the first debit, as the header comes first.
TEST(EDirectDebitSerializerCFONB, AmountIsWrittenWhateverItsCurrency) {
  docs::DdBlock block = docs::DebitBlock();
  docs::DdDebit debit = docs::Debit("DUPONT", ECurrency(12));
  debit.SetInstructedAmount(ECurrency(12), "CHF");
  block.Add(debit);
  EXPECT_EQ(Field(Records(Write(docs::DebitDocument(block)))[1], 103, 16),
            "0000000000001200");
}

// The second block must leave no trace, neither as records nor in the total. Three records remain
// (header, one debit, total), and the total is 100 cents rather than the 600 that all three debits
// would give. A document with no block writes nothing at all, not even a header.
TEST(EDirectDebitSerializerCFONB, OnlyTheFirstBlockIsWritten) {
  docs::DdBlock first = docs::DebitBlock();
  first.Add(docs::Debit("DUPONT", ECurrency(1)));
  docs::DdBlock second = docs::DebitBlock();
  second.Add(docs::Debit("MARTIN", ECurrency(2)));
  second.Add(docs::Debit("DURAND", ECurrency(3)));
  EDirectDebitData document = docs::DebitDocument(first);
  document.Add(second);
  const std::vector<std::string> records = Records(Write(document));
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(Field(records[2], 103, 16), "0000000000000100");
  EXPECT_EQ(Write(EDirectDebitData("ACME")), "");
}

// Results gives one flag per quality level, from low to strict. The serializer and the messages
// are members so that a test can look at the findings after the call; the expected lists name each
// finding once, although three levels were run.
class CfonbDebitCheckTest : public testing::Test {
 protected:
  std::vector<bool> Results(const EDirectDebitData& document) {
    return orvsepa::test::ResultsAtEveryLevel(serializer_, document, messages_);
  }

  EDirectDebitSerializerCFONB serializer_;
  EBankingDataValidationMessageCollection messages_;
};

TEST_F(CfonbDebitCheckTest, AcceptsAFaultlessDocument) {
  docs::DdBlock block = docs::DebitBlock();
  block.Add(docs::Debit("DUPONT", ECurrency(1)));
  EXPECT_EQ(Results(docs::DebitDocument(block)),
            (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(HasNoFinding(messages_));
}

// The message about a single block also covers having none. As an error it refuses the document
// even at the low level, whereas a warning counts only when strict.
TEST_F(CfonbDebitCheckTest, RefusesADocumentWithoutBlockAtEveryLevel) {
  EDirectDebitData document("ACME");
  document.InitiatingParty().SetName("ACME SA");
  EXPECT_EQ(Results(document), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FindingLines(messages_),
            (std::vector<std::string>{
                Finding(Message::LevelError,
                        "Le format n'accepte qu'un seul lot d'op\xE9rations",
                        "Export CFONB")}));
}

// Spoils nearly every checked value at once to fix the order of the findings: those of the block
// first, under the root context, then those of each debit. A change in the order of the checks
// breaks this test even if the findings stay the same.
TEST_F(CfonbDebitCheckTest, ReportsEveryFindingInOrder) {
  docs::DdBlock block = docs::DebitBlock();
  // Eleven characters for a field of 7, with underscores that the format forbids, so this one
  // value gives two findings. They are not adjacent: the account and issuer number findings come
  // between them.
  block.SetPaymentInformationIdentification("PRL_2024_06");
  block.SetCreditorAccountIdentification(docs::WrongKeyIban());
  block.SetEmetteurCFONB("");
  // The reference has 16 characters for a field of 12 and contains underscores, so it is reported
  // both as cut and as holding forbidden characters. The "&" in the name counts as forbidden too.
  docs::DdDebit dupont =
      docs::Debit("DUPONT & FILS", ECurrency(1), "PRLV_2024_000117");
  dupont.SetDebtorAgentName(
      "BANQUE N\xB0"
      "1");
  dupont.SetDebtorAccountIdentification(docs::WrongKeyIban());
  // This text has 33 characters, over the limit of 29, and its degree sign is forbidden.
  dupont.SetUnstructuredRemittanceInformation(
      "ABONNEMENT N\xB0 117 DU 15 JUIN 2024");
  block.Add(dupont);
  // Without a debtor name the context falls back to the position in the block, counted from 1,
  // hence "Transaction[2]". The empty name itself brings no finding under this export's context.
  docs::DdDebit unnamed = docs::Debit("", ECurrency(1));
  unnamed.SetDebtorAccountIdentification(docs::ForeignIban());
  block.Add(unnamed);
  EDirectDebitData document = docs::DebitDocument(block);
  document.InitiatingParty().SetName("ACME & CIE");

  // The foreign account of the second debit is what refuses the low and normal levels; the
  // warnings alone would fail only the strict one.
  EXPECT_EQ(Results(document), (std::vector<bool>{false, false, false}));
  const char* root = "Export CFONB";
  const char* dupont_context = "Export CFONB\\DUPONT & FILS";
  EXPECT_EQ(
      FindingLines(messages_),
      (std::vector<std::string>{
          Finding(Message::LevelWarning,
                  "La raison sociale de l'\xE9metteur contient des "
                  "caract\xE8res interdits",
                  root),
          Finding(Message::LevelWarning,
                  "La r\xE9"
                  "f\xE9rence de remise sera tronqu\xE9"
                  "e \xE0 7 "
                  "caract\xE8res",
                  root),
          Finding(Message::LevelWarning, kCreditorRib, root),
          Finding(Message::LevelWarning,
                  "Le num\xE9ro d'\xE9metteur n'est pas renseign\xE9", root),
          Finding(Message::LevelWarning,
                  "La r\xE9"
                  "f\xE9rence de remise contient des caract\xE8res "
                  "interdits",
                  root),
          Finding(Message::LevelWarning,
                  "La r\xE9"
                  "f\xE9rence interne sera tronqu\xE9"
                  "e \xE0 12 "
                  "caract\xE8res",
                  dupont_context),
          Finding(Message::LevelWarning,
                  "La r\xE9"
                  "f\xE9rence interne contient des caract\xE8res "
                  "interdits",
                  dupont_context),
          Finding(Message::LevelWarning,
                  "Le nom du d\xE9"
                  "biteur contient des caract\xE8res "
                  "interdits",
                  dupont_context),
          Finding(Message::LevelWarning,
                  "Le nom de la banque du d\xE9"
                  "biteur contient des "
                  "caract\xE8res interdits",
                  dupont_context),
          Finding(Message::LevelWarning, kDebtorRib, dupont_context),
          Finding(Message::LevelWarning,
                  "Le libell\xE9 sera tronqu\xE9 \xE0 29 caract\xE8res",
                  dupont_context),
          Finding(Message::LevelWarning,
                  "Le libell\xE9 contient des caract\xE8res interdits",
                  dupont_context),
          Finding(Message::LevelCriticalError, kFromFrance,
                  "Export CFONB\\Transaction[2]"),
      }));
}

// The finding carries the root context because the creditor account belongs to the block, not to
// one debit.
TEST_F(CfonbDebitCheckTest, ForeignCreditorAccountIsRefusedAtEveryLevel) {
  docs::DdBlock block = docs::DebitBlock();
  block.SetCreditorAccountIdentification(docs::ForeignIban());
  block.Add(docs::Debit("DUPONT", ECurrency(1)));
  EXPECT_EQ(Results(docs::DebitDocument(block)),
            (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FindingLines(messages_),
            (std::vector<std::string>{Finding(Message::LevelCriticalError,
                                              kToFrance, "Export CFONB")}));
}

TEST_F(CfonbDebitCheckTest, ForeignDebtorAccountIsRefusedAtEveryLevel) {
  docs::DdBlock block = docs::DebitBlock();
  docs::DdDebit debit = docs::Debit("DUPONT", ECurrency(1));
  debit.SetDebtorAccountIdentification(docs::ForeignIban());
  block.Add(debit);
  EXPECT_EQ(Results(docs::DebitDocument(block)),
            (std::vector<bool>{false, false, false}));
  EXPECT_EQ(
      FindingLines(messages_),
      (std::vector<std::string>{Finding(Message::LevelCriticalError,
                                        kFromFrance, "Export CFONB\\DUPONT")}));
}

// The IBAN is built from a RIB with key 00 where 89 is right, so it passes as an IBAN and only the
// key check objects. That is a warning, which leaves the low and normal levels true.
TEST_F(CfonbDebitCheckTest, WrongDebtorKeyCountsOnlyWhenStrict) {
  docs::DdBlock block = docs::DebitBlock();
  docs::DdDebit debit = docs::Debit("DUPONT", ECurrency(1));
  debit.SetDebtorAccountIdentification(docs::WrongKeyIban());
  block.Add(debit);
  EXPECT_EQ(Results(docs::DebitDocument(block)),
            (std::vector<bool>{true, true, false}));
  EXPECT_EQ(FindingLines(messages_),
            (std::vector<std::string>{Finding(Message::LevelWarning, kDebtorRib,
                                              "Export CFONB\\DUPONT")}));
}

// Here the IBAN check digits themselves are wrong (FR15 for FR14). The document is still refused,
// but no finding may come from the CFONB context, so the same mistake is not reported a second
// time as a bad RIB.
TEST_F(CfonbDebitCheckTest, InvalidDebtorIbanIsLeftToTheDocument) {
  docs::DdBlock block = docs::DebitBlock();
  docs::DdDebit debit = docs::Debit("DUPONT", ECurrency(1));
  debit.SetDebtorAccountIdentification(docs::InvalidIban());
  block.Add(debit);
  EXPECT_EQ(Results(docs::DebitDocument(block)),
            (std::vector<bool>{false, false, false}));
  for (const std::string& line : FindingLines(messages_)) {
    SCOPED_TRACE(line);
    EXPECT_EQ(line.find("Export CFONB"), std::string::npos);
  }
}

// The second block has a foreign account, no debtor name and a reference with an underscore. In
// the first block the account alone would refuse the document; here nothing is reported, which
// matches the writer's skipping of later blocks.
TEST_F(CfonbDebitCheckTest, SecondBlockAndCurrenciesAreNotChecked) {
  docs::DdBlock block = docs::DebitBlock();
  block.Add(docs::Debit("DUPONT", ECurrency(1)));
  docs::DdBlock second = docs::DebitBlock();
  docs::DdDebit foreign = docs::Debit("", ECurrency(1), "X_X");
  foreign.SetDebtorAccountIdentification(docs::ForeignIban());
  second.Add(foreign);
  EDirectDebitData document = docs::DebitDocument(block);
  document.Add(second);
  EXPECT_EQ(Results(document), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(HasNoFinding(messages_));
}

// Each amount fits by itself: 99999999999999 euros is 9999999999999900 cents, which is 16 digits.
// Adding 100 cents gives 10000000000000000, one digit too many for the total field. The finding
// about the total must come last, after those of the debits.
TEST_F(CfonbDebitCheckTest, TotalBeyondSixteenDigitsIsRefused) {
  docs::DdBlock block = docs::DebitBlock();
  block.Add(docs::Debit("DUPONT", ECurrency::FromText("99999999999999")));
  block.Add(docs::Debit("MARTIN", ECurrency::FromText("1")));
  EXPECT_EQ(Results(docs::DebitDocument(block)),
            (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FindingLines(messages_).back(),
            Finding(Message::LevelError,
                    "Le montant total est trop \xE9lev\xE9 pour le format",
                    "Export CFONB"));
}

}  // namespace
