// The SEPA readers read a stream from the parser's events, and a parsed
// element tree by lookups: both must give the same document or the same
// refusal, whatever the order of the elements in the file.
#include <gtest/gtest.h>

#include <string>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "serializers/sepa/pain001_reader.h"
#include "serializers/sepa/pain008_reader.h"
#include "support/sepa_reading_ways.h"

namespace {

using orvsepa::sepa::Pain001Reader;
using orvsepa::sepa::Pain008Reader;

using orvsepa::test::ReadStream;
using orvsepa::test::ReadTree;

// Builds small pain.001 and pain.008 messages from string pieces and puts each through both ways
// of reading. A table of Case rows gives the bytes, the expected outcome and, for a refusal, a
// text its reason must contain. ExpectBothWaysAlike reads the bytes twice and compares the two
// results with each other and with the row. Some messages hold several faults to settle which one
// is reported, so a reader that stopped at the first fault in file order would fail.
struct Case {
  const char* name;
  std::string bytes;
  // A row with false needs a non-empty place: find("") returns 0, so an empty one would match
  // whatever the reason says.
  bool read;
  // Part of the reason of a refusal, naming the element that fails.
  const char* place;
};

template <typename Reader, typename Serializer, typename Document>
void ExpectBothWaysAlike(const Case& c) {
  SCOPED_TRACE(c.name);
  const auto streamed = ReadStream<Reader, Serializer, Document>(c.bytes);
  const auto tree = ReadTree<Reader, Serializer, Document>(c.bytes);
  // The streamed result is held to the row and the tree's to the streamed one; without the row,
  // two readers wrong in the same way would pass.
  EXPECT_EQ(streamed.read, c.read) << streamed.reason;
  EXPECT_EQ(streamed.read, tree.read);
  EXPECT_EQ(streamed.reason, tree.reason);
  EXPECT_EQ(streamed.written, tree.written);
  if (!c.read) {
    EXPECT_NE(streamed.reason.find(c.place), std::string::npos)
        << streamed.reason;
  }
}

constexpr char kPain001[] = "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03";
constexpr char kPain008[] = "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02";

// The after text follows the initiation's end tag but stays inside Document, where a second
// initiation can stand. Both texts are inserted unescaped.
std::string Message(const char* name_space, const char* initiation,
                    const std::string& content, const std::string& after = "") {
  return std::string("<?xml version=\"1.0\"?>\n<Document xmlns=\"") +
         name_space + "\">\n  <" + initiation + ">" + content + "</" +
         initiation + ">" + after + "\n</Document>\n";
}

// Puts the declaration between the XML declaration and the root, where XML wants it. The message
// must contain "<Document", or find gives npos and insert throws std::out_of_range.
std::string WithDocumentType(std::string message) {
  return message.insert(message.find("<Document"), "<!DOCTYPE Document>\n");
}

std::string Transfers(const std::string& content) {
  return Message(kPain001, "CstmrCdtTrfInitn", content);
}

// The amount is text written as it stands, so a caller can plant a fault with "un" or leave out
// the decimals with "20".
std::string Transfer(const std::string& end_to_end, const char* amount) {
  return "\n    <CdtTrfTxInf><PmtId><EndToEndId>" + end_to_end +
         "</EndToEndId></PmtId><Amt><InstdAmt Ccy=\"EUR\">" + amount +
         "</InstdAmt></Amt><Cdtr><Nm>Dupont</Nm></Cdtr><CdtrAcct><Id><IBAN>"
         "FR1420041010050500013M02606</IBAN></Id></CdtrAcct><RmtInf><Ustrd>"
         "Facture " +
         end_to_end + "</Ustrd></RmtInf></CdtTrfTxInf>";
}

// The totals fit two transfers adding up to 30.00. With a single transfer of 10 the message is
// refused at GrpHdr/NbOfTxs, 1 against 2.
const std::string kHeader =
    "<GrpHdr><MsgId>MSG-1</MsgId><CreDtTm>2024-06-01T10:00:00</CreDtTm>"
    "<NbOfTxs>2</NbOfTxs><CtrlSum>30.00</CtrlSum><InitgPty><Nm>Exemple</Nm>"
    "</InitgPty></GrpHdr>";
// Holds no NbOfTxs or CtrlSum, so a block built on it can take one transfer or two without
// contradicting itself.
const std::string kBlockHead =
    "<PmtInfId>LOT-1</PmtInfId><PmtMtd>TRF</PmtMtd><ReqdExctnDt>2024-06-15"
    "</ReqdExctnDt><Dbtr><Nm>Exemple</Nm></Dbtr><DbtrAcct><Id><IBAN>"
    "FR7630006000011234567890189</IBAN></Id></DbtrAcct>";

// Accepted rows plant values that would be refused if read: "hier" as a date in a second header
// and a second initiation, "faux" as an amount inside x:PmtInf. That transfer has no prefix, so it
// is still in the message's default namespace and must be skipped because of its parent. In the
// row with p:, names match by namespace and not by prefix.
TEST(StreamedMessage, ReadsCreditTransfersAsTheTreeDoes) {
  // 10.00 and 20 make the two transfers and the 30.00 that kHeader announces.
  const std::string two = Transfer("E2E-1", "10.00") + Transfer("E2E-2", "20");
  const Case kCases[] = {
      {"a plain file",
       Transfers(kHeader + "<PmtInf>" + kBlockHead + two + "</PmtInf>"), true,
       ""},
      {"the group header after the blocks",
       Transfers("<PmtInf>" + kBlockHead + two + "</PmtInf>" + kHeader), true,
       ""},
      {"a block's own elements after and between its transfers",
       Transfers(kHeader + "<PmtInf>" + Transfer("E2E-1", "10.00") +
                 "<PmtInfId>LOT-1</PmtInfId>" + Transfer("E2E-2", "20") +
                 "<ReqdExctnDt>2024-06-15</ReqdExctnDt></PmtInf>"),
       true, ""},
      {"a second group header and a second initiation, not read",
       Message(kPain001, "CstmrCdtTrfInitn",
               kHeader + "<PmtInf>" + kBlockHead + two + "</PmtInf>" +
                   "<GrpHdr><CreDtTm>hier</CreDtTm></GrpHdr>",
               "<CstmrCdtTrfInitn><GrpHdr><CreDtTm>hier</CreDtTm></GrpHdr>"
               "</CstmrCdtTrfInitn>"),
       true, ""},
      {"elements of another namespace, not read",
       Transfers(kHeader + "<x:PmtInf xmlns:x=\"urn:autre\">" +
                 Transfer("E2E-9", "faux") + "</x:PmtInf><PmtInf>" +
                 kBlockHead + "<x:CdtTrfTxInf xmlns:x=\"urn:autre\"/>" + two +
                 "</PmtInf>"),
       true, ""},
      {"the message's namespace under a prefix declared in a transfer",
       Transfers("<PmtInf>" + kBlockHead + "<p:CdtTrfTxInf xmlns:p=\"" +
                 kPain001 +
                 "\"><p:PmtId><p:EndToEndId>E2E-1</p:EndToEndId></p:PmtId>"
                 "<p:Amt><p:InstdAmt Ccy=\"EUR\">5</p:InstdAmt></p:Amt>"
                 "</p:CdtTrfTxInf></PmtInf>"),
       true, ""},
      {"names that read as the message's once in Windows-1252",
       Transfers(kHeader + "<Pmt\xC4\xB0nf>" + kBlockHead + two +
                 "</Pmt\xC4\xB0nf>"),
       true, ""},
      {"a faulty transfer under such a name",
       Transfers("<PmtInf><CdtTrfTx\xC4\xB0nf><Amt><InstdAmt>un</InstdAmt>"
                 "</Amt></CdtTrfTx\xC4\xB0nf></PmtInf>"),
       false, "PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt"},
      {"the first of two faulty transfers",
       Transfers("<PmtInf>" + Transfer("E2E-1", "un") +
                 Transfer("E2E-2", "deux") + "</PmtInf>"),
       false, "PmtInf[1]/CdtTrfTxInf[1]/Amt/InstdAmt"},
      {"the group header's fault before a transfer's, wherever it is",
       Transfers("<PmtInf>" + Transfer("E2E-1", "un") + "</PmtInf>" +
                 "<GrpHdr><CreDtTm>hier</CreDtTm></GrpHdr>"),
       false, "GrpHdr/CreDtTm"},
      {"a block's own fault before its transfers', after them in the file",
       Transfers("<PmtInf>" + Transfer("E2E-1", "un") +
                 "<ReqdExctnDt>demain</ReqdExctnDt></PmtInf>"),
       false, "PmtInf[1]/ReqdExctnDt"},
      {"a block's totals before the next block's transfers",
       Transfers("<PmtInf><NbOfTxs>3</NbOfTxs>" + two + "</PmtInf><PmtInf>" +
                 Transfer("E2E-3", "trois") + "</PmtInf>"),
       false, "PmtInf[1]/NbOfTxs"},
      {"the group's totals after every block",
       Transfers(kHeader + "<PmtInf>" + Transfer("E2E-1", "10") + "</PmtInf>"),
       false, "GrpHdr/NbOfTxs"},
      {"no initiation",
       std::string("<Document xmlns=\"") + kPain001 + "\"><GrpHdr/></Document>",
       false, "Document/CstmrCdtTrfInitn"},
      {"a file cut short after a faulty transfer, refused as malformed",
       Transfers("<PmtInf>" + Transfer("E2E-1", "un")).substr(0, 200), false,
       "n'est pas un document XML valide"},
      {"a document type declaration", WithDocumentType(Transfers(two)), false,
       "type de document"},
  };
  for (const Case& c : kCases) {
    ExpectBothWaysAlike<Pain001Reader, ECreditTransferSerializerSEPA,
                        ECreditTransferData>(c);
  }
}

std::string Debits(const std::string& content) {
  return Message(kPain008, "CstmrDrctDbtInitn", content);
}

std::string Scheme(const std::string& ics) {
  return "<CdtrSchmeId><Id><PrvtId><Othr><Id>" + ics +
         "</Id><SchmeNm><Prtry>SEPA</Prtry></SchmeNm></Othr></PrvtId></Id>"
         "</CdtrSchmeId>";
}

// A scheme identification whose party cannot be read.
const std::string kUnreadableScheme =
    "<CdtrSchmeId><Id><PrvtId><DtAndPlcOfBirth><BirthDt>jamais</BirthDt>"
    "</DtAndPlcOfBirth></PrvtId></Id></CdtrSchmeId>";

// The scheme goes inside DrctDbtTx, after the mandate. Left empty, the debit carries none, which
// is accepted beside debits that have one.
std::string Debit(const std::string& end_to_end, const char* amount,
                  const std::string& scheme = "") {
  return "\n    <DrctDbtTxInf><PmtId><EndToEndId>" + end_to_end +
         "</EndToEndId></PmtId><InstdAmt Ccy=\"EUR\">" + amount +
         "</InstdAmt><DrctDbtTx><MndtRltdInf><MndtId>RUM-" + end_to_end +
         "</MndtId><DtOfSgntr>2023-01-01</DtOfSgntr></MndtRltdInf>" + scheme +
         "</DrctDbtTx><Dbtr><Nm>Martin</Nm></Dbtr><DbtrAcct><Id><IBAN>"
         "FR1420041010050500013M02606</IBAN></Id></DbtrAcct></DrctDbtTxInf>";
}

TEST(StreamedMessage, ReadsDirectDebitsAsTheTreeDoes) {
  // The two schemes differ only in their identifier, so a refusal can be recognised by the one it
  // quotes.
  const std::string a = Scheme("FR72ZZZ123456");
  const std::string b = Scheme("FR11ZZZ654321");
  // "vingt" in the second debit is reported although the first debit's scheme is unreadable, so
  // schemes are judged after the debits' other elements. The block's own scheme comes first, then
  // the debits' in order, and the first trouble wins: a, b, unreadable gives the difference and
  // quotes FR11ZZZ654321, while a, unreadable, b names DrctDbtTxInf[2]/DrctDbtTx/CdtrSchmeId.
  const Case kCases[] = {
      {"the block's scheme after its debits",
       Debits("<PmtInf>" + Debit("E2E-1", "10") + Debit("E2E-2", "20") + a +
              "</PmtInf>"),
       true, ""},
      {"the debits' scheme, the same for all",
       Debits("<PmtInf>" + Debit("E2E-1", "10", a) + Debit("E2E-2", "20", a) +
              Debit("E2E-3", "30") + "</PmtInf>"),
       true, ""},
      {"debits that differ from the block's scheme given after them",
       Debits("<PmtInf>" + Debit("E2E-1", "10", a) + Debit("E2E-2", "20", a) +
              b + "</PmtInf>"),
       false, "FR11ZZZ654321"},
      {"debits that differ among themselves",
       Debits("<PmtInf>" + Debit("E2E-1", "10", a) + Debit("E2E-2", "20", a) +
              Debit("E2E-3", "30", b) + "</PmtInf>"),
       false, "FR72ZZZ123456"},
      {"a difference before an unreadable scheme",
       Debits("<PmtInf>" + Debit("E2E-1", "10", a) + Debit("E2E-2", "20", b) +
              Debit("E2E-3", "30", kUnreadableScheme) + "</PmtInf>"),
       false, "FR11ZZZ654321"},
      {"an unreadable scheme before a difference",
       Debits("<PmtInf>" + Debit("E2E-1", "10", a) +
              Debit("E2E-2", "20", kUnreadableScheme) +
              Debit("E2E-3", "30", b) + "</PmtInf>"),
       false, "DrctDbtTxInf[2]/DrctDbtTx/CdtrSchmeId"},
      {"a faulty debit after an unreadable scheme",
       Debits("<PmtInf>" + Debit("E2E-1", "10", kUnreadableScheme) +
              Debit("E2E-2", "vingt") + "</PmtInf>"),
       false, "DrctDbtTxInf[2]/InstdAmt"},
      {"the block's unreadable scheme before its debits' differences",
       Debits("<PmtInf>" + Debit("E2E-1", "10", a) + Debit("E2E-2", "20", b) +
              kUnreadableScheme + "</PmtInf>"),
       false, "PmtInf[1]/CdtrSchmeId"},
  };
  for (const Case& c : kCases) {
    ExpectBothWaysAlike<Pain008Reader, EDirectDebitSerializerSEPA,
                        EDirectDebitData>(c);
  }
}

}  // namespace
