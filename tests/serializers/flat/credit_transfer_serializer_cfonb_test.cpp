/*
 * Exercises the CFONB credit transfer export from both ends: the text it writes and the findings
 * its check reports. The writing tests build a document from shared sample blocks and transfers,
 * pass it through Write, split the result with Records and compare fixed columns by one-based
 * position and width. The checking tests share a fixture that runs the check at the low, normal
 * and strict levels, then compare the three results and the collected findings. Texts are held in
 * a single-byte encoding, so an accented letter is one byte and one column.
 */
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvsepa/model/remittance_information.h"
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

// The file of the document as the serializer writes it.
std::string Write(const ECreditTransferData& document,
                  bool end_of_line = true) {
  // A new serializer for each call keeps one test's options out of the next. The line-end option
  // has to be set before Export, which produces the text in one go.
  ECreditTransferSerializerCFONB serializer;
  serializer.SetEndOfLine(end_of_line);
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return stream.Content();
}

// The records of the file of a block holding this one transfer.
std::vector<std::string> WriteTransfer(const docs::CtTransfer& transfer) {
  // With one transfer the result has three records: the header at index 0, the detail at 1 and the
  // total at 2. Callers index into it on that basis.
  docs::CtBlock block = docs::Block();
  block.Add(transfer);
  return Records(Write(docs::Document(block)));
}

TEST(ECreditTransferSerializerCFONB, IsTheCfonbFormat) {
  // Alloc hands back a pointer to the base class, and the unique_ptr takes over its deletion.
  std::unique_ptr<ECreditTransferSerializer> serializer(
      ECreditTransferSerializer::Alloc(ECreditTransferSerializer::FormatCFONB));
  // A null result from Alloc also fails here, because dynamic_cast of a null pointer gives null.
  // The assertion has to stop the test, since the following lines dereference the pointer.
  ASSERT_NE(dynamic_cast<ECreditTransferSerializerCFONB*>(serializer.get()),
            nullptr);
  // This text is also the root of the context attached to the findings compared in the checking
  // tests below.
  EXPECT_EQ(serializer->Context(), "Export CFONB");
  EXPECT_TRUE(serializer->EndOfLine());
  EXPECT_TRUE(serializer->UTF8InHeader());
}

TEST(ECreditTransferSerializerCFONB, WritesHeaderDetailsAndTotal) {
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT", ECurrency::FromText("1234.56")));
  docs::CtTransfer martin = docs::Transfer("MARTIN", ECurrency(80), "FACT-002");
  // With no remittance information and no bank name, MARTIN's expected record lists nothing at
  // columns 55 and 119. The rest of the record must keep its columns all the same.
  martin.SetRemittanceInformation(nullptr);
  martin.SetCreditorAgentName("");
  block.Add(martin);

  const std::string file = Write(docs::Document(block));
  // One header, two details and one total, each 160 characters plus a two-character line end: 4 *
  // 162 = 648.
  EXPECT_EQ(file.size(), 4 * 162u);
  // The line end closes the last record too; it is not merely a separator between records.
  EXPECT_EQ(file.substr(file.size() - 2), "\r\n");
  // Each pair gives a starting column, counted from 1, and the text expected there. Amounts are
  // cents padded with zeros to 16 digits, so 1234.56 becomes 123456 and 80 becomes 8000. The total
  // is 123456 + 8000 = 131456.
  EXPECT_EQ(Records(file), (std::vector<std::string>{
                               Record({{1, "03"},
                                       {3, "02"},
                                       {13, "123456"},
                                       {26, "15064"},
                                       {31, "ACME SA"},
                                       {55, "REM0601"},
                                       {81, "E"},
                                       {87, "00001"},
                                       {92, "12345678901"},
                                       {150, "30006"}}),
                               Record({{1, "06"},
                                       {3, "02"},
                                       {13, "123456"},
                                       {19, "FACT-001"},
                                       {31, "DUPONT"},
                                       {55, "LA BANQUE POSTALE"},
                                       {87, "01005"},
                                       {92, "0500013M026"},
                                       {103, "0000000000123456"},
                                       {119, "FACTURE 2024-117"},
                                       {150, "20041"}}),
                               Record({{1, "06"},
                                       {3, "02"},
                                       {13, "123456"},
                                       {19, "FACT-002"},
                                       {31, "MARTIN"},
                                       {87, "01005"},
                                       {92, "0500013M026"},
                                       {103, "0000000000008000"},
                                       {150, "20041"}}),
                               Record({{1, "08"},
                                       {3, "02"},
                                       {13, "123456"},
                                       {103, "0000000000131456"}}),
                           }));
}

