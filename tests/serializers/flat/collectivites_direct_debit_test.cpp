/*
 * Checks the flat direct debit export whose messages start with kRoot: the records it writes and
 * the findings it reports when asked whether a document can be exported. Small builders make a
 * debit, a block and a document with fixed names and dates, so that a test changes just the field
 * it is about. One fixture exports through serializer_ and compares 240-character records by
 * column; the other collects the answers for three quality levels and reads what was left in
 * messages_. Two tests without a fixture cover how the serializer is allocated and how it meets a
 * document of another kind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_collectivites.h"
#include "serializers/flat/flat_documents.h"
#include "serializers/flat/long_records.h"
#include "support/findings.h"
#include "support/quality_levels.h"

namespace {

using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using orvsepa::test::HasNoFinding;
namespace docs = orvsepa::test::flat;
using docs::At;
using docs::LongRecord;
using Level = EBankingDataValidationMessageCollection::QualityLevel;
using Message = EBankingDataValidationMessage;
using DdBlock = EDirectDebitData::CPaymentInformation;
using Debit = DdBlock::CDirectDebitTransactionInformation;

using orvsepa::test::kLow;
using orvsepa::test::kNormal;
using orvsepa::test::kStrict;

const char kRoot[] = "Export Collectivit\xE9s";
// These texts hold one byte per accented letter. The literal is split after \xE9 because a hex
// escape takes in as many hex digits as follow it: the "d" of "diteur" would become part of the
// escape. The "a" of "aise" further down needs the same split.
const char kCreditorCut[] =
    "Le nom du cr\xE9"
    "diteur sera tronqu\xE9 \xE0 18 caract\xE8res";
const char kDebtorCut[] =
    "Le nom du d\xE9"
    "biteur sera tronqu\xE9 \xE0 24 caract\xE8res";
const char kAgentCut[] =
    "Le nom de la banque du d\xE9"
    "biteur sera tronqu\xE9 \xE0 24 caract\xE8res";
const char kRemittanceCut[] =
    "Le libell\xE9 sera tronqu\xE9 \xE0 32 caract\xE8res";
const char kFromFrance[] =
    "Le format ne peut \xEAtre employ\xE9 qu'\xE0 partir d'un compte tenu dans "
    "une banque fran\xE7"
    "aise";
const char kToFrance[] =
    "Le format ne peut \xEAtre employ\xE9 qu'\xE0 destination d'un compte tenu "
    "dans une banque fran\xE7"
    "aise";
const char kTotalTooLarge[] =
    "Le montant total est trop \xE9lev\xE9 pour le format";

// Overloads docs::At, which cuts columns out of a record. This one takes a single segment and
// builds the context of a finding below the format's root.
Chaine At(const char* segment) { return Chaine(kRoot).CombinePath(segment); }

// The shared sample accounts are named for a credit transfer, and a debit turns the roles round:
// the debtor here holds docs::CreditorIban(), and the creditor in MakeBlock holds
// docs::DebtorIban().
Debit MakeDebit(const char* debtor, const ECurrency& amount) {
  Debit debit;
  debit.SetEndToEndIdentification("ABO-0042");
  debit.SetDebtorName(debtor);
  debit.SetDebtorAccount(docs::CreditorIban(), EBIC(Chaine("PSSTFRPPLIL")),
                         "LA BANQUE POSTALE");
  debit.SetInstructedAmount(amount, "EUR");
  debit.SetMandate("MANDAT-0042", BDate(12, 3, 2021));
  debit.SetUnstructuredRemittanceInformation("CANTINE MAI 2024");
  return debit;
}

// The city of Lyon collects from its account 30006 00001 12345678901.
DdBlock MakeBlock() {
  DdBlock block;
  block.SetPaymentInformationIdentification("PRL0601");
  block.SetCreditorName("VILLE DE LYON");
  block.SetCompteTP("TP4242");
  block.SetCreditorAccount(docs::DebtorIban(), EBIC(Chaine("AGRIFRPP")));
  block.SetICS("FR72ZZZ123456");
  block.SetLocalInstrument(
      DdBlock::CPaymentTypeInformation::LocalInstrumentCORE);
  block.SetRequestedDate(BDate(15, 6, 2024));
  return block;
}

// The creation date has to be fixed because the detail and total records carry it, as 020524 in
// columns 11 to 16.
EDirectDebitData MakeDocument(const DdBlock& block) {
  EDirectDebitData document("LYON");
  document.InitiatingParty().SetName("VILLE DE LYON");
  document.SetCreationDateTime(ETimeStamp::FromLocalDate(BDate(2, 5, 2024)));
  document.Add(block);
  return document;
}

EDirectDebitData OneDebit() {
  DdBlock block = MakeBlock();
  block.Add(MakeDebit("DUPONT", ECurrency(42)));
  return MakeDocument(block);
}

// GoogleTest builds a new fixture for each test, so a test that turns line ends off does not
// affect the others.
class CollectivitesDebitWriterTest : public testing::Test {
 protected:
  std::vector<std::string> Records(const EDirectDebitData& document) {
    return docs::LinesOf(docs::Written(serializer_, document));
  }

  EDirectDebitSerializerCollectivites serializer_;
};

// Pairs give a column, counted from 1, and the text that starts there. Columns 11 to 16 hold the
// collection date in the first record (150624) and the creation date in the other two. The
// debtor's account is written as 21 characters, 20041 01005 0500013M026, without its key 06.
// Amounts are in cents over columns 229 to 240, so 42 euros gives 000000004200.
TEST_F(CollectivitesDebitWriterTest,
       WritesTheCreditorFirstAndTheDebtorInTheDetail) {
  const std::string creditor =
      "E    3000600001"
      "12345678901"
      "TP4242"
      "VILLE DE LYON";
  EXPECT_EQ(Records(OneDebit()),
            (std::vector<std::string>{
                LongRecord({{1, "01000001"}, {11, "150624"}, {17, creditor}}),
                LongRecord({{1, "04000002"},
                            {9, "20020524"},
                            {17, creditor},
                            {78, "20041010050500013M026"},
                            {99, "DUPONT"},
                            {129, "LA BANQUE POSTALE"},
                            {153, "CANTINE MAI 2024"},
                            {185, "VILLE DE LYON"},
                            {227, "54000000004200"}}),
                LongRecord({{1, "09000003"},
                            {9, "20020524"},
                            {17, creditor},
                            {229, "000000004200"}}),
            }));
}

// The creditor's name is written twice in the detail: 18 columns from 49, where the final "1" is
// lost, and 32 columns from 185, where the 19 characters fit and 13 spaces follow.
TEST_F(CollectivitesDebitWriterTest, CutsTheCreditorNameOnlyWhereItIsShort) {
  DdBlock block = MakeBlock();
  block.SetCreditorName("COMMUNAUTE DE LYON1");  // 19 characters
  block.Add(MakeDebit("DUPONT", ECurrency(42)));
  const std::vector<std::string> records = Records(MakeDocument(block));
  ASSERT_EQ(records.size(), 3u);
  for (const std::string& record : records)
    EXPECT_EQ(At(record, 49, 66), "COMMUNAUTE DE LYON");
  EXPECT_EQ(At(records[1], 185, 216),
            "COMMUNAUTE DE LYON1" + std::string(13, ' '));
}

// Without line ends the records touch, so the detail starts at byte 240 and the total at byte 480.
// Writing the second block too would lengthen the file and raise the total from 42 to 49 euros.
TEST_F(CollectivitesDebitWriterTest, WritesTheFirstBlockAloneWithoutLineEnds) {
  EDirectDebitData document = OneDebit();
  DdBlock second = MakeBlock();
  second.Add(MakeDebit("MARTIN", ECurrency(7)));
  document.Add(second);
  serializer_.SetEndOfLine(false);
  const std::string file = docs::Written(serializer_, document);
  ASSERT_EQ(file.size(), 3u * 240);
  EXPECT_EQ(At(file.substr(240, 240), 99, 104), "DUPONT");
  EXPECT_EQ(At(file.substr(480, 240), 229, 240), "000000004200");
}

class CollectivitesDebitCheckTest : public testing::Test {
 protected:
  std::vector<bool> Results(const EDirectDebitData& document) {
    return orvsepa::test::ResultsAtEveryLevel(serializer_, document, messages_);
  }

  // The findings under the format's own context, in order (the document's
  // own findings come first and are left out).
  std::vector<std::string> FormatFindings() const {
    std::vector<std::string> lines;
    const std::string prefix = Chaine(kRoot).ToUtf8();
    for (const std::string& line : FindingLines(messages_)) {
      // A finding's context follows a "|" in its line. Matching just the start of that context
      // keeps findings on the root as well as those on a debtor below it. The prefix is converted
      // because the lines are compared as UTF-8.
      if (line.find("|" + prefix) != std::string::npos) lines.push_back(line);
    }
    return lines;
  }

  EDirectDebitSerializerCollectivites serializer_;
  EBankingDataValidationMessageCollection messages_;
};

TEST_F(CollectivitesDebitCheckTest, AcceptsAFileThatFitsItsFields) {
  EXPECT_EQ(Results(OneDebit()), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(HasNoFinding(messages_));
}

// Each long text goes just past its field: 19 characters for 18, 26 for 24 twice, and 33 for 32.
// The second debit has no debtor name, so its context falls back to its position, counted from 1:
// Transaction[2].
TEST_F(CollectivitesDebitCheckTest, WarnsAboutEveryTextCutInOrder) {
  DdBlock block = MakeBlock();
  block.SetCreditorName("COMMUNAUTE DE LYON1");
  Debit named = MakeDebit("ETABLISSEMENTS MARTIN FILS", ECurrency(10));
  named.SetDebtorAgentName("CAISSE REGIONALE DE CREDIT");
  named.SetUnstructuredRemittanceInformation(std::string(33, 'C').c_str());
  block.Add(named);
  Debit unnamed = MakeDebit("", ECurrency(10));
  unnamed.SetDebtorAgentName("CAISSE REGIONALE DE CREDIT");
  block.Add(unnamed);
  EXPECT_FALSE(serializer_.CanExport(MakeDocument(block), messages_, kStrict));
  EXPECT_EQ(FormatFindings(),
            (std::vector<std::string>{
                Finding(Message::LevelWarning, kCreditorCut, kRoot),
                Finding(Message::LevelWarning, kDebtorCut,
                        At("ETABLISSEMENTS MARTIN FILS")),
                Finding(Message::LevelWarning, kAgentCut,
                        At("ETABLISSEMENTS MARTIN FILS")),
                Finding(Message::LevelWarning, kRemittanceCut,
                        At("ETABLISSEMENTS MARTIN FILS")),
                Finding(Message::LevelWarning, kAgentCut, At("Transaction[2]")),
            }));
}

// Two blocks pass at the three levels, even with the ICS of the second left empty. The export then
// writes the first block alone.
TEST_F(CollectivitesDebitCheckTest, ChecksNeitherBlocksNorIcs) {
  EDirectDebitData document = OneDebit();
  DdBlock second = MakeBlock();
  second.SetICS("");
  second.Add(MakeDebit("MARTIN", ECurrency(7)));
  document.Add(second);
  EXPECT_EQ(Results(document), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(HasNoFinding(messages_));
}

// In a direct debit the money leaves the debtor's account and reaches the creditor's. The "from"
// message therefore belongs to the debtor and the "to" message to the creditor, whose finding sits
// on the root and comes first.
TEST_F(CollectivitesDebitCheckTest, RefusesAccountsOutsideFrenchBanks) {
  DdBlock block = MakeBlock();
  block.SetCreditorAccountIdentification(docs::ForeignIban());
  Debit debit = MakeDebit("DUPONT", ECurrency(42));
  debit.SetDebtorAccountIdentification(docs::ForeignIban());
  block.Add(debit);
  EXPECT_EQ(Results(MakeDocument(block)),
            (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FindingLines(messages_),
            (std::vector<std::string>{
                Finding(Message::LevelCriticalError, kToFrance, kRoot),
                Finding(Message::LevelCriticalError, kFromFrance, At("DUPONT")),
            }));
}

// The record has no room for the key, as the 21 characters at column 78 show, and a wrong one does
// not stop the export.
TEST_F(CollectivitesDebitCheckTest, LeavesRibKeysToOtherFormats) {
  DdBlock block = MakeBlock();
  Debit debit = MakeDebit("DUPONT", ECurrency(42));
  debit.SetDebtorAccountIdentification(docs::WrongKeyIban());
  block.Add(debit);
  EXPECT_EQ(Results(MakeDocument(block)),
            (std::vector<bool>{true, true, true}));
}

// Either amount alone makes 600000000000 cents, which fills the twelve digits. Together they make
// 1200000000000, which is thirteen. The finding about the total comes after any others, hence
// back().
TEST_F(CollectivitesDebitCheckTest, RefusesATotalBeyondTwelveDigits) {
  DdBlock block = MakeBlock();
  block.Add(MakeDebit("DUPONT", ECurrency(6000000000LL)));
  block.Add(MakeDebit("MARTIN", ECurrency(6000000000LL)));
  EXPECT_EQ(Results(MakeDocument(block)),
            (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FindingLines(messages_).back(),
            Finding(Message::LevelError, kTotalTooLarge, kRoot));
}

TEST_F(CollectivitesDebitCheckTest, RefusesADocumentWithoutBlock) {
  EDirectDebitData document("LYON");
  document.InitiatingParty().SetName("VILLE DE LYON");
  EXPECT_EQ(Results(document), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FindingLines(messages_),
            (std::vector<std::string>{Finding(
                Message::LevelError,
                "Le format n'accepte qu'un seul lot d'op\xE9rations", kRoot)}));
}

TEST(EDirectDebitSerializerCollectivites, IsTheSerializerOfItsFormat) {
  // Alloc hands over a raw pointer that the caller owns. The cast then proves which class was
  // made, since the base type alone would not show a wrong choice of format.
  std::unique_ptr<EDirectDebitSerializer> serializer(
      EDirectDebitSerializer::Alloc(
          EDirectDebitSerializer::FormatCollectivites));
  ASSERT_NE(
      dynamic_cast<EDirectDebitSerializerCollectivites*>(serializer.get()),
      nullptr);
  EXPECT_EQ(serializer->Context(), kRoot);
  EXPECT_TRUE(serializer->EndOfLine());
  EXPECT_TRUE(serializer->UTF8InHeader());
}

TEST(EDirectDebitSerializerCollectivites, RefusesACreditTransfer) {
  EDirectDebitSerializerCollectivites serializer;
  EInetMemoryOStream stream;
  const ECreditTransferData transfer("ACME");
  // Seen as its EPaymentData base, a credit transfer is accepted by the compiler. The mismatch has
  // to come out at run time, as std::bad_cast.
  EXPECT_THROW(
      serializer.Export(static_cast<const EPaymentData&>(transfer), stream),
      std::bad_cast);
}

}  // namespace
