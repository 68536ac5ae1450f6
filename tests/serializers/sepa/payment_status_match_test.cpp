/*
 * Checks how a payment status report is matched to the credit transfer or direct debit document it
 * answers, and what status each transaction of that document ends up with. Reports come from
 * stored fixtures or from small XML fragments assembled here, and are parsed before being handed
 * with a document to the match. Helpers flatten a match into short strings, so one comparison
 * covers all its transactions in order. Two tests run tables of cases, while the others look at
 * the details of a single outcome and at the wording of a mismatch.
 */
#include "orvsepa/serializers/sepa/payment_status_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"
#include "serializers/sepa/direct_debit_sepa_documents.h"
#include "serializers/sepa/status_report_documents.h"
#include "serializers/sepa/status_report_fixtures.h"

namespace {

using orvsepa::test::ECtTransfer;
using orvsepa::test::OriginalGroup;
using orvsepa::test::ReadStatusReport;
using orvsepa::test::SentBlock;
using orvsepa::test::SentCreditTransfers;
using orvsepa::test::SentDirectDebits;
using orvsepa::test::SentTransfer;
using orvsepa::test::StatusFixture;
using orvsepa::test::StatusReportXml;
using EReport = EPaymentStatusReport;

// The same document as the library writes it and reads it back.
template <typename Serializer, typename Document>
Document WrittenAndRead(const Document& sent) {
  // Kept in a named local because the stream below is given only a view of these bytes, which must
  // stay alive until the import is done.
  const std::string bytes = orvsepa::test::WriteToMemory(sent);
  EInetMemoryIStream stream{std::string_view(bytes)};
  Serializer serializer;
  Document read;
  // A fatal ASSERT_TRUE would not compile here, since GoogleTest allows it only in functions
  // returning void. After a failed import the function therefore still returns the document as it
  // stands.
  EXPECT_TRUE(serializer.Import(read, stream))
      << serializer.LastError().ToUtf8();
  return read;
}

ECreditTransferData WrittenCreditTransfers() {
  return WrittenAndRead<ECreditTransferSerializerSEPA>(SentCreditTransfers());
}

EDirectDebitData WrittenDirectDebits() {
  return WrittenAndRead<EDirectDebitSerializerSEPA>(SentDirectDebits());
}

// One letter per transaction of the match: A accepted, R rejected, P pending.
std::string Outcomes(const EPaymentStatusMatch& match) {
  std::string letters;
  for (unsigned int i = 0; i < match.TransactionCount(); ++i) {
    // The outcome's numeric value indexes the string, so accepted, rejected and pending must stay
    // numbered 0, 1 and 2. Reordering that enumeration would silently change the letters.
    letters += "ARP"[match.Transaction(i).Outcome()];
  }
  return letters;
}

// Texts are compared rather than counted, so a case also fails when an entry is left unmatched for
// the wrong reason.
std::vector<std::string> UnmatchedReasons(const EPaymentStatusMatch& match) {
  std::vector<std::string> reasons;
  for (unsigned int i = 0; i < match.UnmatchedCount(); ++i) {
    reasons.push_back(match.Unmatched(i).Reason().ToUtf8());
  }
  return reasons;
}

// "Status:code code" for each transaction of the match.
std::vector<std::string> Statuses(const EPaymentStatusMatch& match) {
  std::vector<std::string> lines;
  for (unsigned int i = 0; i < match.TransactionCount(); ++i) {
    const auto& outcome = match.Transaction(i);
    std::string line = outcome.Status().ToUtf8() + ":";
    for (unsigned int r = 0; r < outcome.ReasonCount(); ++r) {
      const auto& reason = outcome.Reason(r);
      // The space goes only between reasons: none gives "ACCP:", one gives "RJCT:AC04" and two
      // give "RJCT:BQ-117 RR04".
      if (r > 0) line += ' ';
      // A reason without a code is shown by its proprietary text, so it still appears in the
      // expected line.
      line += (reason.Code().IsEmpty() ? reason.Proprietary() : reason.Code())
                  .ToUtf8();
    }
    lines.push_back(line);
  }
  return lines;
}

// The parameter is the version passed to StatusFixture, so the same expectations have to hold for
// each version of a fixture.
class StatusMatchFixtureTest : public ::testing::TestWithParam<const char*> {
 protected:
  EReport Read(const char* name) {
    EReport report;
    // Non-fatal because the function returns a report. A fixture that cannot be read marks the
    // test as failed here, and the checks on the returned report still run.
    EXPECT_TRUE(report.Read(Chaine(StatusFixture(name, GetParam()).c_str())))
        << report.LastError().ToUtf8();
    return report;
  }
};

// Uses documents that were serialized and read back, so the identifications the match relies on
// must survive the round trip. In "ct_partly_accepted" the second and third transactions carry
// their own rejections, while the others show PART, which counts as accepted: "ARRAA".
TEST_P(StatusMatchFixtureTest, MatchesEachFixtureToTheDocumentItAnswers) {
  const ECreditTransferData transfers = WrittenCreditTransfers();
  const EDirectDebitData debits = WrittenDirectDebits();
  const struct {
    const char* fixture;
    // A reference to the common base lets one table hold both kinds of document. It points at the
    // locals above, which must therefore be declared before the table.
    const EPaymentData& document;
    const char* outcomes;
    std::vector<std::string> statuses;
  } kCases[] = {
      {"ct_accepted",
       transfers,
       "AAAAA",
       {"ACCP:", "ACCP:", "ACCP:", "ACCP:", "ACCP:"}},
      {"ct_rejected_group",
       transfers,
       "RRRRR",
       {"RJCT:FF01", "RJCT:FF01", "RJCT:FF01", "RJCT:FF01", "RJCT:FF01"}},
      {"ct_partly_accepted",
       transfers,
       "ARRAA",
       {"PART:", "RJCT:AC04", "RJCT:BQ-117 RR04", "PART:", "PART:"}},
      {"dd_pending", debits, "PP", {"PDNG:", "PDNG:NARR"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fixture);
    // The report is a temporary that ends with this statement, so the checks below depend on the
    // match not referring back to it.
    const EPaymentStatusMatch match(Read(c.fixture), c.document);
    EXPECT_TRUE(match.AnswersDocument()) << match.MismatchReason().ToUtf8();
    EXPECT_EQ(Outcomes(match), c.outcomes);
    EXPECT_EQ(Statuses(match), c.statuses);
    // Full agreement is expected in these fixtures: no entry of the report may be left without its
    // transaction.
    EXPECT_EQ(UnmatchedReasons(match), std::vector<std::string>());
  }
}

// Each value yields a separate run of the whole fixture table.
INSTANTIATE_TEST_SUITE_P(BothVersions, StatusMatchFixtureTest,
                         ::testing::Values("03", "10"));

TEST(EPaymentStatusMatch, AnOutcomeNamesItsTransactionInTheDocument) {
  EReport report;
  ASSERT_TRUE(
      report.Read(Chaine(StatusFixture("ct_partly_accepted", "03").c_str())));
  const EPaymentStatusMatch match(report, SentCreditTransfers());
  // Fatal, because the indexes 1 and 4 used below need all five transactions to be present.
  ASSERT_EQ(match.TransactionCount(), 5u);
  const auto& rejected = match.Transaction(1);
  EXPECT_EQ(rejected.PaymentIndex(), 0u);
  EXPECT_EQ(rejected.TransactionIndex(), 1u);
  EXPECT_EQ(rejected.PaymentInformationIdentification(), "PMT-LOYERS");
  EXPECT_EQ(rejected.EndToEndIdentification(), "LOYER-02");
  EXPECT_EQ(rejected.InstructionIdentification(), "INSTR-02");
  EXPECT_EQ(rejected.Amount(), ECurrency::FromText("850.50"));
  // Transactions are numbered through the whole document while TransactionIndex restarts in each
  // block. Index 1 is block 0, transaction 1, and index 4 is block 1, transaction 1.
  const auto& last = match.Transaction(4);
  EXPECT_EQ(last.PaymentIndex(), 1u);
  EXPECT_EQ(last.TransactionIndex(), 1u);
  // The three counts add up to the five transactions and agree with the "ARRAA" expected for this
  // fixture.
  EXPECT_EQ(match.Count(EReport::OutcomeAccepted), 3u);
  EXPECT_EQ(match.Count(EReport::OutcomeRejected), 2u);
  EXPECT_EQ(match.Count(EReport::OutcomePending), 0u);
}

// A document of two blocks whose first repeats an end-to-end identification.
ECreditTransferData EdgeDocument() {
  ECreditTransferData document = orvsepa::test::WorkedExampleHeader();
  // Must equal the original message identification given in the reports, otherwise the match
  // refuses the whole report and leaves everything pending.
  document.SetMessageIdentification("VIR-2027-0001");
  // The order fixes the expected letters: X with I1, X with I2, Y, then Z from the second block.
  // Four transactions of 10, 20, 30 and 40 total 100, which is why a count of 5 or a sum of 100.01
  // does not fit.
  document.Add(SentBlock(
      "B1", {SentTransfer("X", "10", "I1"), SentTransfer("X", "20", "I2"),
             SentTransfer("Y", "30")}));
  ECtTransfer with_uetr = SentTransfer("Z", "40");
  // The same value is written out in the "a UETR alone" case, so both have to change together.
  with_uetr.SetUETR("4a3f0c2e-9b1d-4e6f-8a7b-2c5d9e0f1a3b");
  document.Add(SentBlock("B2", {with_uetr}));
  return document;
}

// The inside text is inserted as it is, without escaping, so callers pass complete XML elements,
// with the block's status ahead of its transactions.
std::string BlockXml(const char* identification, const std::string& inside) {
  return std::string("<OrgnlPmtInfAndSts><OrgnlPmtInfId>") + identification +
         "</OrgnlPmtInfId>" + inside + "</OrgnlPmtInfAndSts>";
}

// A null argument leaves its element out altogether, which lets a case identify a transaction by
// one reference alone. The elements are appended in the order the pain.002 message defines.
std::string TransactionXml(const char* end_to_end, const char* status,
                           const char* instruction = nullptr,
                           const char* amount = nullptr) {
  std::string xml = "<TxInfAndSts>";
  if (instruction != nullptr) {
    xml += std::string("<OrgnlInstrId>") + instruction + "</OrgnlInstrId>";
  }
  if (end_to_end != nullptr) {
    xml += std::string("<OrgnlEndToEndId>") + end_to_end + "</OrgnlEndToEndId>";
  }
  xml += std::string("<TxSts>") + status + "</TxSts>";
  if (amount != nullptr) {
    xml += std::string("<OrgnlTxRef><Amt><InstdAmt Ccy=\"EUR\">") + amount +
           "</InstdAmt></Amt></OrgnlTxRef>";
  }
  return xml + "</TxInfAndSts>";
}

// A transaction's own status goes before its block's, and the block's before the group's. B1
// rejected with Y accepted inside an accepted group gives "RRAA". An entry that is ambiguous,
// unknown or of another amount is listed as unmatched and changes no outcome, so a rejection for X
// without an instruction gives "AAAA". When B2 or Y is answered twice, the first answer, RJCT,
// stands and the repeat is listed.
TEST(EPaymentStatusMatch, MatchesWithoutGuessing) {
  const struct {
    const char* name;
    std::string report;
    // False when the message identification, message type, transaction count or control sum
    // disagrees. The group status is then ignored, even RJCT, and the outcomes are "PPPP" with
    // nothing listed as unmatched.
    bool answers;
    const char* outcomes;
    // Accented letters are spelled as UTF-8 bytes. A literal is split after such a byte when the
    // next letter is a hexadecimal digit, as the f of "férence" is, because the escape would
    // otherwise absorb it.
    std::vector<std::string> unmatched;
  } kCases[] = {
      {"a repeated end-to-end identification told apart by the instruction",
       StatusReportXml(OriginalGroup("PART"),
                       BlockXml("B1", TransactionXml("X", "RJCT", "I2"))),
       true,
       "ARAA",
       {}},
      {"a repeated end-to-end identification alone",
       StatusReportXml(OriginalGroup("PART"),
                       BlockXml("B1", TransactionXml("X", "RJCT"))),
       true,
       "AAAA",
       {"La r\xC3\xA9"
        "f\xC3\xA9rence \"X\" figure plusieurs fois dans le bloc "
        "\"B1\" sans identification d'instruction qui les distingue"}},
      {"an instruction identification alone",
       StatusReportXml(OriginalGroup("PART"),
                       BlockXml("B1", TransactionXml(nullptr, "RJCT", "I1"))),
       true,
       "RAAA",
       {}},
      {"a UETR alone",
       StatusReportXml(OriginalGroup("PART"),
                       BlockXml("B2",
                                "<TxInfAndSts><OrgnlUETR>4a3f0c2e-9b1d-4e6f-"
                                "8a7b-2c5d9e0f1a3b</OrgnlUETR><TxSts>RJCT"
                                "</TxSts></TxInfAndSts>"),
                       orvsepa::test::kPain002V10),
       true,
       "AAAR",
       {}},
      {"a transaction unknown to the document",
       StatusReportXml(OriginalGroup("PART"),
                       BlockXml("B1", TransactionXml("W", "RJCT") +
                                          TransactionXml("Y", "RJCT"))),
       true,
       "AARA",
       {"La transaction \"W\" n'est pas dans le bloc \"B1\" du document"}},
      {"a transaction of another block",
       StatusReportXml(OriginalGroup("PART"),
                       BlockXml("B2", TransactionXml("Y", "RJCT"))),
       true,
       "AAAA",
       {"La transaction \"Y\" n'est pas dans le bloc \"B2\" du document"}},
      {"a block unknown to the document",
       StatusReportXml(OriginalGroup("PART"),
                       BlockXml("B9", "<PmtInfSts>RJCT</PmtInfSts>")),
       true,
       "AAAA",
       {"Le bloc \"B9\" n'est pas dans le document"}},
      {"a block answered twice",
       StatusReportXml(OriginalGroup("ACCP"),
                       BlockXml("B2", "<PmtInfSts>RJCT</PmtInfSts>") +
                           BlockXml("B2", "<PmtInfSts>ACCP</PmtInfSts>")),
       true,
       "AAAR",
       {"Le bloc \"B2\" re\xC3\xA7oit plus d'une r\xC3\xA9ponse"}},
      {"a block rejection applies to all its transactions",
       StatusReportXml(OriginalGroup("PART"),
                       BlockXml("B1",
                                "<PmtInfSts>RJCT</PmtInfSts>"
                                "<StsRsnInf><Rsn><Cd>AC06</Cd></Rsn>"
                                "</StsRsnInf>")),
       true,
       "RRRA",
       {}},
      {"a transaction's status overrides its block's",
       StatusReportXml(OriginalGroup("ACCP"),
                       BlockXml("B1", "<PmtInfSts>RJCT</PmtInfSts>" +
                                          TransactionXml("Y", "ACCP"))),
       true,
       "RRAA",
       {}},
      {"a group without status leaves the unnamed pending",
       StatusReportXml("<OrgnlMsgId>VIR-2027-0001</OrgnlMsgId>"
                       "<OrgnlMsgNmId>pain.001.001.03</OrgnlMsgNmId>",
                       BlockXml("B2", TransactionXml("Z", "ACSC"))),
       true,
       "PPPA",
       {}},
      {"a transaction answered twice",
       StatusReportXml(OriginalGroup("PART"),
                       BlockXml("B1", TransactionXml("Y", "RJCT") +
                                          TransactionXml("Y", "ACCP"))),
       true,
       "AARA",
       {"La transaction \"Y\" du bloc \"B1\" re\xC3\xA7oit plus d'une "
        "r\xC3\xA9ponse"}},
      {"a transaction of another amount",
       StatusReportXml(
           OriginalGroup("PART"),
           BlockXml("B1", TransactionXml("Y", "RJCT", nullptr, "31.00"))),
       true,
       "AAAA",
       {"Le montant d'origine de la transaction \"Y\" (31.00) n'est pas celui "
        "du document (30.00)"}},
      {"a report for another message",
       StatusReportXml("<OrgnlMsgId>VIR-2027-0002</OrgnlMsgId>"
                       "<OrgnlMsgNmId>pain.001.001.03</OrgnlMsgNmId>"
                       "<GrpSts>RJCT</GrpSts>"),
       false,
       "PPPP",
       {}},
      {"a report for direct debits",
       StatusReportXml("<OrgnlMsgId>VIR-2027-0001</OrgnlMsgId>"
                       "<OrgnlMsgNmId>pain.008.001.02</OrgnlMsgNmId>"
                       "<GrpSts>ACCP</GrpSts>"),
       false,
       "PPPP",
       {}},
      {"a report counting other transactions",
       StatusReportXml(OriginalGroup("ACCP", "<OrgnlNbOfTxs>5</OrgnlNbOfTxs>")),
       false,
       "PPPP",
       {}},
      {"a report of another control sum",
       StatusReportXml(
           OriginalGroup("ACCP", "<OrgnlCtrlSum>100.01</OrgnlCtrlSum>")),
       false,
       "PPPP",
       {}},
  };
  const ECreditTransferData document = EdgeDocument();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh report for each case keeps anything read earlier from influencing the next match.
    EReport report;
    // Fatal, so a report that cannot be read ends the test and the remaining cases do not run.
    ASSERT_TRUE(ReadStatusReport(report, c.report))
        << report.LastError().ToUtf8();
    const EPaymentStatusMatch match(report, document);
    EXPECT_EQ(match.AnswersDocument(), c.answers)
        << match.MismatchReason().ToUtf8();
    EXPECT_EQ(Outcomes(match), c.outcomes);
    EXPECT_EQ(UnmatchedReasons(match), c.unmatched);
  }
}

TEST(EPaymentStatusMatch, SaysWhyAReportAnswersAnotherMessage) {
  EReport report;
  // The same report object is read again further down, so the second check also needs Read to
  // replace the earlier content.
  ASSERT_TRUE(report.Read(Chaine(StatusFixture("dd_pending", "10").c_str())));
  EXPECT_EQ(EPaymentStatusMatch(report, SentCreditTransfers())
                .MismatchReason()
                .ToUtf8(),
            "Le compte rendu r\xC3\xA9pond au message \"PRL-2027-0001\", le "
            "document est le message \"VIR-2027-0001\"");
  EDirectDebitData debits = SentDirectDebits();
  // With the identifications made equal, the match gets past that comparison, and the expected
  // reason becomes the kind of message: a credit transfer report against a direct debit document.
  debits.SetMessageIdentification("VIR-2027-0001");
  ASSERT_TRUE(report.Read(Chaine(StatusFixture("ct_accepted", "03").c_str())));
  EXPECT_EQ(EPaymentStatusMatch(report, debits).MismatchReason().ToUtf8(),
            "Le compte rendu r\xC3\xA9pond \xC3\xA0 un message "
            "pain.001.001.03, le document est un pr\xC3\xA9l\xC3\xA8vement");
}

}  // namespace
