/*
 * Checks the fixed-width Collectivités format in three parts: writing, the check made before
 * writing, and reading. The writer turns the first block of a document into a header, one detail
 * for each transfer and a total, all of 240 characters; the check reports the texts and amounts
 * that do not fit their fields. The reader tests take records the writer has just made and alter
 * single fields or lengths, so a change in the writer shows there too. One message collection
 * serves several checks in a row, which works because CanExport empties it first.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_collectivites.h"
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

// Root of the path under which findings are reported; the serializer must return the same text
// from Context().
const char kRoot[] = "Export Collectivit\xE9s";
// The limits named in these texts are those the writer applies: 18 characters from position 49, 24
// from 99 and from 129, 32 from 153. The literals are split after \xE9 because the b or d that
// follows is a hex digit and would join the escape.
const char kDebtorCut[] =
    "Le nom du d\xE9"
    "biteur sera tronqu\xE9 \xE0 18 caract\xE8res";
const char kCreditorCut[] =
    "Le nom du cr\xE9"
    "diteur sera tronqu\xE9 \xE0 24 caract\xE8res";
const char kAgentCut[] =
    "Le nom de la banque du cr\xE9"
    "diteur sera tronqu\xE9 \xE0 24 caract\xE8res";
const char kRemittanceCut[] =
    "Le libell\xE9 sera tronqu\xE9 \xE0 32 caract\xE8res";
const char kTotalTooLarge[] =
    "Le montant total est trop \xE9lev\xE9 pour le format";
const char kAmountTooLarge[] = "Le montant est trop \xE9lev\xE9 pour le format";

// Overloads docs::At, which takes a record and two positions. This one builds the path of a
// finding about a transfer, named by its creditor or, without one, by Transaction[n].
Chaine At(const char* segment) { return Chaine(kRoot).CombinePath(segment); }

// A block of two transfers, 150.00 and 0.10 EUR, from the debtor's treasury
// account TP1234; the document was created on 2 May 2024.
ECreditTransferData TwoTransfers() {
  // The creation date set below differs from the requested date of the block, 15 June 2024, so the
  // tests can tell which of the two a record carries.
  docs::CtBlock block = docs::Block();
  block.SetCompteTP("TP1234");
  block.Add(docs::Transfer("DUPONT SARL", ECurrency(150)));
  block.Add(docs::Transfer("MARTIN", ECurrency(0.1)));
  ECreditTransferData document = docs::Document(block);
  document.SetCreationDateTime(ETimeStamp::FromLocalDate(BDate(2, 5, 2024)));
  return document;
}

// The serializer lives for one test, so a setting such as SetEndOfLine(false) holds for the later
// calls of that test and does not reach the next.
class CollectivitesWriterTest : public testing::Test {
 protected:
  std::vector<std::string> Records(const ECreditTransferData& document) {
    return docs::LinesOf(docs::Written(serializer_, document));
  }

  ECreditTransferSerializerCollectivites serializer_;
};

TEST_F(CollectivitesWriterTest, WritesHeaderDetailsAndTotal) {
  // The part common to the four records from position 17: 5 characters, then 10 + 11 for the
  // account, which ends at 42. The TP account therefore starts at 43 and the name at 49.
  const std::string ordering =
      "E    3000600001"
      "12345678901"
      "TP1234"
      "ACME SA";
  // A record opens with two digits for its kind (01, 04 or 09) and a six-digit running number. At
  // 11 comes a date as DDMMYY: the requested one in the header, 150624, and the creation date in
  // the others, 020524. The amount is in cents, in 12 digits from 229: 150.00 gives 000000015000,
  // and the total is 15000 + 10 = 15010.
  EXPECT_EQ(Records(TwoTransfers()),
            (std::vector<std::string>{
                LongRecord({{1, "01000001"}, {11, "150624"}, {17, ordering}}),
                LongRecord({{1, "04000002"},
                            {9, "20020524"},
                            {17, ordering},
                            {78, "20041010050500013M026"},
                            {99, "DUPONT SARL"},
                            {129, "LA BANQUE POSTALE"},
                            {153, "FACTURE 2024-117"},
                            {185, "ACME SA"},
                            {227, "54000000015000"}}),
                LongRecord({{1, "04000003"},
                            {9, "20020524"},
                            {17, ordering},
                            {78, "20041010050500013M026"},
                            {99, "MARTIN"},
                            {129, "LA BANQUE POSTALE"},
                            {153, "FACTURE 2024-117"},
                            {185, "ACME SA"},
                            {227, "54000000000010"}}),
                LongRecord({{1, "09000004"},
                            {9, "20020524"},
                            {17, ordering},
                            {229, "000000015010"}}),
            }));
}

TEST_F(CollectivitesWriterTest, EndsEveryRecordWithALineEndOrWithNothing) {
  const std::string with_ends = docs::Written(serializer_, TwoTransfers());
  // Four records of 242 bytes make 968. The loop depends on it: line end i starts at i * 242 - 2,
  // so at 240 for the first and 966 for the last, which shows that the last record is closed too.
  ASSERT_EQ(with_ends.size(), 4 * (240 + 2));
  for (size_t i = 1; i <= 4; ++i)
    EXPECT_EQ(with_ends.substr(i * 242 - 2, 2), "\r\n");

  // Without line ends nothing separates the records: 4 x 240 = 960 bytes, and only the fixed
  // length tells where one stops.
  serializer_.SetEndOfLine(false);
  const std::string single_line = docs::Written(serializer_, TwoTransfers());
  EXPECT_EQ(single_line.size(), 4u * 240);
  EXPECT_EQ(single_line.find_first_of("\r\n"), std::string::npos);
}

TEST_F(CollectivitesWriterTest, CutsTextsToTheirFieldsInCfonbCharacters) {
  docs::CtBlock block = docs::Block();
  block.SetDebtorName("Mairie de Saint-\xC9tienne");  // 23 characters
  block.SetCompteTP("TP123456");
  docs::CtTransfer transfer =
      docs::Transfer("Soci\xE9t\xE9 des eaux du bassin versant", ECurrency(1));
  transfer.SetCreditorAgentName(
      "Caisse r\xE9gionale de cr\xE9"
      "dit agricole");
  transfer.SetUnstructuredRemittanceInformation(
      "Facture 2024-117, r\xE9gie des eaux 33");
  block.Add(transfer);
  const std::vector<std::string> records = Records(docs::Document(block));
  ASSERT_EQ(records.size(), 3u);
  // Header, detail and total all repeat these two fields, so each must cut them alike: the eight
  // characters of the TP account to six, the name to 18.
  for (const std::string& record : records) {
    EXPECT_EQ(At(record, 43, 48), "TP1234");
    EXPECT_EQ(At(record, 49, 66), "MAIRIE DE SAINT-ET");
  }
  const std::string& detail = records[1];
  // From 99 to 128 there are 30 positions, but the name takes at most 24 of them; the last six
  // stay blank.
  EXPECT_EQ(At(detail, 99, 128), "SOCIETE DES EAUX DU BASS      ");
  EXPECT_EQ(At(detail, 129, 152), "CAISSE REGIONALE DE CRED");
  // The comma becomes a full stop, accents go and letters become capitals, one character for one.
  // The 35 characters are then cut after 32, which drops " 33".
  EXPECT_EQ(At(detail, 153, 184), "FACTURE 2024-117. REGIE DES EAUX");
  // The detail holds the debtor's name a second time, in 32 positions. The 23 characters fit whole
  // here although the field at 49 cuts them.
  EXPECT_EQ(At(detail, 185, 216), "MAIRIE DE SAINT-ETIENNE         ");
}

TEST_F(CollectivitesWriterTest,
       LeavesTheRemittanceBlankUnlessItStartsUnstructured) {
  docs::CtBlock block = docs::Block();
  docs::CtTransfer without = docs::Transfer("DUPONT", ECurrency(1));
  // No remittance information at all, unlike the next transfer, which has two texts. The field is
  // then filled with spaces and the record keeps its length.
  without.SetRemittanceInformation(nullptr);
  block.Add(without);
  docs::CtTransfer two_texts = docs::Transfer("MARTIN", ECurrency(1));
  EPaymentData::CPaymentInformation::CTransactionInformation::
      CRemittanceInformation remittance;
  remittance.AddUnstructuredData("PREMIER");
  remittance.AddUnstructuredData("SECOND");
  two_texts.SetRemittanceInformation(&remittance);
  block.Add(two_texts);
  const std::vector<std::string> records = Records(docs::Document(block));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(At(records[1], 153, 184), std::string(32, ' '));
  // Only the first text is written. The second is left out although both would fit: 7 + 1 + 6 = 14
  // characters of 32.
  EXPECT_EQ(At(records[2], 153, 184), "PREMIER" + std::string(25, ' '));
}

TEST_F(CollectivitesWriterTest, WritesOnlyTheFirstBlock) {
  ECreditTransferData document = TwoTransfers();
  docs::CtBlock second = docs::Block();
  // With this transfer the total would be 15010 + 9900 = 24910 cents, so the total below shows
  // that the second block is neither written nor added.
  second.Add(docs::Transfer("DURAND", ECurrency(99)));
  document.Add(second);
  const std::vector<std::string> records = Records(document);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(At(records[3], 229, 240), "000000015010");
}

TEST_F(CollectivitesWriterTest, UnsetDatesAndMissingAmountsGiveZeros) {
  docs::CtBlock block = docs::Block();
  block.SetRequestedDate(BDate());
  docs::CtTransfer transfer = docs::Transfer("DUPONT", ECurrency(1));
  // A transfer without a value is not dropped: it still gets its detail, filled with zeros, and
  // counts as zero in the total.
  transfer.Amount().SetValue(nullptr);
  block.Add(transfer);
  ECreditTransferData document = docs::Document(block);
  document.SetCreationDateTime(ETimeStamp());
  const std::vector<std::string> records = Records(document);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(At(records[0], 11, 16), "000000");
  EXPECT_EQ(At(records[1], 11, 16), "000000");
  EXPECT_EQ(At(records[1], 229, 240), "000000000000");
  EXPECT_EQ(At(records[2], 229, 240), "000000000000");
}

TEST_F(CollectivitesWriterTest, WritesNothingWithoutBlock) {
  // Without a block there is not even a header or a total, so the output has no bytes.
  EXPECT_EQ(docs::Written(serializer_, ECreditTransferData("ACME")), "");
}

TEST_F(CollectivitesWriterTest, RoundsAmountsToTheCent) {
  docs::CtBlock block = docs::Block();
  // The amounts come from text because 10.005 has no exact binary form. Half a cent rounds up:
  // 10.005 gives 1001 cents, while 10.0049 gives 1000. The total agrees with the details as
  // written, 1001 + 1000 = 2001.
  block.Add(docs::Transfer("DUPONT", ECurrency::FromText("10.005")));
  block.Add(docs::Transfer("MARTIN", ECurrency::FromText("10.0049")));
  const std::vector<std::string> records = Records(docs::Document(block));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(At(records[1], 229, 240), "000000001001");
  EXPECT_EQ(At(records[2], 229, 240), "000000001000");
  EXPECT_EQ(At(records[3], 229, 240), "000000002001");
}

class CollectivitesCheckTest : public testing::Test {
 protected:
  // The result of the check at each level, low to strict; the findings are
  // those of the last run.
  std::vector<bool> Results(const ECreditTransferData& document) {
    // Three checks share messages_. Each run empties it, so what a test finds afterwards belongs
    // to the strict level alone.
    return orvsepa::test::ResultsAtEveryLevel(serializer_, document, messages_);
  }

  ECreditTransferSerializerCollectivites serializer_;
  EBankingDataValidationMessageCollection messages_;
};

TEST_F(CollectivitesCheckTest, AcceptsAFileThatFitsItsFields) {
  EXPECT_EQ(Results(TwoTransfers()), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(HasNoFinding(messages_));
}

TEST_F(CollectivitesCheckTest, WarnsAboutEveryTextCutInOrder) {
  docs::CtBlock block = docs::Block();
  block.SetDebtorName("COMMUNE DE SAINT-ET");  // 19 characters
  block.SetCompteTP("TP1234567");              // cut without a finding
  docs::CtTransfer first = docs::Transfer("ENTREPRISE GENERALE DUPONT",
                                          ECurrency(10));  // 26 characters
  first.SetCreditorAgentName("CAISSE REGIONALE DE CREDIT");
  first.SetUnstructuredRemittanceInformation(std::string(33, 'F').c_str());
  block.Add(first);
  // Exactly 32 characters is the boundary: this transfer must add nothing to the list below,
  // whereas the 33 of the first one are reported.
  docs::CtTransfer second = docs::Transfer("MARTIN", ECurrency(10));
  second.SetUnstructuredRemittanceInformation(std::string(32, 'F').c_str());
  block.Add(second);
  // A cut text is only a warning: the file passes at the low and normal levels and is refused at
  // the strict one.
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{true, true, false}));
  // The whole list is compared, so the order counts too: the debtor first, then for the transfer
  // its creditor, agent and remittance. The TP account, cut from eight characters to six, must not
  // appear.
  EXPECT_EQ(FindingLines(messages_),
            (std::vector<std::string>{
                Finding(Message::LevelWarning, kDebtorCut, kRoot),
                Finding(Message::LevelWarning, kCreditorCut,
                        At("ENTREPRISE GENERALE DUPONT")),
                Finding(Message::LevelWarning, kAgentCut,
                        At("ENTREPRISE GENERALE DUPONT")),
                Finding(Message::LevelWarning, kRemittanceCut,
                        At("ENTREPRISE GENERALE DUPONT")),
            }));
}

TEST_F(CollectivitesCheckTest, NamesATransferWithoutCreditorByItsPosition) {
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT", ECurrency(10)));
  docs::CtTransfer unnamed = docs::Transfer("", ECurrency(10));
  // One character more than the 24 of the field, to force a finding that has to name this
  // transfer. Positions in the path count from 1, so the second transfer is Transaction[2].
  unnamed.SetCreditorAgentName(std::string(25, 'B').c_str());
  block.Add(unnamed);
  (void)serializer_.CanExport(docs::Document(block), messages_, kLow);
  EXPECT_TRUE(orvsepa::test::ContainsFinding(messages_, Message::LevelWarning,
                                             kAgentCut, At("Transaction[2]")));
}

TEST_F(CollectivitesCheckTest, RunsTheSharedFlatCheckFirst) {
  docs::CtBlock block = docs::Block();
  block.SetDebtorName(std::string(19, 'D').c_str());
  docs::CtTransfer francs = docs::Transfer("DUPONT", ECurrency(10));
  francs.SetInstructedAmount(ECurrency(10), "CHF");
  block.Add(francs);
  (void)serializer_.CanExport(docs::Document(block), messages_, kLow);
  const std::vector<std::string> lines = FindingLines(messages_);
  // With fewer than two lines, size() - 2 would wrap around, being unsigned, and index far outside
  // the vector; hence the ASSERT.
  ASSERT_GE(lines.size(), 2u);
  // Of the last two lines, the currency error belongs to the check shared by the flat formats and
  // the debtor warning to this format. Their order shows that the shared check ran first.
  EXPECT_EQ(
      lines[lines.size() - 2],
      Finding(Message::LevelError,
              "Le format n'accepte que les montants en Euros", At("DUPONT")));
  EXPECT_EQ(lines.back(), Finding(Message::LevelWarning, kDebtorCut, kRoot));
}

TEST_F(CollectivitesCheckTest, RefusesADebtorAccountOutsideFrance) {
  docs::CtBlock block = docs::Block();
  block.SetDebtorAccountIdentification(docs::ForeignIban());
  block.Add(docs::Transfer("DUPONT", ECurrency(10)));
  // Refused at the low level as well, so this is no mere warning as for a cut text.
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{false, false, false}));
}

TEST_F(CollectivitesCheckTest, RefusesATotalBeyondTwelveDigitsAtEveryLevel) {
  // Two amounts of 6 000 000 000 EUR: each fits its 12 digits in cents, their
  // sum does not.
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT", ECurrency(6000000000LL)));
  block.Add(docs::Transfer("MARTIN", ECurrency(6000000000LL)));
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{false, false, false}));
  // The total is the last thing reported. The single amounts of 600000000000 cents still have 12
  // digits, so no finding about DUPONT may appear; the sum of 1200000000000 has 13.
  EXPECT_EQ(FindingLines(messages_).back(),
            Finding(Message::LevelError, kTotalTooLarge, kRoot));
  EXPECT_FALSE(orvsepa::test::ContainsFinding(messages_, Message::LevelError,
                                              kAmountTooLarge, At("DUPONT")));
}

TEST_F(CollectivitesCheckTest, RefusesAnAmountBeyondTwelveDigits) {
  docs::CtBlock block = docs::Block();
  // In cents this is 1000000000000, 13 digits. The largest amount that fits is 9999999999.99 EUR.
  block.Add(docs::Transfer("DUPONT", ECurrency(10000000000LL)));
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(orvsepa::test::ContainsFinding(messages_, Message::LevelError,
                                             kAmountTooLarge, At("DUPONT")));
}

TEST_F(CollectivitesCheckTest, RefusesADocumentWithoutBlockAtEveryLevel) {
  ECreditTransferData document("ACME");
  document.InitiatingParty().SetName("ACME SA");
  EXPECT_EQ(Results(document), (std::vector<bool>{false, false, false}));
  // The list must hold this finding and no other. The message about a single block thus also
  // serves a document that has none.
  EXPECT_EQ(FindingLines(messages_),
            (std::vector<std::string>{Finding(
                Message::LevelError,
                "Le format n'accepte qu'un seul lot d'op\xE9rations", kRoot)}));
}

TEST_F(CollectivitesCheckTest, EmptiesTheCollectionFirst) {
  // A planted error stands for the result of an earlier check. If it stayed, the collection would
  // not be free of findings at the end.
  messages_.AddError("ancien", "ailleurs");
  EXPECT_TRUE(serializer_.CanExport(TwoTransfers(), messages_, kStrict));
  EXPECT_TRUE(HasNoFinding(messages_));
}

// The document is a member and is not reset between calls, so a second Import in one test meets
// the block of the first.
class CollectivitesReaderTest : public testing::Test {
 protected:
  // The records of the two-transfer document as written.
  std::vector<std::string> WrittenRecords() {
    return docs::LinesOf(docs::Written(serializer_, TwoTransfers()));
  }
  bool Import(const std::string& file) {
    EInetMemoryIStream stream(file, 100);
    return serializer_.Import(document_, stream);
  }

  ECreditTransferSerializerCollectivites serializer_;
  ECreditTransferData document_;
};

TEST_F(CollectivitesReaderTest, ReadsTheFileBack) {
  ASSERT_TRUE(Import(docs::FileOf(WrittenRecords())));
  EXPECT_EQ(document_.InitiatingParty().Name(), "ACME SA");
  EXPECT_EQ(document_.CreationDateTime(),
            ETimeStamp::FromLocalDate(BDate(2, 5, 2024)));
  ASSERT_EQ(document_.PaymentsCount(), 1u);
  const docs::CtBlock& block = document_.Payment(0);
  EXPECT_EQ(block.RequestedDate(), BDate(15, 6, 2024));
  // The records hold only 21 characters of each account, 5 + 5 + 11, without the national key or
  // the IBAN check digits. Being equal to the whole IBAN means that the reader has worked these
  // out.
  EXPECT_EQ(block.DebtorAccountIdentification(), docs::DebtorIban());
  EXPECT_EQ(block.CompteTP(), "TP1234");
  EXPECT_EQ(block.DebtorName(), "ACME SA");
  ASSERT_EQ(block.TransactionCount(), 2u);
  const docs::CtTransfer& first = block.Transaction(0);
  EXPECT_EQ(first.CreditorAccountIdentification(), docs::CreditorIban());
  EXPECT_EQ(first.CreditorName(), "DUPONT SARL");
  EXPECT_EQ(first.CreditorAgentName(), "LA BANQUE POSTALE");
  EXPECT_EQ(first.InstructedAmountValue(), ECurrency(150));
  // The currency has no field in the records: the reader sets it, the format taking amounts in
  // euros only.
  EXPECT_EQ(first.InstructedAmountCurrency(), "EUR");
  ASSERT_NE(first.RemittanceInformation(), nullptr);
  ASSERT_EQ(first.RemittanceInformation()->InformationCount(), 1u);
  const auto* text = dynamic_cast<
      const EPaymentData::CPaymentInformation::CTransactionInformation::
          CRemittanceInformation::CUnstructuredInformation*>(
      first.RemittanceInformation()->Information(0));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->Data(), "FACTURE 2024-117");
  EXPECT_EQ(block.Transaction(1).InstructedAmountValue(),
            ECurrency::FromText("0.10"));
}

TEST_F(CollectivitesReaderTest, ReadsRecordsWhateverSeparatesThem) {
  // With the empty separator the file is one run of 960 characters, so the reader has to count 240
  // for each record and cannot rely on finding line ends.
  for (const char* separator : {"\r\n", "\n", ""}) {
    SCOPED_TRACE(testing::Message() << "separator of " << strlen(separator));
    ECreditTransferData document;
    EInetMemoryIStream stream(docs::FileOf(WrittenRecords(), separator), 7);
    ASSERT_TRUE(serializer_.Import(document, stream));
    ASSERT_EQ(document.PaymentsCount(), 1u);
    EXPECT_EQ(document.Payment(0).TransactionCount(), 2u);
    EXPECT_EQ(document.Payment(0).Transaction(1).CreditorName(), "MARTIN");
  }
}

TEST_F(CollectivitesReaderTest, RefusesAnEmptyStream) {
  EXPECT_FALSE(Import(""));
  EXPECT_EQ(serializer_.LastError(), "Impossible de lire l'ent\xEAte");
  EXPECT_EQ(document_.PaymentsCount(), 0u);
}

TEST_F(CollectivitesReaderTest, RefusesAShortFirstRecord) {
  // With 239 characters and nothing after them the first record cannot be filled, so the reason is
  // the one of an empty stream. When other records follow, a short header gets another reason.
  EXPECT_FALSE(Import(WrittenRecords()[0].substr(0, 239)));
  EXPECT_EQ(serializer_.LastError(), "Impossible de lire l'ent\xEAte");
}

TEST_F(CollectivitesReaderTest, RefusesAFileThatDoesNotStartWithAHeader) {
  std::vector<std::string> records = WrittenRecords();
  records.erase(records.begin());
  // Kept from before the import, because a refused file must leave the creation date as it was,
  // not only the number of blocks.
  const ETimeStamp created = document_.CreationDateTime();
  EXPECT_FALSE(Import(docs::FileOf(records)));
  EXPECT_EQ(serializer_.LastError(), "Le format de fichier n'est pas correct");
  EXPECT_EQ(document_.PaymentsCount(), 0u);
  EXPECT_EQ(document_.CreationDateTime(), created);
}

TEST_F(CollectivitesReaderTest, AHeaderAndTotalGiveAnEmptyBlock) {
  std::vector<std::string> records = WrittenRecords();
  // The total is rewritten to suit a file of two records: it becomes number 2, with an amount of
  // zero.
  docs::Overwrite(records[3], 3, "000002");
  docs::Overwrite(records[3], 229, "000000000000");
  ASSERT_TRUE(Import(docs::FileOf({records[0], records[3]})));
  ASSERT_EQ(document_.PaymentsCount(), 1u);
  EXPECT_EQ(document_.Payment(0).TransactionCount(), 0u);
  // The total carries the creation date too.
  EXPECT_EQ(document_.CreationDateTime(),
            ETimeStamp::FromLocalDate(BDate(2, 5, 2024)));
}

// A record of the wrong length would shift the fields of the records after
// it: a wrong account or amount, or details lost. The file is refused and
// the document left as it was.
TEST_F(CollectivitesReaderTest, RefusesRecordsOfAnotherLength) {
  struct Case {
    const char* name;
    size_t record;  // 0 header, 1 and 2 details, 3 total
    int change;     // characters added (or, negative, taken off the end)
    const char* error;
  };
  // The position in a reason is where the line end turns up. A detail of 239 characters has it at
  // 240, one cut to 200 at 201. One character too many is left over as position 1 of the next
  // record, so the line end is at position 2 of record 3. A long total leaves one character,
  // reported as a truncated record 5.
  const Case cases[] = {
      {"header one short", 0, -1, "Le format de fichier n'est pas correct"},
      {"first detail one short", 1, -1,
       "Enregistrement 2, position 240 : fin de ligne inattendue, les "
       "enregistrements doivent compter 240 caract\xE8res"},
      {"first detail one long", 1, +1,
       "Enregistrement 3, position 2 : fin de ligne inattendue, les "
       "enregistrements doivent compter 240 caract\xE8res"},
      {"last detail cut to 200", 2, -40,
       "Enregistrement 3, position 201 : fin de ligne inattendue, les "
       "enregistrements doivent compter 240 caract\xE8res"},
      {"total one short", 3, -1,
       "Enregistrement 4, position 240 : fin de ligne inattendue, les "
       "enregistrements doivent compter 240 caract\xE8res"},
      {"total one long", 3, +1,
       "Enregistrement 5 : fichier tronqu\xE9, 1 caract\xE8res au lieu de "
       "240"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> records = WrittenRecords();
    std::string& record = records[c.record];
    if (c.change < 0) {
      record.resize(record.size() - static_cast<size_t>(-c.change));
    } else {
      // The extra character is a digit, so it cannot be mistaken for part of a line end.
      record.append(static_cast<size_t>(c.change), '0');
    }
    ECreditTransferData document;
    // A name set by the host makes a change visible: the reader fills in the initiating party on
    // success, so a refused file must leave this one.
    document.InitiatingParty().SetName("HOTE");
    EInetMemoryIStream stream(docs::FileOf(records), 100);
    EXPECT_FALSE(serializer_.Import(document, stream));
    EXPECT_EQ(serializer_.LastError(), c.error);
    EXPECT_EQ(document.PaymentsCount(), 0u);
    EXPECT_EQ(document.InitiatingParty().Name(), "HOTE");
  }
}

TEST_F(CollectivitesReaderTest, TakesTheCreationDateOfTheTotal) {
  std::vector<std::string> records = WrittenRecords();
  // The last detail and the total get different dates, neither of them the one in the first
  // detail. Only the date of the total, 311223, may reach the document.
  docs::Overwrite(records[2], 11, "010124");
  docs::Overwrite(records[3], 11, "311223");
  ASSERT_TRUE(Import(docs::FileOf(records)));
  EXPECT_EQ(document_.CreationDateTime(),
            ETimeStamp::FromLocalDate(BDate(31, 12, 2023)));
}

TEST_F(CollectivitesReaderTest, ReadsFieldsAsTheyStand) {
  std::vector<std::string> records = WrittenRecords();
  docs::Overwrite(records[1], 153, " DECALE");
  docs::Overwrite(records[1], 229, "000000000007");  // 0.07 EUR
  docs::Overwrite(records[2], 229, "000000000000");
  // The total follows the changed amounts: 7 + 0 = 7 cents.
  docs::Overwrite(records[3], 229, "000000000007");
  // 24 characters, the whole width of the name: two leading spaces, 14 of text and 8 of padding.
  // Only the padding is removed when the name is read.
  docs::Overwrite(records[2], 99, "  MARTIN ET FILS        ");
  ASSERT_TRUE(Import(docs::FileOf(records)));
  const docs::CtBlock& block = document_.Payment(0);
  // Texts keep the spaces they start with; the padding after them goes.
  ASSERT_NE(block.Transaction(0).RemittanceInformation(), nullptr);
  EXPECT_EQ(block.Transaction(0).RemittanceInformation()->InformationCount(),
            1u);
  EXPECT_EQ(block.Transaction(0).InstructedAmountValue(),
            ECurrency::FromText("0.07"));
  // Twelve zeros are read as an amount of zero, still in euros, and the transfer is kept.
  EXPECT_EQ(block.Transaction(1).InstructedAmountValue(), ECurrency());
  EXPECT_EQ(block.Transaction(1).InstructedAmountCurrency(), "EUR");
  EXPECT_EQ(block.Transaction(1).CreditorName(), "  MARTIN ET FILS");
}

TEST_F(CollectivitesReaderTest, AppendsToTheBlocksAlreadyHeld) {
  const std::string file = docs::FileOf(WrittenRecords());
  ASSERT_TRUE(Import(file));
  std::vector<std::string> records = WrittenRecords();
  // The total repeats the header.
  for (size_t record : {0u, 3u})
    docs::Overwrite(records[record], 49, "VILLE DE LYON     ");
  ASSERT_TRUE(Import(docs::FileOf(records)));
  ASSERT_EQ(document_.PaymentsCount(), 2u);
  // The block is added to the first one, but the initiating party is a single field of the
  // document, so the last file read replaces its name.
  EXPECT_EQ(document_.InitiatingParty().Name(), "VILLE DE LYON");
  EXPECT_EQ(document_.Payment(1).DebtorName(), "VILLE DE LYON");
}

TEST(ECreditTransferSerializerCollectivites, IsTheSerializerOfItsFormat) {
  // Alloc returns a new object that the caller owns, so a unique_ptr takes it.
  std::unique_ptr<ECreditTransferSerializer> serializer(
      ECreditTransferSerializer::Alloc(
          ECreditTransferSerializer::FormatCollectivites));
  ASSERT_NE(
      dynamic_cast<ECreditTransferSerializerCollectivites*>(serializer.get()),
      nullptr);
  EXPECT_EQ(serializer->Context(), kRoot);
  // The writer tests depend on this default: they expect CR LF without having asked for it.
  EXPECT_TRUE(serializer->EndOfLine());
  EXPECT_TRUE(serializer->UTF8InHeader());
  EXPECT_EQ(serializer->LastError(), "");
}

}  // namespace
