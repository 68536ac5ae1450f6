// orvsepa show, check and convert on direct debit files: shown as
// collections from debtors, checked and converted as direct debits, never
// turned into credit transfers.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/tool_test.h"

namespace orvsepa::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// These tests hand the tool reference files of direct debits and look at how it shows, checks and
// converts them. GoldenFile copies a reference file into the test's folder and gives the path to
// pass on, so the tool works on the copy. The conversions are then read back from disk, and the
// last test makes sure that asking for a credit transfer format ends in a refusal and no file.
class ToolDirectDebitTest : public ToolTest {
 protected:
  // A golden file of the library's writers, given to the tool.
  std::string GoldenFile(const char* name) const {
    const std::optional<std::string> content =
        ReadFile(std::string(ORVSEPA_TEST_DATA_DIR) + "/golden/" + name);
    // An ASSERT cannot be used in a function that returns a value. An unreadable reference file is
    // recorded as a failure here, and the tool then gets an empty file.
    EXPECT_TRUE(content.has_value()) << name;
    return Given(name, content.value_or(""));
  }
};

TEST_F(ToolDirectDebitTest, ShowGivesCollectionsFromDebtors) {
  const struct {
    const char* file;
    const char* format;
  } cases[] = {
      {"direct-debits.pain.008.001.02.xml", "SEPA"},
      {"direct-debits.cfonb160.txt", "CFONB (ETEBAC)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = GoldenFile(c.file);
    ToolRun run = Run({"show", path});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out,
                StartsWith("File:             " + path + " (" + c.format +
                           ")\nKind:             direct debits "
                           "(collections from debtors)\n"));
    EXPECT_THAT(run.out, HasSubstr("  Creditor:   ACME SOCIETE ANONYME\n"));
    EXPECT_THAT(run.out, HasSubstr("  1. from DUPONT JEAN\n"));
    EXPECT_THAT(run.out, HasSubstr("     Amount:    42.00 EUR\n"));
    EXPECT_THAT(run.out, HasSubstr("collections, total"));
    // The label with its two spaces is how a credit transfer names the paying party. The
    // lower-case "debtors" of the Kind line does not match it.
    EXPECT_EQ(run.out.find("Debtor:  "), std::string::npos) << "no payment";
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(ToolDirectDebitTest, HeaderOptionsApplyToDirectDebits) {
  struct Case {
    const char* golden;
    std::vector<std::string> options;
    const char* written;
  };
  const Case cases[] = {
      {"direct-debits.pain.008.001.02.xml",
       {"--message-id", "NEWID"},
       "<MsgId>NEWID</MsgId>"},
      {"direct-debits.pain.008.001.02.xml",
       {"--initiating-party", "NOUVEL EMETTEUR"},
       "<Nm>NOUVEL EMETTEUR</Nm>"},
      {"direct-debits.pain.008.001.02.xml",
       {"--created", "2024-06-03T09:30:00Z"},
       "<CreDtTm>2024-06-03T09:30:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    const std::string out = PathOf("debits-options.xml");
    std::vector<std::string> arguments = {
        "convert", GoldenFile(c.golden), "--to", "sepa", "-o", out};
    // The options come last, after the output path, so they are also tried behind the other
    // arguments.
    arguments.insert(arguments.end(), c.options.begin(), c.options.end());
    ToolRun run = Run(arguments);
    EXPECT_EQ(run.status, 0) << run;
    // The expected time stops at the seconds, which leaves the way the time zone is written open.
    EXPECT_THAT(ReadFile(out).value_or(""), HasSubstr(c.written));
    // All cases write to the same path. Without the removal, a conversion that wrote nothing could
    // pass on the file of the case before.
    std::filesystem::remove(out);
  }
}

TEST_F(ToolDirectDebitTest, AFixedWidthFileOfDebitsGetsTheMissingHeader) {
  const std::string path = GoldenFile("direct-debits.cfonb160.txt");
  // With both header values given, the check must neither report something as "absente" nor print
  // a note.
  ToolRun given = Run({"check", path, "--message-id", "X", "--created",
                       "2024-06-03T09:30:00Z"});
  EXPECT_EQ(given.status, 0) << given;
  EXPECT_EQ(given.out.find("absente"), std::string::npos) << given;
  EXPECT_EQ(given.err, "");
  const std::string out = PathOf("debits-issuer.txt");
  ToolRun issuer =
      Run({"convert", path, "--to", "cfonb", "--issuer", "111222", "-o", out});
  EXPECT_EQ(issuer.status, 0) << issuer;
  // The issuer number starts at position 13: four characters of record code, then eight spaces.
  EXPECT_THAT(ReadFile(out).value_or(""), StartsWith("0308        111222"));
  ToolRun made_up = Run({"check", path});
  EXPECT_EQ(made_up.status, 0) << made_up;
  // Without the options the check still succeeds, but the tool tells on standard error that the
  // identification was not in the file.
  EXPECT_THAT(made_up.err, HasSubstr("has no message identification"));
}

TEST_F(ToolDirectDebitTest, CheckAndConvertKeepTheKind) {
  const std::string path = GoldenFile("direct-debits.cfonb160.txt");
  // No --to is given, so the file is checked in the format it was read from, here CFONB.
  ToolRun check = Run({"check", path, "--message-id", "X", "--created",
                       "2024-06-03T09:30:00Z"});
  EXPECT_EQ(check.status, 0) << check;
  EXPECT_THAT(check.out, HasSubstr("CFONB (ETEBAC): export allowed"));

  const std::string out = PathOf("debits-240.txt");
  ToolRun convert = Run({"convert", path, "--to", "collectivites", "-o", out});
  EXPECT_EQ(convert.status, 0) << convert;
  EXPECT_THAT(convert.out, HasSubstr("Wrote " + out));
  // Counted as collections and not as transactions, which shows that the file was still treated as
  // direct debits after the change of format.
  EXPECT_THAT(convert.out, HasSubstr("3 collections"));
  EXPECT_THAT(ReadFile(out).value_or(""), StartsWith("01000001"));
}

TEST_F(ToolDirectDebitTest, ADirectDebitFileNeverBecomesCreditTransfers) {
  const std::string path = GoldenFile("direct-debits.cfonb160.txt");
  const std::string out = PathOf("transfers.txt");
  for (const char* command : {"check", "convert"}) {
    SCOPED_TRACE(command);
    ToolRun run = Run({command, path, "--to", "efci", "-o", out});
    // The check command is judged by a run without -o; this second run replaces the result of the
    // first one.
    if (std::string(command) == "check")
      run = Run({command, path, "--to", "efci"});
    // Status 1 is a refusal of the content, as opposed to the 2 of a file that cannot be read or
    // written.
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.err, std::string("orvsepa ") + command + ": " + path +
                           ": a direct debit file cannot become EFCI, which "
                           "holds credit transfers only (direct debit "
                           "formats: sepa, cfonb, collectivites)\n");
    // Looked at after both commands, so neither run, with or without -o, may have created the
    // file.
    EXPECT_FALSE(ReadFile(out).has_value());
  }
}

}  // namespace
}  // namespace orvsepa::test
