// orvsepa status: a report printed, matched against the file it answers,
// and the exit status of what it says.
#include <string>

#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "serializers/sepa/status_report_documents.h"
#include "serializers/sepa/status_report_fixtures.h"
#include "tools/tool_test.h"

namespace orvsepa::test {
namespace {

class ToolStatusTest : public ToolTest {
 protected:
  // The credit transfers the fixtures answer, written by the library.
  std::string Sent() const {
    const std::string path = PathOf("virements.xml");
    EXPECT_TRUE(WriteDocument(ECreditTransferSerializer::FormatSEPA,
                              SentCreditTransfers(), path));
    return path;
  }
};

TEST_F(ToolStatusTest, PrintsAReportWithItsReasons) {
  const std::string report = StatusFixture("ct_partly_accepted", "10");
  ToolRun run = Run({"status", report});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(run.out,
            "File:             " + report +
                "\n"
                "Report:           STS-20270107-0003, 2027-01-07 10:00:00 "
                "(pain.002.001.10)\n"
                "Answers:          VIR-2027-0001 (pain.001.001.03), 5 "
                "transactions, 5080.40\n"
                "Group status:     PART (Acceptation partielle)\n"
                "Block PMT-LOYERS: PART (Acceptation partielle)\n"
                "  Transaction LOYER-02 (instruction INSTR-02): RJCT (Rejet), "
                "850.50 EUR, requested for 2027-01-08\n"
                "    reason: AC04 Compte cl\xC3\xB4tur\xC3\xA9\n"
                "  Transaction LOYER-03: RJCT (Rejet)\n"
                "    reason: BQ-117 (bank's own reason)\n"
                "      Beneficiaire sous embargo\n"
                "      Contacter votre conseiller\n"
                "    reason: RR04 Raison r\xC3\xA9glementaire\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(ToolStatusTest, ExitsWithWhatTheReportSays) {
  const struct {
    const char* fixture;
    int status;
  } kCases[] = {
      {"ct_accepted", 0},
      {"ct_rejected_group", 1},
      {"ct_partly_accepted", 1},
      {"dd_pending", 1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.fixture);
    ToolRun run = Run({"status", StatusFixture(c.fixture, "03")});
    EXPECT_EQ(run.status, c.status) << run;
  }
  const std::string group =
      "<OrgnlMsgId>VIR-2027-0001</OrgnlMsgId>"
      "<OrgnlMsgNmId>pain.001.001.03</OrgnlMsgNmId>";
  const struct {
    const char* name;
    std::string blocks;
    int status;
  } kWithoutGroupStatus[] = {
      {"nothing said", "", 1},
      {"every block accepted",
       "<OrgnlPmtInfAndSts><OrgnlPmtInfId>B1</OrgnlPmtInfId>"
       "<PmtInfSts>ACCP</PmtInfSts></OrgnlPmtInfAndSts>",
       0},
      {"a transaction rejected",
       "<OrgnlPmtInfAndSts><OrgnlPmtInfId>B1</OrgnlPmtInfId>"
       "<PmtInfSts>ACCP</PmtInfSts><TxInfAndSts><OrgnlEndToEndId>E"
       "</OrgnlEndToEndId><TxSts>RJCT</TxSts></TxInfAndSts>"
       "</OrgnlPmtInfAndSts>",
       1},
  };
  for (const auto& c : kWithoutGroupStatus) {
    SCOPED_TRACE(c.name);
    const std::string path =
        Given("report.xml", StatusReportXml(group, c.blocks));
    ToolRun run = Run({"status", path});
    EXPECT_EQ(run.status, c.status) << run;
  }
}

TEST_F(ToolStatusTest, MatchesTheReportToTheFileSent) {
  const std::string sent = Sent();
  ToolRun run = Run(
      {"status", StatusFixture("ct_partly_accepted", "03"), "--against", sent});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_NE(run.out.find("Against " + sent +
                         ":\n"
                         "  accepted  PMT-LOYERS  LOYER-01  1200.00  PART\n"
                         "  rejected  PMT-LOYERS  LOYER-02  850.50  RJCT\n"
                         "    reason: AC04 Compte cl\xC3\xB4tur\xC3\xA9\n"),
            std::string::npos)
      << run;
  EXPECT_NE(run.out.find("  accepted  PMT-FOURN  FACT-1002  2500.00  PART\n"
                         "Outcome:          3 accepted, 2 rejected, 0 pending, "
                         "0 not matched\n"),
            std::string::npos)
      << run;

  run = Run({"status", StatusFixture("ct_accepted", "10"), "--against", sent});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_NE(run.out.find("Outcome:          5 accepted, 0 rejected, 0 "
                         "pending, 0 not matched\n"),
            std::string::npos)
      << run;
}

TEST_F(ToolStatusTest, MatchesADirectDebitReportToTheDirectDebitsSent) {
  const std::string sent = PathOf("prelevements.xml");
  EDirectDebitSerializerSEPA serializer;
  ASSERT_TRUE(serializer.Export(SentDirectDebits(), Chaine::FromUtf8(sent)));
  ToolRun run =
      Run({"status", StatusFixture("dd_pending", "10"), "--against", sent});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_NE(run.out.find("Against " + sent +
                         ":\n"
                         "  pending  PRLV-JANV  ABO-17  29.90  PDNG\n"
                         "  pending  PRLV-JANV  ABO-18  29.90  PDNG\n"
                         "    reason: NARR "),
            std::string::npos)
      << run;
  EXPECT_NE(run.out.find("Outcome:          0 accepted, 0 rejected, 2 "
                         "pending, 0 not matched\n"),
            std::string::npos)
      << run;

  run = Run({"status", StatusFixture("dd_pending", "03"), "--against",
             StatusFixture("ct_accepted", "03")});
  EXPECT_EQ(run.status, 2) << run;
  EXPECT_NE(run.err.find("not a readable credit transfer or direct debit "
                         "file: "),
            std::string::npos)
      << run;
}

TEST_F(ToolStatusTest, AReportForAnotherMessageIsSaidSo) {
  ToolRun run =
      Run({"status", StatusFixture("dd_pending", "03"), "--against", Sent()});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_NE(run.err.find("the report answers another message: Le compte rendu "
                         "r\xC3\xA9pond au message \"PRL-2027-0001\""),
            std::string::npos)
      << run;
}

TEST_F(ToolStatusTest, FilesThatCannotBeReadGiveStatusTwo) {
  const std::string credit_transfers = Sent();
  const std::string report = StatusFixture("ct_accepted", "03");
  const struct {
    const char* name;
    std::vector<std::string> args;
    const char* error;
  } kCases[] = {
      {"no report", {"status"}, "missing operand"},
      {"a missing report", {"status", PathOf("missing.xml")}, "no such file"},
      {"a credit transfer file as report",
       {"status", credit_transfers},
       "n'est pas un compte rendu de statut de paiement"},
      {"a missing sent file",
       {"status", report, "--against", PathOf("missing.xml")},
       "no such file"},
      {"a report as sent file",
       {"status", report, "--against", report},
       "not a readable credit transfer or direct debit file: "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ToolRun run = Run(c.args);
    EXPECT_EQ(run.status, 2) << run;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run;
  }
}

TEST_F(ToolStatusTest, IdentifyRecognisesStatusReports) {
  const std::string report = StatusFixture("dd_pending", "10");
  ToolRun run = Run({"identify", report});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, report + ": SEPA status report (pain.002)\n");
}

}  // namespace
}  // namespace orvsepa::test