TEST(ECreditTransferSerializerCFONB, WithoutEndOfLineTheFileIsOneLine) {
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT", ECurrency(1)));
  block.Add(docs::Transfer("MARTIN", ECurrency(2)));
  block.Add(docs::Transfer("DURAND", ECurrency(3)));
  const ECreditTransferData document = docs::Document(block);
  const std::string line = Write(document, false);
  // Header, three details and total make five records of 160 characters, with nothing between or
  // after them.
  EXPECT_EQ(line.size(), 160u * 5);
  EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
  std::string joined;
  // Joining the records of the normal output must give the same text, which shows that the option
  // changes the line ends and nothing else.
  for (const std::string& record : Records(Write(document))) joined += record;
  EXPECT_EQ(line, joined);
}

TEST(ECreditTransferSerializerCFONB, IssuerNumberIsRightAlignedInSix) {
  // Short numbers are padded on the left with spaces, and long ones keep their first six
  // characters, so 12345678 gives 123456. Letters are put in capitals and lose their accent. The
  // last literal is split because a hex escape would otherwise take the following 1 as one more
  // digit.
  const struct {
    const char* issuer;
    const char* field;
  } cases[] = {
      {"123", "   123"},
      {"12345678", "123456"},
      {"123456", "123456"},
      {"", "      "},
      {"ab 12", " AB 12"},
      {"\xE9"
       "1",
       "    E1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.issuer);
    docs::CtBlock block = docs::Block();
    block.SetEmetteurCFONB(c.issuer);
    block.Add(docs::Transfer("DUPONT", ECurrency(1)));
    // The issuer number is repeated at column 13 of the header, the detail and the total, so the
    // three are compared.
    for (const std::string& record : Records(Write(docs::Document(block))))
      EXPECT_EQ(Field(record, 13, 6), c.field);
  }
}

TEST(ECreditTransferSerializerCFONB, OperationCodeIsTwoDigits) {
  // One digit gets a leading zero, and a code that is too long keeps its first two digits: 123
  // gives 12, not 23. Zero is written as 00, not as blanks.
  const struct {
    int code;
    const char* field;
  } cases[] = {{2, "02"}, {7, "07"}, {99, "99"}, {123, "12"}, {0, "00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    docs::CtBlock block = docs::Block();
    // The cast lets the test pass numbers without regard to whether the enumeration names them.
    block.SetCFONBOperation(
        static_cast<docs::CtBlock::CFONBOperationCode>(c.code));
    block.Add(docs::Transfer("DUPONT", ECurrency(1)));
    for (const std::string& record : Records(Write(docs::Document(block))))
      EXPECT_EQ(Field(record, 3, 2), c.field);
  }
}

TEST(ECreditTransferSerializerCFONB, AmountsAreWholeCentsAtFullValue) {
  // Fractions of a cent are rounded, with the half going up: 0.004 gives 0 and 0.005 gives 1.
  // 21474836.48 is 2147483648 cents, one more than a signed 32-bit integer can hold. The last case
  // fills all 16 digits, the largest amount the field can take.
  const struct {
    const char* amount;
    const char* field;
  } cases[] = {
      {"1234.56", "0000000000123456"},
      {"0", "0000000000000000"},
      {"0.004", "0000000000000000"},
      {"0.005", "0000000000000001"},
      {"21474836.48", "0000002147483648"},
      {"99999999999999.99", "9999999999999999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    const std::vector<std::string> records =
        WriteTransfer(docs::Transfer("DUPONT", ECurrency::FromText(c.amount)));
    // Stops the case before records 1 and 2 are read if the file has another shape.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(Field(records[1], 103, 16), c.field);
    // With a single transfer the total must equal the detail, rounding included.
    EXPECT_EQ(Field(records[2], 103, 16), c.field);
  }
}

TEST(ECreditTransferSerializerCFONB, TransferWithoutAmountIsZero) {
  docs::CtTransfer transfer = docs::Transfer("DUPONT", ECurrency(5));
  // Takes the value away altogether, which is a different state from an amount of zero, yet the
  // field must still hold 16 zeros rather than blanks.
  transfer.Amount().SetValue(nullptr);
  const std::vector<std::string> records = WriteTransfer(transfer);
  EXPECT_EQ(Field(records[1], 103, 16), "0000000000000000");
}

TEST(ECreditTransferSerializerCFONB, TotalIsTheSumOfTheDetails) {
  docs::CtBlock block = docs::Block();
  // This is 2147483647 cents, the largest signed 32-bit value, so the next cent already takes the
  // sum past that range.
  block.Add(docs::Transfer("DUPONT", ECurrency::FromText("21474836.47")));
  block.Add(docs::Transfer("MARTIN", ECurrency::FromText("0.01")));
  block.Add(docs::Transfer("DURAND", ECurrency::FromText("0.005")));
  const std::vector<std::string> records =
      Records(Write(docs::Document(block)));
  ASSERT_EQ(records.size(), 5u);
  // 2147483647 + 1 + 1: the half cent of the third transfer counts as a whole one in the total.
  EXPECT_EQ(Field(records[4], 103, 16), "0000002147483649");
}

TEST(ECreditTransferSerializerCFONB, TextsAreCfonbCharactersCutToTheirField) {
  docs::CtTransfer transfer =
      docs::Transfer("Soci\xE9t\xE9 G\xE9n\xE9rale & Fils, Paris", ECurrency(1),
                     "fact:2024/117-abcdef");
  // The literal is split after the accented letter because a hex escape runs on through any hex
  // digits, and the d that follows is one.
  transfer.SetCreditorAgentName(
      "Cr\xE9"
      "dit Agricole d'\xCEle-de-France");
  transfer.SetUnstructuredRemittanceInformation(
      "Facture 2024-117 du 15/06, acompte");
  const std::vector<std::string> records = WriteTransfer(transfer);
  // The colon becomes a full stop while the slash stays, and the text stops after 12 characters.
  EXPECT_EQ(Field(records[1], 19, 12), "FACT.2024/11");
  // The ampersand and the spaces around it shrink to one space, and the comma becomes a full stop.
  // Conversion comes before the cut: cutting the source at 24 characters first would end at the
  // comma and lose the final P.
  EXPECT_EQ(Field(records[1], 31, 24), "SOCIETE GENERALE FILS. P");
  // The apostrophe turns into a space, which takes up one of the 20 columns.
  EXPECT_EQ(Field(records[1], 55, 20), "CREDIT AGRICOLE D IL");
  EXPECT_EQ(Field(records[1], 119, 29), "FACTURE 2024-117 DU 15/06. AC");
  // The free text covers columns 119 to 147. These two columns before the bank code at 150 must
  // stay blank even when the text was cut.
  EXPECT_EQ(Field(records[1], 148, 2), "  ");
}

// A remittance information of a kind of the host's own.
class HostInformation
    : public docs::CtTransfer::CRemittanceInformation::CInformation {
 public:
  // Adds no message, so this kind of entry never brings a finding of its own.
  void GetValidationMessages(EBankingDataValidationMessageCollection&,
                             const Chaine&) const override {}
  // Returns a new object through a plain pointer, so whoever calls it must see to its deletion.
  CInformation* Clone() const override { return new HostInformation(*this); }
};

TEST(ECreditTransferSerializerCFONB,
     OnlyAFirstEntryOfTheLibrarysKindsIsWritten) {
  docs::CtTransfer transfer = docs::Transfer("DUPONT", ECurrency(1));
  docs::CtTransfer::CRemittanceInformation host_kind_first;
  const HostInformation host_kind;
  host_kind_first.Add(&host_kind);
  // An entry the serializer could write, placed second to show that it does not search further
  // when the first is of an unknown kind. The field stays blank instead of showing SECOND.
  host_kind_first.AddUnstructuredData("SECOND");
  transfer.SetRemittanceInformation(&host_kind_first);
  EXPECT_EQ(Field(WriteTransfer(transfer)[1], 119, 29), std::string(29, ' '));

  // The free-text field carries a structured reference, without its type.
  docs::CtTransfer::CRemittanceInformation reference_first;
  const docs::CtTransfer::CRemittanceInformation::CStructuredInformation
      reference("SCOR", "RF18539007547034");
  reference_first.Add(&reference);
  transfer.SetRemittanceInformation(&reference_first);
  // The reference has 16 characters, and 13 spaces fill the field up to 29.
  EXPECT_EQ(Field(WriteTransfer(transfer)[1], 119, 29),
            "RF18539007547034" + std::string(13, ' '));
}

TEST(ECreditTransferSerializerCFONB, UnsetDateAndForeignAccountsStayEmpty) {
  docs::CtBlock block = docs::Block();
  block.SetRequestedDate(BDate());
  block.SetDebtorAccountIdentification(docs::ForeignIban());
  docs::CtTransfer transfer = docs::Transfer("DUPONT", ECurrency(1));
  transfer.SetCreditorAccountIdentification(EIBAN());
  block.Add(transfer);
  const std::vector<std::string> records =
      Records(Write(docs::Document(block)));
  // An unset date is written as zeros, unlike the account columns below, which are left blank.
  EXPECT_EQ(Field(records[0], 26, 5), "00000");
  // The header is blank here because of the foreign debtor account, the detail because of the
  // empty creditor account. The total carries no account at all.
  for (const std::string& record : records) {
    EXPECT_EQ(Field(record, 87, 16), std::string(16, ' '));
    EXPECT_EQ(Field(record, 150, 11), std::string(11, ' '));
  }
}

TEST(ECreditTransferSerializerCFONB, OnlyTheFirstBlockIsWritten) {
  docs::CtBlock first = docs::Block();
  first.Add(docs::Transfer("DUPONT", ECurrency(1)));
  docs::CtBlock second = docs::Block();
  second.SetEmetteurCFONB("999999");
  second.Add(docs::Transfer("MARTIN", ECurrency(2)));
  second.Add(docs::Transfer("DURAND", ECurrency(3)));
  ECreditTransferData document = docs::Document(first);
  document.Add(second);
  const std::vector<std::string> records = Records(Write(document));
  // Header, one detail and total: the two transfers of the second block add no record.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(Field(records[1], 31, 6), "DUPONT");
  // 100 cents is the first block's 1 alone; the 2 and 3 of the second block are left out of the
  // sum as well.
  EXPECT_EQ(Field(records[2], 103, 16), "0000000000000100");
}

TEST(ECreditTransferSerializerCFONB, DocumentWithoutBlockWritesNothing) {
  ECreditTransferData document("ACME");
  // Not even a header or a zero total is written.
  EXPECT_EQ(Write(document), "");
}

// GoogleTest builds a new fixture for each test, so the serializer and the messages start fresh.
// Results has to run before messages_ is read. A finding is expected there once, although the
// check runs at three levels.
class CfonbCheckTest : public testing::Test {
 protected:
  // The result at each level, low to strict.
  std::vector<bool> Results(const ECreditTransferData& document) {
    return orvsepa::test::ResultsAtEveryLevel(serializer_, document, messages_);
  }

  ECreditTransferSerializerCFONB serializer_;
  EBankingDataValidationMessageCollection messages_;
};

TEST_F(CfonbCheckTest, AcceptsAFaultlessDocument) {
  docs::CtBlock block = docs::Block();
  // The sample block and transfer pass even the strict level without a finding, so findings in the
  // tests that follow come from what those tests change.
  block.Add(docs::Transfer("DUPONT", ECurrency(1)));
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(HasNoFinding(messages_));
}

// Without a block the file would be empty: refused even at the low level,
// where the single-block error alone would not count.
TEST_F(CfonbCheckTest, RefusesADocumentWithoutBlockAtEveryLevel) {
  ECreditTransferData document("ACME");
  // The name is filled in so that the missing block is what the test is about.
  document.InitiatingParty().SetName("ACME SA");
  EXPECT_EQ(Results(document), (std::vector<bool>{false, false, false}));
}

TEST_F(CfonbCheckTest, ReportsEveryTextFindingInOrder) {
  docs::CtBlock block = docs::Block();
  // Eleven characters where seven fit, with underscores that the format forbids, so this one text
  // yields two findings.
  block.SetPaymentInformationIdentification("REM_2024_06");
  block.SetEmetteurCFONB("12#");
  docs::CtTransfer dupont =
      docs::Transfer("DUPONT & FILS", ECurrency(1), "FACT_2024_000117");
  dupont.SetCreditorAgentName(
      "BANQUE N\xB0"
      "1");
  // Exactly 30 characters, one more than the field holds, and the degree sign is forbidden: again
  // two findings.
  dupont.SetUnstructuredRemittanceInformation(
      "FACTURE N\xB0 117 DU 15 JUIN 2024");
  block.Add(dupont);
  // Without a name the transfer is identified in the context by its position, counted from 1,
  // hence Transaction[2]. The empty name gives no finding here.
  docs::CtTransfer unnamed = docs::Transfer("", ECurrency(1), "FACT-2");
  unnamed.SetUnstructuredRemittanceInformation(std::string(30, 'A').c_str());
  block.Add(unnamed);
  ECreditTransferData document = docs::Document(block);
  document.InitiatingParty().SetName("ACME & CIE");

  // Warnings alone leave the low and normal levels satisfied and fail only the strict one.
  EXPECT_EQ(Results(document), (std::vector<bool>{true, true, false}));
  const char* root = "Export CFONB";
  const char* dupont_context = "Export CFONB\\DUPONT & FILS";
  const char* unnamed_context = "Export CFONB\\Transaction[2]";
  // The order is part of what is tested: findings on the party and the block come first, then
  // those of each transfer in turn. Where one text is both too long and holds forbidden
  // characters, the finding on its length comes before the one on its characters.
  EXPECT_EQ(FindingLines(messages_),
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
                Finding(Message::LevelWarning,
                        "Le num\xE9ro d'\xE9metteur contient des caract\xE8res "
                        "interdits",
                        root),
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
                        "Le nom du cr\xE9"
                        "diteur contient des caract\xE8res "
                        "interdits",
                        dupont_context),
                Finding(Message::LevelWarning,
                        "Le nom de la banque du cr\xE9"
                        "diteur contient des "
                        "caract\xE8res interdits",
                        dupont_context),
                Finding(Message::LevelWarning,
                        "Le libell\xE9 sera tronqu\xE9 \xE0 29 caract\xE8res",
                        dupont_context),
                Finding(Message::LevelWarning,
                        "Le libell\xE9 contient des caract\xE8res interdits",
                        dupont_context),
                Finding(Message::LevelWarning,
                        "Le libell\xE9 sera tronqu\xE9 \xE0 29 caract\xE8res",
                        unnamed_context),
            }));
}

