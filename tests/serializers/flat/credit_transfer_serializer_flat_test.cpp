/*
 * Tests what the flat credit transfer serializers share: the check before an export, the parsing
 * of short dates and the reading of records of fixed length. A small subclass opens these members
 * to the tests and stubs out the export and import. The check tests build a document, run it
 * through a fixture at one or all quality levels and compare the results and the findings left in
 * the message list. The reading tests feed a memory stream in pieces of different sizes and
 * collect records until a read fails.
 */
#include "orvsepa/serializers/flat/credit_transfer_serializer_flat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvsepa/platform/inet_memory_istream.h"
#include "serializers/flat/flat_documents.h"
#include "serializers/flat/short_date.h"
#include "support/findings.h"
#include "support/quality_levels.h"

namespace {

using orvsepa::test::Finding;
using orvsepa::test::FindingLines;
using orvsepa::test::HasNoFinding;
namespace docs = orvsepa::test::flat;
using Level = EBankingDataValidationMessageCollection::QualityLevel;
using Message = EBankingDataValidationMessage;

using orvsepa::test::kLow;
using orvsepa::test::kNormal;
using orvsepa::test::kStrict;

const char kSingleBlock[] =
    "Le format n'accepte qu'un seul lot d'op\xE9rations";
const char kEurosOnly[] = "Le format n'accepte que les montants en Euros";
// The literals are split after an accented letter wherever the next letter is also a hex digit, as
// the a here, which the escape would otherwise take in.
const char kFromFrance[] =
    "Le format ne peut \xEAtre employ\xE9 qu'\xE0 partir d'un compte tenu dans "
    "une banque fran\xE7"
    "aise";
const char kToFrance[] =
    "Le format ne peut \xEAtre employ\xE9 qu'\xE0 destination d'un compte tenu "
    "dans une banque fran\xE7"
    "aise";
const char kDebtorRib[] =
    "Le RIB du d\xE9"
    "biteur n'est pas valide";
const char kCreditorRib[] = "Le RIB du destinataire n'est pas valide";

// The shared check and tools of the flat base, without a format of its own.
class TestFlatSerializer : public ECreditTransferSerializerFlat {
 public:
  // The text Export becomes the root of the context in each finding of the shared check. That is
  // how the tests tell these findings from those of the document itself.
  TestFlatSerializer() : ECreditTransferSerializerFlat(FormatCFONB, "Export") {}

  using ECreditTransferSerializerFlat::CanExport;
  using ECreditTransferSerializerFlat::ParseDate;
  using ECreditTransferSerializerFlat::Read;

  void Export(const ECreditTransferData&, EInetOStream&) override {}
  bool CanExport(const ECreditTransferData& data,
                 EBankingDataValidationMessageCollection& messages,
                 Level level) const override {
    // The qualified name runs the base version directly. Without it the call would come back to
    // this override and never end.
    return ECreditTransferSerializerFlat::CanExport(data, messages, level);
  }
  bool Import(ECreditTransferData&, EInetIStream&) override { return false; }
};

class FlatCheckTest : public testing::Test {
 protected:
  // The result of the shared check at each level, low to strict.
  std::vector<bool> Results(const ECreditTransferData& document) {
    // The findings are left in messages_, so a test looks at them after this call.
    return orvsepa::test::ResultsAtEveryLevel(serializer_, document, messages_);
  }

  TestFlatSerializer serializer_;
  EBankingDataValidationMessageCollection messages_;
};

TEST_F(FlatCheckTest, AcceptsOneFrenchBlockInEuros) {
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT", ECurrency(10)));
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(HasNoFinding(messages_));
}

TEST_F(FlatCheckTest, TwoBlocksAreAnErrorThatSparesTheLowLevel) {
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT", ECurrency(10)));
  ECreditTransferData document = docs::Document(block);
  document.Add(block);
  // An ordinary error refuses the document from the normal level upwards, while the low level lets
  // it pass.
  EXPECT_EQ(Results(document), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(FindingLines(messages_),
            (std::vector<std::string>{
                Finding(Message::LevelError, kSingleBlock, "Export")}));
}

TEST_F(FlatCheckTest, NoBlockIsTheSingleBlockErrorAlone) {
  ECreditTransferData document("ACME");
  document.InitiatingParty().SetName("ACME SA");
  // The result is not compared here, only the findings. The document may add its own, but the
  // single-block error must be present and must be the last, so nothing about accounts or currency
  // follows it.
  serializer_.CanExport(document, messages_, kLow);
  EXPECT_TRUE(orvsepa::test::ContainsFinding(messages_, Message::LevelError,
                                             kSingleBlock, "Export"));
  EXPECT_EQ(FindingLines(messages_).back(),
            Finding(Message::LevelError, kSingleBlock, "Export"));
}

TEST_F(FlatCheckTest, ForeignDebtorAccountIsRefusedAtEveryLevel) {
  docs::CtBlock block = docs::Block();
  block.SetDebtorAccountIdentification(docs::ForeignIban());
  block.Add(docs::Transfer("DUPONT", ECurrency(10)));
  // A critical error counts even at the low level, unlike the block and currency errors.
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{false, false, false}));
  EXPECT_EQ(FindingLines(messages_),
            (std::vector<std::string>{
                Finding(Message::LevelCriticalError, kFromFrance, "Export")}));
}

