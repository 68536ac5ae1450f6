/*
 * Checks how EPaymentStatusReport turns a pain.002 file into group, payment block and transaction
 * statuses. The parameterized tests read stored fixtures in both message versions against one set
 * of expectations, with ExpectedVersion choosing where the two differ. The plain tests cover
 * copying, encodings, unknown codes, foreign elements and refusals, mostly on small documents
 * built in memory. A read tells success by its return value and leaves its explanation in
 * LastError when it fails. The last tests cover the static lookups, which need no report object.
 */
#include "orvsepa/serializers/sepa/payment_status_report.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "serializers/sepa/status_report_fixtures.h"
#include "support/xml_schema.h"

namespace {

using orvsepa::test::OriginalGroup;
using orvsepa::test::ReadStatusReport;
using orvsepa::test::StatusFixture;
using orvsepa::test::StatusReportXml;
using EReport = EPaymentStatusReport;

// Binary mode keeps the fixture's own encoding and line ends for the schema check. A file that
// cannot be opened gives an empty string, with no error raised here.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each fixture reads the same in both versions; the 2019 partial report
// binds its namespace to a prefix.
class StatusReportFixtureTest : public ::testing::TestWithParam<const char*> {
 protected:
  // EXPECT is used because ASSERT needs a function returning void. A failed read is recorded with
  // the library's message, but the caller still gets the report and goes on, so later mismatches
  // may only be consequences of it.
  EReport Read(const char* name) {
    EReport report;
    EXPECT_TRUE(report.Read(Chaine(StatusFixture(name, GetParam()).c_str())))
        << report.LastError().ToUtf8();
    return report;
  }
  EReport::MessageVersion ExpectedVersion() const {
    // The parameter is a C string, so it is wrapped in std::string to compare characters instead
    // of pointers. Every value other than "03" counts as 2019, so a further version needs a branch
    // here.
    return std::string(GetParam()) == "03" ? EReport::MessageVersion2009
                                           : EReport::MessageVersion2019;
  }
};

TEST_P(StatusReportFixtureTest, FixturesAreValidAgainstTheirSchema) {
  if (!orvsepa::test::XmllintAvailable()) GTEST_SKIP() << "xmllint missing";
  // Validating the samples backs up the other tests, which would prove little about real reports
  // if they read malformed ones.
  for (const char* name : {"ct_accepted", "ct_rejected_group",
                           "ct_partly_accepted", "dd_pending"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(
        orvsepa::test::IsSchemaValid(FileBytes(StatusFixture(name, GetParam())),
                                     orvsepa::test::StatusSchema(GetParam())));
  }
}

TEST_P(StatusReportFixtureTest, ReadsAReportAcceptingTheWholeFile) {
  const EReport report = Read("ct_accepted");
  EXPECT_EQ(report.Version(), ExpectedVersion());
  EXPECT_EQ(report.MessageIdentification(), "STS-20270107-0001");
  EXPECT_EQ(report.CreationDateTime().Format("yyyy-MM-dd hh:mm:ss", false),
            "2027-01-07 09:30:00");
  EXPECT_EQ(report.OriginalMessageIdentification(), "VIR-2027-0001");
  EXPECT_EQ(report.OriginalMessageNameIdentification(), "pain.001.001.03");
  EXPECT_EQ(
      report.OriginalCreationDateTime().Format("yyyy-MM-dd hh:mm:ss", false),
      "2027-01-06 17:02:11");
  ASSERT_TRUE(report.HasOriginalNumberOfTransactions());
  EXPECT_EQ(report.OriginalNumberOfTransactions(), 5);
  ASSERT_TRUE(report.HasOriginalControlSum());
  EXPECT_EQ(report.OriginalControlSum(), ECurrency::FromText("5080.40"));
  EXPECT_EQ(report.GroupStatus(), "ACCP");
  // Acceptance of the whole file is told at group level alone, so neither a reason nor a payment
  // block is expected.
  EXPECT_EQ(report.GroupReasonCount(), 0u);
  EXPECT_EQ(report.PaymentInformationCount(), 0u);
  EXPECT_EQ(report.LastError(), "");
}

TEST_P(StatusReportFixtureTest, ReadsAGroupRejectionWithItsReason) {
  const EReport report = Read("ct_rejected_group");
  EXPECT_EQ(report.CreationDateTime().Format("yyyy-MM-dd hh:mm:ss", true),
            "2027-01-07 08:31:00");
  // Optional elements read as unset and the read still succeeds; IsSet and the Has methods let a
  // caller tell a missing value from a zero one.
  EXPECT_FALSE(report.OriginalCreationDateTime().IsSet());
  EXPECT_FALSE(report.HasOriginalControlSum());
  EXPECT_EQ(report.GroupStatus(), "RJCT");
  ASSERT_EQ(report.GroupReasonCount(), 1u);
  const EReport::CStatusReason& reason = report.GroupReason(0);
  EXPECT_EQ(reason.Code(), "FF01");
  EXPECT_EQ(reason.Proprietary(), "");
  EXPECT_EQ(reason.OriginatorName(), "Banque Exemple");
  ASSERT_EQ(reason.AdditionalInformationCount(), 1u);
  EXPECT_EQ(reason.AdditionalInformation(0),
            "Fichier refuse : en-tete illisible");
  // Text gives the library's own wording for the code, whereas AdditionalInformation holds what
  // the sender wrote.
  EXPECT_EQ(reason.Text(), "Format de fichier invalide");
}

TEST_P(StatusReportFixtureTest, ReadsRejectedTransactionsOfSeveralReasons) {
  const EReport report = Read("ct_partly_accepted");
  EXPECT_EQ(report.Version(), ExpectedVersion());
  EXPECT_EQ(report.GroupStatus(), "PART");
  ASSERT_EQ(report.PaymentInformationCount(), 1u);
  const EReport::CPaymentInformationStatus& block =
      report.PaymentInformation(0);
  EXPECT_EQ(block.OriginalPaymentInformationIdentification(), "PMT-LOYERS");
  // The block counts 3 transactions but details only 2. Naming fewer than counted is accepted;
  // naming more is refused, as the case with a count of 1 and two transactions shows further down.
  EXPECT_EQ(block.OriginalNumberOfTransactions(), 3);
  EXPECT_EQ(block.OriginalControlSum(), ECurrency::FromText("2480.50"));
  EXPECT_EQ(block.PaymentInformationStatus(), "PART");
  EXPECT_EQ(block.ReasonCount(), 0u);
  ASSERT_EQ(block.TransactionCount(), 2u);

  const EReport::CTransactionStatus& closed = block.Transaction(0);
  EXPECT_EQ(closed.StatusIdentification(), "STS-3-1");
  EXPECT_EQ(closed.OriginalInstructionIdentification(), "INSTR-02");
  EXPECT_EQ(closed.OriginalEndToEndIdentification(), "LOYER-02");
  // The 2009 fixture must leave this field empty rather than fail the read. Apart from Version, it
  // is the only expectation in the fixture tests that depends on the version.
  EXPECT_EQ(closed.OriginalUETR(),
            ExpectedVersion() == EReport::MessageVersion2019
                ? "4a3f0c2e-9b1d-4e6f-8a7b-2c5d9e0f1a3b"
                : "");
  EXPECT_EQ(closed.TransactionStatus(), "RJCT");
  ASSERT_TRUE(closed.HasOriginalAmount());
  EXPECT_EQ(closed.OriginalAmount(), ECurrency::FromText("850.50"));
  EXPECT_EQ(closed.OriginalCurrency(), "EUR");
  EXPECT_EQ(closed.OriginalRequestedDate(), BDate(8, 1, 2027));
  ASSERT_EQ(closed.ReasonCount(), 1u);
  EXPECT_EQ(closed.Reason(0).Code(), "AC04");
  EXPECT_EQ(closed.Reason(0).Text(), "Compte cl\xF4tur\xE9");

  const EReport::CTransactionStatus& embargo = block.Transaction(1);
  // This transaction lacks elements the first one has. Missing texts read as empty and a missing
  // date as an empty BDate, while a missing amount is told by HasOriginalAmount so that it is not
  // confused with zero.
  EXPECT_EQ(embargo.OriginalInstructionIdentification(), "");
  EXPECT_EQ(embargo.OriginalEndToEndIdentification(), "LOYER-03");
  EXPECT_FALSE(embargo.HasOriginalAmount());
  EXPECT_TRUE(embargo.OriginalRequestedDate().IsEmpty());
  ASSERT_EQ(embargo.ReasonCount(), 2u);
  // A proprietary reason has no code, and Text is then empty too. A caller showing the reason has
  // to fall back on Proprietary and the additional lines.
  const EReport::CStatusReason& own = embargo.Reason(0);
  EXPECT_EQ(own.Code(), "");
  EXPECT_EQ(own.Proprietary(), "BQ-117");
  EXPECT_EQ(own.Text(), "");
  ASSERT_EQ(own.AdditionalInformationCount(), 2u);
  EXPECT_EQ(own.AdditionalInformation(0), "Beneficiaire sous embargo");
  EXPECT_EQ(own.AdditionalInformation(1), "Contacter votre conseiller");
  EXPECT_EQ(embargo.Reason(1).Code(), "RR04");
}

TEST_P(StatusReportFixtureTest, ReadsAPendingDirectDebitReport) {
  const EReport report = Read("dd_pending");
  EXPECT_EQ(report.OriginalMessageNameIdentification(), "pain.008.001.02");
  EXPECT_EQ(report.GroupStatus(), "PDNG");
  ASSERT_EQ(report.PaymentInformationCount(), 1u);
  const auto& block = report.PaymentInformation(0);
  // Counts are optional for a block; with none declared, there is nothing to hold the named
  // transaction against.
  EXPECT_FALSE(block.HasOriginalNumberOfTransactions());
  EXPECT_FALSE(block.HasOriginalControlSum());
  ASSERT_EQ(block.TransactionCount(), 1u);
  const auto& transaction = block.Transaction(0);
  EXPECT_EQ(transaction.TransactionStatus(), "PDNG");
  EXPECT_EQ(transaction.OriginalRequestedDate(), BDate(15, 1, 2027));
  EXPECT_EQ(transaction.OriginalAmount(), ECurrency::FromText("29.90"));
  ASSERT_EQ(transaction.ReasonCount(), 1u);
  EXPECT_EQ(transaction.Reason(0).Code(), "NARR");
}

// The two values run each of the five parameterized tests twice, ten runs in all. The same string
// selects the fixture, its schema and the expected version, so all three must know any value added
// here.
INSTANTIATE_TEST_SUITE_P(BothVersions, StatusReportFixtureTest,
                         ::testing::Values("03", "10"));

// The copy is taken while the report holds one block, then the report is read again from a file
// with none. A shared block would be lost to the copy, and a leftover one would make the first
// count 1 instead of 0. The files also differ in version, so Version would reveal either mistake
// too.
TEST(EPaymentStatusReport, CopiesAreDeepAndAReadReplacesWhatWasHeld) {
  EReport report;
  ASSERT_TRUE(
      report.Read(Chaine(StatusFixture("ct_partly_accepted", "03").c_str())));
  const EReport copy(report);
  ASSERT_TRUE(report.Read(Chaine(StatusFixture("ct_accepted", "10").c_str())));
  EXPECT_EQ(report.PaymentInformationCount(), 0u);
  EXPECT_EQ(report.Version(), EReport::MessageVersion2019);
  ASSERT_EQ(copy.PaymentInformationCount(), 1u);
  EXPECT_EQ(copy.PaymentInformation(0).Transaction(1).Reason(0).Proprietary(),
            "BQ-117");
  EXPECT_EQ(copy.Version(), EReport::MessageVersion2009);
}

// A report's texts reach the library in Windows-1252 whatever the report's
// encoding.
TEST(EPaymentStatusReport, ReadsTheEncodingTheReportDeclares) {
  const std::string utf8 = StatusReportXml(OriginalGroup(
      "RJCT",
      "<StsRsnInf><AddtlInf>Fichier refus\xC3\xA9 \xE2\x82\xAC</AddtlInf>"
      "</StsRsnInf>"));
  // Swaps the XML declaration for one naming the given encoding. The replacement stops just before
  // "?>", which stays in place, and relies on the text starting with the declaration. The bytes
  // after it are unchanged and still have to be converted below.
  const auto declared = [&](const char* encoding) {
    std::string xml = utf8;
    xml.replace(
        0, xml.find("?>"),
        std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"");
    return xml;
  };
  std::string windows_1252 = declared("windows-1252");
  // Six UTF-8 bytes become three: the accent takes two, the space one and the euro sign three,
  // against one byte each in Windows-1252.
  windows_1252.replace(windows_1252.find("\xC3\xA9 \xE2\x82\xAC"), 6,
                       "\xE9 \x80");
  std::string utf16 = "\xFF\xFE";
  for (char c : declared("UTF-16")) {
    // ASCII but the accent and the euro sign, written as their code units.
    utf16 += c;
    // The mark FF FE announces the low byte first, so ASCII needs a zero after it. This splits the
    // accent into two units and the euro sign into three, which the replacements after the loop
    // mend.
    utf16 += '\0';
  }
  // The length is passed because the literal holds zero bytes; built from the pointer alone, the
  // string would end after its first byte.
  const std::string accent("\xC3\0\xA9\0", 4);
  const std::string euro("\xE2\0\x82\0\xAC\0", 6);
  // U+00E9 is stored as E9 00 and U+20AC as AC 20, so four bytes shrink to two here and six to two
  // on the next line.
  utf16.replace(utf16.find(accent), accent.size(), std::string("\xE9\0", 2));
  utf16.replace(utf16.find(euro), euro.size(), std::string("\xAC\x20", 2));
  const struct {
    const char* name;
    std::string xml;
  } kCases[] = {
      {"UTF-8", utf8},
      {"windows-1252", windows_1252},
      {"UTF-16LE with byte-order mark", utf16},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EReport report;
    ASSERT_TRUE(ReadStatusReport(report, c.xml)) << report.LastError().ToUtf8();
    ASSERT_EQ(report.GroupReasonCount(), 1u);
    EXPECT_EQ(report.GroupReason(0).AdditionalInformation(0),
              "Fichier refus\xE9 \x80");
  }
}

TEST(EPaymentStatusReport, UnknownCodesAreKeptAsWritten) {
  const std::string xml = StatusReportXml(
      OriginalGroup("XY12",
                    "<StsRsnInf><Rsn><Cd>ZZ99</Cd></Rsn>"
                    "<AddtlInf>Motif local</AddtlInf></StsRsnInf>"),
      "", orvsepa::test::kPain002V10);
  EReport report;
  ASSERT_TRUE(ReadStatusReport(report, xml)) << report.LastError().ToUtf8();
  EXPECT_EQ(report.GroupStatus(), "XY12");
  // An unknown status is no error: it is kept, has no text and counts as pending, so it is taken
  // for neither an acceptance nor a rejection.
  EXPECT_EQ(EReport::StatusText(report.GroupStatus()), "");
  EXPECT_EQ(EReport::StatusOutcome(report.GroupStatus()),
            EReport::OutcomePending);
  ASSERT_EQ(report.GroupReasonCount(), 1u);
  EXPECT_EQ(report.GroupReason(0).Code(), "ZZ99");
  EXPECT_EQ(report.GroupReason(0).Text(), "");
  EXPECT_EQ(report.GroupReason(0).AdditionalInformation(0), "Motif local");
}

// Two decoys carry RJCT: a GrpSts in another namespace, and one in the right namespace but nested
// in an element the reader does not know. Skipping must therefore cover the whole content of an
// unknown element, not just its tag.
TEST(EPaymentStatusReport, ElementsOfOtherNamespacesAndUnknownOnesAreSkipped) {
  const std::string xml = StatusReportXml(
      "<OrgnlMsgId>VIR-2027-0001</OrgnlMsgId>"
      "<x:GrpSts xmlns:x=\"urn:other\">RJCT</x:GrpSts>"
      "<OrgnlMsgNmId>pain.001.001.03</OrgnlMsgNmId>"
      "<Unknown><GrpSts>RJCT</GrpSts></Unknown>"
      "<GrpSts>ACCP</GrpSts>");
  EReport report;
  ASSERT_TRUE(ReadStatusReport(report, xml)) << report.LastError().ToUtf8();
  EXPECT_EQ(report.GroupStatus(), "ACCP");
}

// Ten thousand counts per status of fifteen nines: more than int64_t adds.
std::string TenThousandTallies() {
  std::string tallies;
  // The entries add up to 9999999999999990000, past the int64_t maximum of 9223372036854775807,
  // which the running total crosses at the 9224th entry. The refusal expected further down quotes
  // that maximum, so the sum has to stop there rather than wrap around.
  for (int i = 0; i < 10000; ++i) {
    tallies +=
        "<NbOfTxsPerSts><DtldNbOfTxs>999999999999999</DtldNbOfTxs>"
        "<DtldSts>RJCT</DtldSts></NbOfTxsPerSts>";
  }
  return tallies;
}

// What each refusal of bad input says: a piece of its text.
TEST(EPaymentStatusReport, RefusesBadInputWithTheReason) {
  const std::string block_of_two =
      "<OrgnlPmtInfAndSts><OrgnlPmtInfId>PMT-1</OrgnlPmtInfId>"
      "<OrgnlNbOfTxs>1</OrgnlNbOfTxs>"
      "<TxInfAndSts><OrgnlEndToEndId>A</OrgnlEndToEndId></TxInfAndSts>"
      "<TxInfAndSts><OrgnlEndToEndId>B</OrgnlEndToEndId></TxInfAndSts>"
      "</OrgnlPmtInfAndSts>";
  // No transaction is named here; the contradiction is the count of 6 against the 5 the group
  // declares in the case using this block.
  const std::string counted_block =
      "<OrgnlPmtInfAndSts><OrgnlPmtInfId>PMT-1</OrgnlPmtInfId>"
      "<OrgnlNbOfTxs>6</OrgnlNbOfTxs></OrgnlPmtInfAndSts>";
  // The cases go from text that is not XML, through a wrong namespace, version or root, to missing
  // elements, malformed values and totals that disagree. Counts of 3 and 1 make 4 against 5, and
  // sums of 60 and 30.5 make 90.50 against 100.00; the message quotes both figures. The value of
  // 5000 characters exceeds the limit of 4096 bytes.
  const struct {
    const char* name;
    std::string xml;
    const char* reason;
  } kCases[] = {
      {"not XML", "bonjour", "mal form\xE9"},
      {"cut short", StatusReportXml(OriginalGroup("ACCP")).substr(0, 200),
       "mal form\xE9"},
      {"a credit transfer file",
       "<?xml version=\"1.0\"?><Document xmlns=\"urn:iso:std:iso:20022:tech:"
       "xsd:pain.001.001.03\"><CstmrCdtTrfInitn/></Document>",
       "n'est pas un compte rendu de statut de paiement (pain.002)"},
      {"no namespace", "<Document><CstmrPmtStsRpt/></Document>",
       "n'est pas un compte rendu de statut de paiement (pain.002)"},
      {"another version",
       StatusReportXml(OriginalGroup("ACCP"), "",
                       "urn:iso:std:iso:20022:tech:xsd:pain.002.001.05"),
       "La version pain.002.001.05 du compte rendu"},
      {"another root",
       "<Report xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.002.001.03\"/>",
       "l'\xE9l\xE9ment racine doit \xEAtre Document"},
      {"another message",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.002.001.03\">"
       "<FIToFIPmtStsRpt/></Document>",
       "CstmrPmtStsRpt est attendu"},
      {"document type",
       "<?xml version=\"1.0\"?><!DOCTYPE Document [<!ENTITY e \"x\">]>"
       "<Document/>",
       "type de document"},
      {"no original message identification",
       StatusReportXml("<OrgnlMsgNmId>pain.001.001.03</OrgnlMsgNmId>"),
       "ne contient pas l'\xE9l\xE9ment OrgnlGrpInfAndSts/OrgnlMsgId"},
      {"no original group",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.002.001.03\">"
       "<CstmrPmtStsRpt><GrpHdr><MsgId>S</MsgId>"
       "<CreDtTm>2027-01-07T09:30:00</CreDtTm></GrpHdr></CstmrPmtStsRpt>"
       "</Document>",
       "ne contient pas l'\xE9l\xE9ment OrgnlGrpInfAndSts"},
      {"block without identification",
       StatusReportXml(OriginalGroup("ACCP"),
                       "<OrgnlPmtInfAndSts><PmtInfSts>ACCP</PmtInfSts>"
                       "</OrgnlPmtInfAndSts>"),
       "OrgnlPmtInfAndSts/OrgnlPmtInfId"},
      {"count with a letter",
       StatusReportXml(
           OriginalGroup("ACCP", "<OrgnlNbOfTxs>5a</OrgnlNbOfTxs>")),
       "L'\xE9l\xE9ment OrgnlNbOfTxs ne contient pas un nombre de transactions "
       "valide (ligne 1"},
      {"amount written the French way",
       StatusReportXml(
           OriginalGroup("ACCP", "<OrgnlCtrlSum>5080,40</OrgnlCtrlSum>")),
       "L'\xE9l\xE9ment OrgnlCtrlSum ne contient pas un montant valide"},
      {"impossible date",
       StatusReportXml(OriginalGroup("PART"),
                       "<OrgnlPmtInfAndSts><OrgnlPmtInfId>P</OrgnlPmtInfId>"
                       "<TxInfAndSts><OrgnlTxRef><ReqdExctnDt>2027-02-30"
                       "</ReqdExctnDt></OrgnlTxRef></TxInfAndSts>"
                       "</OrgnlPmtInfAndSts>"),
       "L'\xE9l\xE9ment ReqdExctnDt ne contient pas une date valide"},
      {"creation time not a time",
       "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.002.001.03\">"
       "<CstmrPmtStsRpt><GrpHdr><MsgId>S</MsgId><CreDtTm>hier</CreDtTm>"
       "</GrpHdr></CstmrPmtStsRpt></Document>",
       "L'\xE9l\xE9ment CreDtTm ne contient pas une date et heure valide"},
      {"counts per status that disagree",
       StatusReportXml(
           OriginalGroup("PART",
                         "<OrgnlNbOfTxs>5</OrgnlNbOfTxs>"
                         "<NbOfTxsPerSts><DtldNbOfTxs>3</DtldNbOfTxs>"
                         "<DtldSts>ACCP</DtldSts></NbOfTxsPerSts>"
                         "<NbOfTxsPerSts><DtldNbOfTxs>1</DtldNbOfTxs>"
                         "<DtldSts>RJCT</DtldSts></NbOfTxsPerSts>")),
       "Les nombres de transactions par statut (4) ne font pas le nombre de "
       "transactions d'origine (5) du groupe"},
      {"sums per status that disagree",
       StatusReportXml(OriginalGroup(
           "PART",
           "<OrgnlCtrlSum>100.00</OrgnlCtrlSum>"
           "<NbOfTxsPerSts><DtldNbOfTxs>3</DtldNbOfTxs>"
           "<DtldSts>ACCP</DtldSts><DtldCtrlSum>60</DtldCtrlSum>"
           "</NbOfTxsPerSts>"
           "<NbOfTxsPerSts><DtldNbOfTxs>1</DtldNbOfTxs>"
           "<DtldSts>RJCT</DtldSts><DtldCtrlSum>30.5</DtldCtrlSum>"
           "</NbOfTxsPerSts>")),
       "Les montants par statut (90.50) ne font pas le montant de contr\xF4le "
       "d'origine (100.00) du groupe"},
      {"a block naming more transactions than it counts",
       StatusReportXml(OriginalGroup("PART"), block_of_two),
       "Le compte rendu cite 2 transactions du bloc \"PMT-1\", qui n'en compte "
       "que 1"},
      {"blocks counting more than the group",
       StatusReportXml(OriginalGroup("PART", "<OrgnlNbOfTxs>5</OrgnlNbOfTxs>"),
                       counted_block),
       "Les blocs du compte rendu comptent 6 transactions, le groupe n'en "
       "compte que 5"},
      {"counts per status beyond any total",
       StatusReportXml(OriginalGroup(
           "PART", "<OrgnlNbOfTxs>5</OrgnlNbOfTxs>" + TenThousandTallies())),
       "Les nombres de transactions par statut (9223372036854775807) ne font "
       "pas le nombre de transactions d'origine (5) du groupe"},
      {"an endless value",
       StatusReportXml(OriginalGroup("ACCP", "<StsRsnInf><AddtlInf>" +
                                                 std::string(5000, 'x') +
                                                 "</AddtlInf></StsRsnInf>")),
       "une valeur de plus de 4096 octets"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EReport report;
    EXPECT_FALSE(ReadStatusReport(report, c.xml));
    // Only a piece of the message is looked for, so the wording around it may change. Both sides
    // are converted to UTF-8 because the expected pieces are Windows-1252 literals.
    EXPECT_NE(report.LastError().ToUtf8().find(Chaine(c.reason).ToUtf8()),
              std::string::npos)
        << report.LastError().ToUtf8();
    // A refused read must leave no half-filled report. Inputs with disagreeing totals do contain
    // an original message identification, so finding it empty shows that nothing partial was kept.
    EXPECT_EQ(report.PaymentInformationCount(), 0u);
    EXPECT_EQ(report.OriginalMessageIdentification(), "");
  }
}

TEST(EPaymentStatusReport, AMissingFileGivesTheStreamsReason) {
  EReport report;
  EXPECT_FALSE(report.Read(Chaine("/nonexistent/status.xml")));
  EXPECT_FALSE(report.LastError().IsEmpty());
}

TEST(EPaymentStatusReport, IsStatusReportLooksAtTheRootOnly) {
  EXPECT_TRUE(EReport::IsStatusReport(
      Chaine(StatusFixture("ct_partly_accepted", "10").c_str())));
  EXPECT_TRUE(EReport::IsStatusReport(
      Chaine(StatusFixture("dd_pending", "03").c_str())));
  // An unreadable file gives false just as another kind of file does, so a caller cannot tell the
  // two apart from this result.
  EXPECT_FALSE(EReport::IsStatusReport(Chaine("/nonexistent/status.xml")));
  // The schema serves as well-formed XML that is no status report: its root is a schema element,
  // not a Document.
  const std::string credit_transfers =
      std::string(ORVSEPA_TEST_DATA_DIR) + "/schemas/pain.001.001.03.xsd";
  EXPECT_FALSE(EReport::IsStatusReport(Chaine(credit_transfers.c_str())));
}

// PART counts as accepted although such a report can hold rejected transactions, as the partly
// accepted fixture does, so a caller looking for rejections must go through the transactions.
// Matching is case-sensitive: rjct falls to pending, like an empty or unknown status.
TEST(EPaymentStatusReport, StatusesHaveAnOutcome) {
  const struct {
    const char* status;
    EReport::Outcome outcome;
  } kCases[] = {
      {"ACCP", EReport::OutcomeAccepted}, {"ACSC", EReport::OutcomeAccepted},
      {"ACTC", EReport::OutcomeAccepted}, {"ACWC", EReport::OutcomeAccepted},
      {"PART", EReport::OutcomeAccepted}, {"RJCT", EReport::OutcomeRejected},
      {"CANC", EReport::OutcomeRejected}, {"PDNG", EReport::OutcomePending},
      {"RCVD", EReport::OutcomePending},  {"", EReport::OutcomePending},
      {"XXXX", EReport::OutcomePending},  {"rjct", EReport::OutcomePending},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.status);
    EXPECT_EQ(EReport::StatusOutcome(c.status), c.outcome);
  }
}

TEST(EPaymentStatusReport, ReasonCodesOfTheEpcListHaveAFrenchText) {
  // These codes need only have some text; of the reasons, just AM04 has its wording fixed in this
  // test. An unknown or empty code gives an empty text, which callers can test for.
  for (const char* code :
       {"AC01", "AC04", "AC06", "AC13", "AG01", "AG02", "AM04",
        "AM05", "BE05", "CNOR", "DNOR", "DUPL", "FF01", "FOCR",
        "MD01", "MD02", "MD06", "MD07", "MS02", "MS03", "RC01",
        "RR01", "RR02", "RR03", "RR04", "SL01", "TECH"}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(EReport::ReasonText(code).IsEmpty());
  }
  EXPECT_EQ(EReport::ReasonText("AM04"), "Provision insuffisante");
  EXPECT_EQ(EReport::ReasonText("ZZ99"), "");
  EXPECT_EQ(EReport::ReasonText(""), "");
  EXPECT_EQ(EReport::StatusText("RJCT"), "Rejet");
  EXPECT_EQ(EReport::StatusText("ZZZZ"), "");
}

}  // namespace