TEST_F(CfonbCheckTest, MissingIssuerNumberCountsOnlyWhenStrict) {
  docs::CtBlock block = docs::Block();
  // Writing accepts the same empty number and fills its column with six spaces; only the check
  // remarks on it.
  block.SetEmetteurCFONB("");
  block.Add(docs::Transfer("DUPONT", ECurrency(1)));
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{true, true, false}));
  EXPECT_EQ(FindingLines(messages_),
            (std::vector<std::string>{
                Finding(Message::LevelWarning,
                        "Le num\xE9ro d'\xE9metteur n'est pas renseign\xE9",
                        "Export CFONB")}));
}

TEST_F(CfonbCheckTest, LongNamesAreCutWithoutFinding) {
  docs::CtBlock block = docs::Block();
  // The name columns run from 31 to 54, so 30 letters lose six. Unlike references and free text,
  // names are cut without a warning.
  block.Add(docs::Transfer(std::string(30, 'N').c_str(), ECurrency(1)));
  ECreditTransferData document = docs::Document(block);
  document.InitiatingParty().SetName(std::string(30, 'I').c_str());
  EXPECT_EQ(Results(document), (std::vector<bool>{true, true, true}));
  EXPECT_TRUE(HasNoFinding(messages_));
}

TEST_F(CfonbCheckTest, SharedFlatCheckComesFirst) {
  docs::CtBlock block = docs::Block();
  block.SetDebtorAccountIdentification(docs::WrongKeyIban());
  block.SetEmetteurCFONB("");
  block.Add(docs::Transfer("DUPONT", ECurrency(1)));
  ECreditTransferData document = docs::Document(block);
  // Adding the same block again puts the wrong account key and the missing issuer number in the
  // document twice, yet each warning is expected once in the closing lines.
  document.Add(block);
  // The second block is an error that spares only the lowest level.
  EXPECT_EQ(Results(document), (std::vector<bool>{true, false, false}));
  const std::vector<std::string> lines = FindingLines(messages_);
  // Guards the step three places back from the end, which would be invalid on a shorter list.
  ASSERT_GE(lines.size(), 3u);
  // Only the last three findings are compared, so others may come before them. The single-block
  // error and the account warning must precede the CFONB warning on the issuer number.
  EXPECT_EQ(std::vector<std::string>(lines.end() - 3, lines.end()),
            (std::vector<std::string>{
                Finding(Message::LevelError,
                        "Le format n'accepte qu'un seul lot d'op\xE9rations",
                        "Export CFONB"),
                Finding(Message::LevelWarning,
                        "Le RIB du d\xE9"
                        "biteur n'est pas valide",
                        "Export CFONB"),
                Finding(Message::LevelWarning,
                        "Le num\xE9ro d'\xE9metteur n'est pas renseign\xE9",
                        "Export CFONB")}));
}