TEST_F(FlatCheckTest, WrongRibKeysAreWarningsThatLeaveTheResult) {
  docs::CtBlock block = docs::Block();
  block.SetDebtorAccountIdentification(docs::WrongKeyIban());
  docs::CtTransfer transfer = docs::Transfer("DUPONT", ECurrency(10));
  transfer.SetCreditorAccountIdentification(docs::WrongKeyIban());
  block.Add(transfer);
  // A wrong RIB key is reported but does not refuse the document even at the strict level. The
  // debtor's finding stands under the root and the creditor's under the name of the transfer.
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{true, true, true}));
  EXPECT_EQ(
      FindingLines(messages_),
      (std::vector<std::string>{
          Finding(Message::LevelWarning, kDebtorRib, "Export"),
          Finding(Message::LevelWarning, kCreditorRib, "Export\\DUPONT")}));
}

TEST_F(FlatCheckTest, InvalidIbansAreLeftToTheDocument) {
  docs::CtBlock block = docs::Block();
  block.SetDebtorAccountIdentification(docs::InvalidIban());
  docs::CtTransfer transfer = docs::Transfer("DUPONT", ECurrency(10));
  transfer.SetCreditorAccountIdentification(docs::InvalidIban());
  block.Add(transfer);
  serializer_.CanExport(docs::Document(block), messages_, kLow);
  // A finding of the shared check would carry the Export context. Its absence from every line
  // shows that the check adds nothing of its own about an invalid IBAN.
  for (const std::string& line : FindingLines(messages_)) {
    SCOPED_TRACE(line);
    EXPECT_EQ(line.find("Export"), std::string::npos);
  }
}

TEST_F(FlatCheckTest, TransfersAreCheckedInOrderUnderTheirContext) {
  docs::CtBlock block = docs::Block();
  docs::CtTransfer francs = docs::Transfer("DUPONT", ECurrency(10));
  francs.SetInstructedAmount(ECurrency(10), "CHF");
  block.Add(francs);
  docs::CtTransfer unnamed = docs::Transfer("", ECurrency(10));
  // The lower-case code is refused like a foreign currency, so the comparison with EUR depends on
  // case.
  unnamed.SetInstructedAmount(ECurrency(10), "eur");
  unnamed.SetCreditorAccountIdentification(docs::ForeignIban());
  block.Add(unnamed);
  docs::CtTransfer without_amount = docs::Transfer("MARTIN", ECurrency(10));
  // A transfer without an amount gets the same finding as one in another currency.
  without_amount.Amount().SetValue(nullptr);
  block.Add(without_amount);

  const ECreditTransferData document = docs::Document(block);
  // The foreign creditor account is a critical error, which is why even the low level refuses. The
  // currency errors alone would pass there, as the next test shows.
  EXPECT_FALSE(serializer_.CanExport(document, messages_, kLow));
  const std::vector<std::string> lines = FindingLines(messages_);
  // The document's own findings may come first, so only the last four are compared: one for
  // DUPONT, two for the unnamed transfer with the currency before the account, and one for MARTIN.
  const std::vector<std::string> own(lines.end() - 4, lines.end());
  EXPECT_EQ(
      own,
      (std::vector<std::string>{
          Finding(Message::LevelError, kEurosOnly, "Export\\DUPONT"),
          Finding(Message::LevelError, kEurosOnly, "Export\\Transaction[2]"),
          Finding(Message::LevelCriticalError, kToFrance,
                  "Export\\Transaction[2]"),
          Finding(Message::LevelError, kEurosOnly, "Export\\MARTIN")}));
}

