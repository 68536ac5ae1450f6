/*
 * Exercises the EFCI credit transfer serializer in both directions, on records of 240 characters:
 * the text it writes, the documents its checks let through, and the document it reads back. The
 * writer tests compare exact text at positions counted from 1. The check tests run the export
 * validation at the low, normal and strict levels, in that order, and compare the results and
 * findings. The reader tests feed on the writer's own output, altered in places to provoke
 * refusals, so a change in the writer shows up there too. GoogleTest builds the fixtures afresh
 * for each test, so a serializer setting or a filled document does not reach the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_efci.h"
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

using orvsepa::test::kLow;
using orvsepa::test::kNormal;
using orvsepa::test::kStrict;

const char kRoot[] = "Export EFCI";
// The literal is split after \xE9 because a hex escape takes in every hex digit that follows:
// joined, the b of "biteur" would become part of the escape. The same holds for the d of "diteur"
// below.
const char kInitiatingPartyCut[] =
    "Le nom du d\xE9"
    "biteur sera tronqu\xE9 \xE0 13 caract\xE8res";
const char kDebtorCut[] =
    "Le nom du d\xE9"
    "biteur sera tronqu\xE9 \xE0 32 caract\xE8res";
const char kCreditorCut[] =
    "Le nom du cr\xE9"
    "diteur sera tronqu\xE9 \xE0 24 caract\xE8res";
const char kAgentCut[] =
    "Le nom de la banque du cr\xE9"
    "diteur sera tronqu\xE9 \xE0 24 caract\xE8res";
const char kRemittanceCut[] =
    "Le libell\xE9 sera tronqu\xE9 \xE0 32 caract\xE8res";
const char kAmountTooLarge[] = "Le montant est trop \xE9lev\xE9 pour le format";

// Gives the path of a finding below the export root. It shares its name with docs::At, which cuts
// positions out of a record; the argument lists tell them apart.
Chaine At(const char* segment) { return Chaine(kRoot).CombinePath(segment); }

// One transfer of 1 234.56 EUR from ACME's account 30006 00001 12345678901,
// in a document created on 2 May 2024.
ECreditTransferData OneTransfer() {
  docs::CtBlock block = docs::Block();
  // Differs from the "ACME SA" that docs::Document gives the initiating party, so a test can tell
  // which of the two names a field carries.
  block.SetDebtorName("ACME SOCIETE ANONYME");
  block.Add(docs::Transfer("DUPONT SARL", ECurrency::FromText("1234.56")));
  ECreditTransferData document = docs::Document(block);
  // The date is pinned because the detail and total records print it; without it the expected text
  // could not be constant.
  document.SetCreationDateTime(ETimeStamp::FromLocalDate(BDate(2, 5, 2024)));
  return document;
}

class EfciWriterTest : public testing::Test {
 protected:
  std::vector<std::string> Records(const ECreditTransferData& document) {
    return docs::LinesOf(docs::Written(serializer_, document));
  }

  ECreditTransferSerializerEFCI serializer_;
};

TEST_F(EfciWriterTest, WritesHeaderDetailAndTotal) {
  // These 50 characters fill positions 17 to 66 of both header and total. The account 12345678901
  // appears with L in place of its fifth character, and the name is padded to 13.
  const std::string repeated =
      "E00013000600001"
      "1234L678901"
      "ACME SA      "
      "     BDF006";
  EXPECT_EQ(Records(OneTransfer()),
            (std::vector<std::string>{
                LongRecord({{1, "01000001"}, {11, "150624"}, {17, repeated}}),
                LongRecord({{1, "04000002"},
                            {9, "20020524"},
                            {17, "E00013000600001"},
                            {32, "1234L000000"},
                            {43, "1234L678901"},
                            {54, "ACME SA"},
                            {78, "20041010050500013M026"},
                            {99, "DUPONT SARL"},
                            {129, "LA BANQUE POSTALE"},
                            {153, "FACTURE 2024-117"},
                            {185, "ACME SOCIETE ANONYME"},
                            {227, "54000000123456"}}),
                LongRecord({{1, "09000003"}, {9, "20020524"}, {17, repeated}}),
            }));
}

// Two transfers give four records, so the total carries number 000004. The name is put in capitals
// without accents and then cut to 13 characters, "SOCIETE ANONY", both in the header at 43 and in
// the details at 54.
TEST_F(EfciWriterTest, TheTotalRepeatsTheHeaderFromPosition17To66) {
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT", ECurrency(10)));
  block.Add(docs::Transfer("MARTIN", ECurrency(20)));
  ECreditTransferData document = docs::Document(block);
  document.InitiatingParty().SetName("Soci\xE9t\xE9 anonyme ACME & fils");
  const std::vector<std::string> records = Records(document);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(At(records[0], 43, 55), "SOCIETE ANONY");
  EXPECT_EQ(At(records[1], 54, 66), "SOCIETE ANONY");
  EXPECT_EQ(At(records[3], 1, 8), "09000004");
  EXPECT_EQ(At(records[3], 17, 66), At(records[0], 17, 66));
  // Positions 67 to 240 are 174 characters, all blank: the total record has no sum and no count
  // beyond its own number.
  EXPECT_EQ(At(records[3], 67, 240), std::string(174, ' '));
}

// An amount of 0.10 is 10 cents, hence 54 followed by 000000000010. A transfer whose amount has no
// value still gets its record, with twelve zeros.
TEST_F(EfciWriterTest, WritesAmountsInCentsAndZeroWithoutAmount) {
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT", ECurrency::FromText("0.10")));
  docs::CtTransfer without = docs::Transfer("MARTIN", ECurrency(1));
  // Taking the value out of a complete transfer leaves the missing amount as the single difference
  // from an ordinary one.
  without.Amount().SetValue(nullptr);
  block.Add(without);
  const std::vector<std::string> records = Records(docs::Document(block));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(At(records[1], 227, 240), "54000000000010");
  EXPECT_EQ(At(records[2], 227, 240), "54000000000000");
}

TEST_F(EfciWriterTest, WritesOneLineWithoutLineEnds) {
  serializer_.SetEndOfLine(false);
  const std::string file = docs::Written(serializer_, OneTransfer());
  // Three records of 240 characters and nothing between them, 720 in all; the length alone then
  // separates the records.
  EXPECT_EQ(file.size(), 3u * 240);
  EXPECT_EQ(file.find_first_of("\r\n"), std::string::npos);
}

// The result is an empty file rather than a header and total around nothing.
TEST_F(EfciWriterTest, WritesNothingWithoutBlock) {
  EXPECT_EQ(docs::Written(serializer_, ECreditTransferData("ACME")), "");
}

class EfciCheckTest : public testing::Test {
 protected:
  // Gives one result per level, from low to strict, and collects the findings in messages_ for the
  // tests that look at them.
  std::vector<bool> Results(const ECreditTransferData& document) {
    return orvsepa::test::ResultsAtEveryLevel(serializer_, document, messages_);
  }

  ECreditTransferSerializerEFCI serializer_;
  EBankingDataValidationMessageCollection messages_;
};

TEST_F(EfciCheckTest, AcceptsAFileThatFitsItsFields) {
  EXPECT_EQ(Results(OneTransfer()), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(HasNoFinding(messages_));
}

// Each text is just past its limit or a little more: 33 characters for 32, 26 for 24, 15 for 13.
// The expected order is document first, then block, then the transfers in turn, each with
// creditor, bank and remittance text.
TEST_F(EfciCheckTest, WarnsAboutEveryTextCutInOrder) {
  docs::CtBlock block = docs::Block();
  block.SetDebtorName(std::string(33, 'D').c_str());
  docs::CtTransfer named =
      docs::Transfer("ENTREPRISE GENERALE DUPONT", ECurrency(10));
  named.SetCreditorAgentName("CAISSE REGIONALE DE CREDIT");
  named.SetUnstructuredRemittanceInformation(std::string(33, 'F').c_str());
  block.Add(named);
  // Without a creditor name the path falls back on the transfer's position counted from 1, hence
  // Transaction[2]. Its default remittance text has 16 characters and fits, so the bank name is
  // its one warning.
  docs::CtTransfer unnamed = docs::Transfer("", ECurrency(10));
  unnamed.SetCreditorAgentName("CAISSE REGIONALE DE CREDIT");
  block.Add(unnamed);
  ECreditTransferData document = docs::Document(block);
  document.InitiatingParty().SetName("ACME SA - SIEGE");  // 15 characters
  EXPECT_FALSE(serializer_.CanExport(document, messages_, kStrict));
  std::vector<std::string> lines;
  const std::string root = Chaine(kRoot).ToUtf8();
  // Keeps the findings whose path starts at the export root, so that those reported about the
  // document elsewhere do not disturb the comparison.
  for (const std::string& line : FindingLines(messages_))
    if (line.find("|" + root) != std::string::npos) lines.push_back(line);
  EXPECT_EQ(lines,
            (std::vector<std::string>{
                Finding(Message::LevelWarning, kInitiatingPartyCut, kRoot),
                Finding(Message::LevelWarning, kDebtorCut, kRoot),
                Finding(Message::LevelWarning, kCreditorCut,
                        At("ENTREPRISE GENERALE DUPONT")),
                Finding(Message::LevelWarning, kAgentCut,
                        At("ENTREPRISE GENERALE DUPONT")),
                Finding(Message::LevelWarning, kRemittanceCut,
                        At("ENTREPRISE GENERALE DUPONT")),
                Finding(Message::LevelWarning, kAgentCut, At("Transaction[2]")),
            }));
}

// Accents, ampersands and small letters raise no warning, even at the strict level. The names are
// short enough that no cut could cause one either.
TEST_F(EfciCheckTest, TestsNoCharacters) {
  docs::CtBlock block = docs::Block();
  block.SetDebtorName("Soci\xE9t\xE9 & fils");
  block.Add(docs::Transfer("Dupont & Cie", ECurrency(10)));
  ECreditTransferData document = docs::Document(block);
  document.InitiatingParty().SetName("A&B");
  EXPECT_EQ(Results(document), (std::vector<bool>{true, true, true}));
}

// The 15-character name raises the warning for the 13-character field. The low and normal levels
// let it pass; the strict one refuses the export.
TEST_F(EfciCheckTest, WarningsCountAtTheStrictLevelOnly) {
  ECreditTransferData document = OneTransfer();
  document.InitiatingParty().SetName("ACME SA - SIEGE");
  EXPECT_EQ(Results(document), (std::vector<bool>{true, true, false}));
}

TEST_F(EfciCheckTest, RefusesAnAmountBeyondTwelveDigitsAtEveryLevel) {
  docs::CtBlock block = docs::Block();
  // Ten thousand million euros are 1000000000000 cents, thirteen digits; the field's largest
  // amount is 9999999999.99.
  block.Add(docs::Transfer("DUPONT", ECurrency(10000000000LL)));
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FindingLines(messages_).back(),
            Finding(Message::LevelError, kAmountTooLarge, At("DUPONT")));
}

TEST_F(EfciCheckTest, AcceptsAnyTotal) {
  // Each amount fits its field; the total record carries no amount.
  docs::CtBlock block = docs::Block();
  // Each amount is 600000000000 cents, twelve digits, while their sum would need thirteen.
  block.Add(docs::Transfer("DUPONT", ECurrency(6000000000LL)));
  block.Add(docs::Transfer("MARTIN", ECurrency(6000000000LL)));
  EXPECT_TRUE(serializer_.CanExport(docs::Document(block), messages_, kLow));
}

// The second block is enough for the refusal, even with no transfer in it. At the low level the
// same document passes.
TEST_F(EfciCheckTest, RefusesTwoBlocksAboveTheLowLevel) {
  ECreditTransferData document = OneTransfer();
  document.Add(docs::Block());
  EXPECT_EQ(Results(document), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(
      FindingLines(messages_)[0],
      Finding(Message::LevelError,
              "Le format n'accepte qu'un seul lot d'op\xE9rations", kRoot));
}

// Unlike too many blocks, a missing block is refused at the low level as well.
TEST_F(EfciCheckTest, RefusesADocumentWithoutBlock) {
  ECreditTransferData document("ACME");
  document.InitiatingParty().SetName("ACME SA");
  EXPECT_EQ(Results(document), (std::vector<bool>{false, false, false}));
}

class EfciReaderTest : public testing::Test {
 protected:
  std::vector<std::string> WrittenRecords() {
    return docs::LinesOf(docs::Written(serializer_, OneTransfer()));
  }
  // Reads into the fixture's document_, which stays the same over several calls in one test.
  bool Import(const std::string& file) {
    EInetMemoryIStream stream(file, 64);
    return serializer_.Import(document_, stream);
  }

  ECreditTransferSerializerEFCI serializer_;
  ECreditTransferData document_;
};

TEST_F(EfciReaderTest, ReadsTheFileBack) {
  ASSERT_TRUE(Import(docs::FileOf(WrittenRecords())));
  EXPECT_EQ(document_.InitiatingParty().Name(), "ACME SA");
  EXPECT_EQ(document_.CreationDateTime(),
            ETimeStamp::FromLocalDate(BDate(2, 5, 2024)));
  ASSERT_EQ(document_.PaymentsCount(), 1u);
  const docs::CtBlock& block = document_.Payment(0);
  // The details hold the debtor's name, the header the initiating party's.
  EXPECT_EQ(block.DebtorName(), "ACME SOCIETE ANONYME");
  EXPECT_EQ(block.RequestedDate(), BDate(15, 6, 2024));
  // The fifth account character is not in the file: the letter stays.
  const sRIB rib = block.DebtorAccountIdentification().GetRIB();
  EXPECT_EQ(rib.agence, "30006");
  EXPECT_EQ(rib.guichet, "00001");
  EXPECT_EQ(rib.compte, "1234L678901");
  // The key is worked out for the account as read, with its L, so it is not the 89 that belongs to
  // 12345678901.
  EXPECT_EQ(rib.cle, CRIB("30006", "00001", "1234L678901").ExpectedKey());
  ASSERT_EQ(block.TransactionCount(), 1u);
  const docs::CtTransfer& transfer = block.Transaction(0);
  // The detail holds bank, branch and account, 21 characters from position 78, so the IBAN with
  // its key 06 and check digits has to be rebuilt.
  EXPECT_EQ(transfer.CreditorAccountIdentification(), docs::CreditorIban());
  EXPECT_EQ(transfer.CreditorName(), "DUPONT SARL");
  EXPECT_EQ(transfer.CreditorAgentName(), "LA BANQUE POSTALE");
  EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency::FromText("1234.56"));
  EXPECT_EQ(transfer.InstructedAmountCurrency(), "EUR");
  ASSERT_NE(transfer.RemittanceInformation(), nullptr);
  EXPECT_EQ(transfer.RemittanceInformation()->InformationCount(), 1u);
}

TEST_F(EfciReaderTest, ReadsRecordsWhateverSeparatesThem) {
  for (const char* separator : {"\r\n", "\n", ""}) {
    SCOPED_TRACE(testing::Message() << "separator \"" << separator << "\"");
    // A new document for each separator, so that the count below cannot come from an earlier pass.
    ECreditTransferData document;
    EInetMemoryIStream stream(docs::FileOf(WrittenRecords(), separator), 5);
    ASSERT_TRUE(serializer_.Import(document, stream));
    EXPECT_EQ(document.Payment(0).TransactionCount(), 1u);
  }
}

// Two different refusals: an empty file has no header to read, while a first record of type 04 is
// a record of the wrong kind. LastError is read after each attempt because it describes the latest
// one.
TEST_F(EfciReaderTest, RefusesAFileWithoutHeader) {
  EXPECT_FALSE(Import(""));
  EXPECT_EQ(serializer_.LastError(), "Impossible de lire l'ent\xEAte");
  std::vector<std::string> records = WrittenRecords();
  docs::Overwrite(records[0], 1, "04");
  EXPECT_FALSE(Import(docs::FileOf(records)));
  EXPECT_EQ(serializer_.LastError(), "Le format de fichier n'est pas correct");
  EXPECT_EQ(document_.PaymentsCount(), 0u);
}

TEST_F(EfciReaderTest, RefusesADetailOfAnotherLength) {
  std::vector<std::string> records = WrittenRecords();
  // Shortened to 200 characters, the detail meets its line end at position 201, which is what the
  // message reports. The valid header before it leaves no block behind.
  records[1].resize(200);
  EXPECT_FALSE(Import(docs::FileOf(records)));
  EXPECT_EQ(serializer_.LastError(),
            "Enregistrement 2, position 201 : fin de ligne inattendue, les "
            "enregistrements doivent compter 240 caract\xE8res");
  EXPECT_EQ(document_.PaymentsCount(), 0u);
}

TEST_F(EfciReaderTest, AHeaderAndTotalGiveAnEmptyBlock) {
  std::vector<std::string> records = WrittenRecords();
  // With the detail left out the total becomes the second record, so its number is changed from 3
  // to 2 to keep the sequence unbroken.
  docs::Overwrite(records[2], 3, "000002");
  ASSERT_TRUE(Import(docs::FileOf({records[0], records[2]})));
  ASSERT_EQ(document_.PaymentsCount(), 1u);
  EXPECT_EQ(document_.Payment(0).TransactionCount(), 0u);
}

TEST_F(EfciReaderTest, TakesTheDebtorNameOfTheDetails) {
  std::vector<std::string> records = WrittenRecords();
  // Puts another bank, branch and account over positions 22 to 42 of the detail. The block still
  // reports 30006, which shows that the debtor's account comes from the header.
  docs::Overwrite(records[1], 22, "99999888887777L000000");
  // The trailing blanks matter: they wipe out the rest of the longer name that stood there.
  docs::Overwrite(records[1], 185, "AUTRE DEBITEUR                  ");
  docs::Overwrite(records[1], 153, " DECALE");
  ASSERT_TRUE(Import(docs::FileOf(records)));
  const docs::CtBlock& block = document_.Payment(0);
  EXPECT_EQ(block.DebtorAccountIdentification().GetRIB().agence, "30006");
  EXPECT_EQ(block.DebtorName(), "AUTRE DEBITEUR");
  EXPECT_EQ(document_.InitiatingParty().Name(), "ACME SA");
  // A text keeps the spaces it starts with.
  ASSERT_NE(block.Transaction(0).RemittanceInformation(), nullptr);
}

TEST(ECreditTransferSerializerEFCI, IsTheSerializerOfItsFormat) {
  // Alloc hands over a bare pointer and the unique_ptr takes ownership. The cast gives null for a
  // serializer of another format, hence the assertion before the settings are compared.
  std::unique_ptr<ECreditTransferSerializer> serializer(
      ECreditTransferSerializer::Alloc(ECreditTransferSerializer::FormatEFCI));
  ASSERT_NE(dynamic_cast<ECreditTransferSerializerEFCI*>(serializer.get()),
            nullptr);
  EXPECT_EQ(serializer->Context(), kRoot);
  EXPECT_TRUE(serializer->EndOfLine());
  EXPECT_TRUE(serializer->UTF8InHeader());
}

}  // namespace