TEST_F(CfonbCheckTest, AmountsBeyondSixteenDigitsAreRefused) {
  docs::CtBlock block = docs::Block();
  // Each amount fits its detail; their sum does not fit the total.
  block.Add(docs::Transfer("DUPONT", ECurrency::FromText("99999999999999")));
  block.Add(docs::Transfer("MARTIN", ECurrency::FromText("1")));
  // An amount beyond 16 digits of cents.
  block.Add(docs::Transfer(
      "DURAND", ECurrency::FromRaw(1000000000000000000)));  // 10^14 EUR
  // Unlike the error for a second block, an amount too large for its field fails the lowest level
  // too.
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(orvsepa::test::ContainsFinding(
      messages_, Message::LevelError,
      "Le montant est trop \xE9lev\xE9 pour le format",
      "Export CFONB\\DURAND"));
  // The finding on the total closes the list, after those of the transfers, and carries the root
  // context because it belongs to no single transfer.
  EXPECT_EQ(FindingLines(messages_).back(),
            Finding(Message::LevelError,
                    "Le montant total est trop \xE9lev\xE9 pour le format",
                    "Export CFONB"));
}

TEST_F(CfonbCheckTest, TotalBeyondSixteenDigitsIsRefused) {
  docs::CtBlock block = docs::Block();
  // The same two amounts as above without the oversized third, so each detail fits its field and
  // the total alone causes the refusal at the low level.
  block.Add(docs::Transfer("DUPONT", ECurrency::FromText("99999999999999")));
  block.Add(docs::Transfer("MARTIN", ECurrency::FromText("1")));
  EXPECT_EQ(Results(docs::Document(block)),
            (std::vector<bool>{false, false, false}));
  // The document itself reports the amount above its bound, an error that
  // does not count at the lowest level; the total is refused at every level.
  EXPECT_EQ(FindingLines(messages_).back(),
            Finding(Message::LevelError,
                    "Le montant total est trop \xE9lev\xE9 pour le format",
                    "Export CFONB"));
}

}  // namespace