TEST_F(FlatCheckTest, CurrencyErrorSparesTheLowLevelOnly) {
  docs::CtBlock block = docs::Block();
  docs::CtTransfer francs = docs::Transfer("DUPONT", ECurrency(10));
  francs.SetInstructedAmount(ECurrency(10), "CHF");
  block.Add(francs);
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{true, false, false}));
  EXPECT_EQ(FindingLines(messages_).back(),
            Finding(Message::LevelError, kEurosOnly, "Export\\DUPONT"));
}

TEST(ECreditTransferSerializerFlat, ParseDateReadsAroundTheCurrentYear) {
  // The expected values use the year of the day the test runs, so they do not go stale as time
  // passes.
  const int year = BDate(BDate::SelectorToday).Year();
  for (const char* text : {"150119", "31129", "010100", "290219"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TestFlatSerializer::ParseDate(text),
              orvsepa::flat::ParseShortDate(text, year));
  }
  // Taking the remainder keeps two digits across a century: after 2099 the text would be 010100.
  // Next year must be read as the near future, not as a year a century back.
  const BDate next = TestFlatSerializer::ParseDate(
      Chaine::Format("0101%02d", (year + 1) % 100));
  EXPECT_EQ(next, BDate(1, 1, year + 1));
}

// Reads records of 5 characters until the end, as the texts they hold.
std::vector<std::string> ReadAll(const std::string& bytes, size_t chunk) {
  EInetMemoryIStream stream(bytes, chunk);
  std::vector<std::string> records;
  // The literal fills five characters and leaves a zero in the sixth, which the loop checks to
  // detect a write past the record.
  char record[6] = "#####";
  // A false result ends the loop and its buffer is not used, so the start of an incomplete record
  // does not get into the list.
  while (TestFlatSerializer::Read(stream, record, 5)) {
    records.emplace_back(record, 5);
    EXPECT_EQ(record[5], '\0');  // nothing written past the record
  }
  return records;
}

TEST(ECreditTransferSerializerFlat, ReadSkipsAnyLineEndsBetweenRecords) {
  const std::vector<std::string> expected = {"AAAAA", "BBBBB", "CCCCC"};
  // Line ends are skipped in any number and mixture, also ahead of the first record, and may be
  // missing altogether. An incomplete last record is dropped: DDDD has 4 of the 5 characters
  // needed.
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"CR LF", "AAAAA\r\nBBBBB\r\nCCCCC\r\n"},
      {"LF", "AAAAA\nBBBBB\nCCCCC\n"},
      {"none", "AAAAABBBBBCCCCC"},
      {"mixed, leading and repeated", "\r\n\nAAAAA\r\r\nBBBBB\nCCCCC"},
      {"partial last record", "AAAAA\r\nBBBBB\r\nCCCCC\r\nDDD"},
      {"partial last record without line ends", "AAAAABBBBBCCCCCDDDD"},
  };
  for (const auto& c : cases) {
    // Chunks of 1 and 3 are smaller than a record, 7 is exactly a record with CR LF, and the
    // largest holds each input whole. The records must not depend on where the pieces end.
    for (size_t chunk : {1, 3, 7, 64 * 1024}) {
      SCOPED_TRACE(testing::Message() << c.name << ", chunk " << chunk);
      EXPECT_EQ(ReadAll(c.bytes, chunk), expected);
    }
  }
}

TEST(ECreditTransferSerializerFlat, ReadKeepsWhatFollowsTheRecord) {
  EInetMemoryIStream stream("AAAAA\r\nBB");
  char record[5];
  ASSERT_TRUE(TestFlatSerializer::Read(stream, record, 5));
  // The line end after a record stays in the stream until the next read skips it.
  EXPECT_EQ(std::string(stream.Content(), stream.ContentLength()), "\r\nBB");
  // After the line end only two characters are left, too few for a record. The second call shows
  // that a failed read can be repeated with the same result.
  EXPECT_FALSE(TestFlatSerializer::Read(stream, record, 5));
  EXPECT_FALSE(TestFlatSerializer::Read(stream, record, 5));
}

TEST(ECreditTransferSerializerFlat, ReadOfAnEmptyStreamIsFalse) {
  // A stream with nothing but line ends counts as empty. Skipping them must stop at the end of the
  // stream instead of waiting for a record.
  for (const char* bytes : {"", "\r\n", "\n\n\n"}) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_TRUE(ReadAll(bytes, 1).empty());
  }
}

}  // namespace
