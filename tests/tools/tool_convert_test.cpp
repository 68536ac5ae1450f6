// orvsepa convert and check with the header options, and the values they make
// up for files of formats that hold no message identification: the demo's
// fixed-width files become schema-valid SEPA files at the normal level.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/tool_test.h"

namespace orvsepa::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr ECreditTransferSerializer::Format kSepa =
    ECreditTransferSerializer::FormatSEPA;
constexpr ECreditTransferSerializer::Format kCfonb =
    ECreditTransferSerializer::FormatCFONB;

// Whether xmllint validates file against the schema of the directory the
// tests are given.
bool SchemaValid(const std::string& file, const char* schema) {
  // The paths are quoted for the shell, so they may hold spaces but no single quote. Output is
  // discarded: the exit status alone decides.
  const std::string command = "xmllint --noout --schema '" +
                              std::string(ORVSEPA_SCHEMA_DIR) + "/" + schema +
                              "' '" + file + "' > /dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// A missing schema folder counts like a missing xmllint, so that callers skip schema checks
// instead of failing them.
bool HasXmllint() {
  return std::filesystem::exists(ORVSEPA_SCHEMA_DIR) &&
         std::system("xmllint --version > /dev/null 2>&1") == 0;
}

// The document of a file, read with the library.
std::unique_ptr<ECreditTransferData> ReadBack(const std::string& path) {
  // Takes ownership of the document returned by Read. Callers assert that the pointer is not null
  // before they look at fields.
  return std::unique_ptr<ECreditTransferData>(
      ECreditTransferSerializer::Read(Chaine::FromUtf8(path)));
}

// Supplies an input without identifications, so that a test can tell what the tool makes up from
// what its options provide.
class ToolConvertTest : public ToolTest {
 protected:
  // The salaries as a CFONB file: no message identification, no block
  // identification.
  std::string SalariesCfonb() const {
    const std::string path = PathOf("salaries.cfonb");
    // EXPECT rather than ASSERT, since a fatal assertion needs a function returning void. The path
    // is returned even when writing failed.
    EXPECT_TRUE(WriteDocument(kCfonb, *SalariesDocument(), path));
    return path;
  }
};

TEST_F(ToolConvertTest, TheDemosFixedWidthFilesBecomeValidSepaFiles) {
  if (!Writes(kSepa)) GTEST_SKIP() << "this build writes no SEPA file";
  if (!HasXmllint()) GTEST_SKIP() << "no xmllint or no schemas";
  // The demo command writes the input files, so the test stops here if it fails.
  ToolRun demo = Run({"demo", PathOf("demo")});
  ASSERT_EQ(demo.status, 0) << demo;
  int converted = 0;
  for (const char* name : {"salaries.cfonb.txt", "salaries.collectivites.txt",
                           "salaries.efci.txt"}) {
    const std::string in = PathOf("demo/") + name;
    // A format that this build does not write leaves no demo file and is passed over. The count of
    // converted files tells whether the test proved anything at all.
    if (!std::filesystem::exists(in)) continue;
    SCOPED_TRACE(name);
    ++converted;
    const std::string out = PathOf(std::string(name) + ".xml");
    ToolRun run = Run({"convert", in, "--to", "sepa", "-o", out});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out,
                HasSubstr("SEPA: export allowed at quality level normal"));
    EXPECT_THAT(run.err, HasSubstr("has no message identification"));
    // Comparing two booleans checks both directions: the warning has to appear for
    // salaries.collectivites.txt and has to be absent for the other two files.
    EXPECT_EQ(run.err.find("may hold direct debits") != std::string::npos,
              std::string(name) == "salaries.collectivites.txt");
    EXPECT_TRUE(SchemaValid(out, "pain.001.001.03.xsd"));
    // Reading the output back checks the made-up values themselves, which a schema check alone
    // would not: the prefix of the message identification, a creation time, a block
    // identification, and all three transfers kept.
    std::unique_ptr<ECreditTransferData> written = ReadBack(out);
    ASSERT_NE(written, nullptr);
    EXPECT_THAT(written->MessageIdentification().ToUtf8(),
                StartsWith("ORVSEPA:"));
    EXPECT_TRUE(written->CreationDateTime().IsSet());
    EXPECT_FALSE(
        written->Payment(0).PaymentInformationIdentification().IsEmpty());
    EXPECT_EQ(written->TransactionCount(), 3u);
  }
  if (converted == 0) GTEST_SKIP() << "this build writes no fixed-width file";
}

TEST_F(ToolConvertTest, HeaderOptionsGoIntoTheWrittenFile) {
  if (!Writes(kSepa) || !Writes(kCfonb)) GTEST_SKIP() << "SEPA and CFONB";
  const std::string out = PathOf("options.xml");
  ToolRun run =
      Run({"convert", SalariesCfonb(), "--to", "sepa", "-o", out,
           "--message-id", "PAIE-2024-06", "--created", "2024-06-03T09:30:00Z",
           "--initiating-party", "ACME Paie"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.err, "");  // nothing made up
  std::unique_ptr<ECreditTransferData> written = ReadBack(out);
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->MessageIdentification(), "PAIE-2024-06");
  // Milliseconds since 1970 in UTC: 2024-06-03 begins at 1717372800 s, and 09:30 adds 34200 s,
  // which gives 1717407000 s.
  EXPECT_EQ(written->CreationDateTime().Milliseconds(), 1717407000000);
  EXPECT_EQ(written->InitiatingParty().Name(), "ACME Paie");
}

TEST_F(ToolConvertTest, IssuerGoesIntoEveryBlockOfTheCfonbFile) {
  if (!Writes(kCfonb)) GTEST_SKIP() << "this build writes no CFONB file";
  const std::string out = PathOf("issuer.cfonb");
  // Source and target are both CFONB, so the option is exercised without any change of format.
  ToolRun run = Run({"convert", SalariesCfonb(), "--to", "cfonb", "-o", out,
                     "--issuer", "654321"});
  EXPECT_EQ(run.status, 0) << run;
  std::unique_ptr<ECreditTransferData> written = ReadBack(out);
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->Payment(0).EmetteurCFONB(), "654321");
}

TEST_F(ToolConvertTest, BlocksAndTransfersWithoutReferenceGetOne) {
  if (!Writes(kSepa)) GTEST_SKIP() << "this build writes no SEPA file";
  std::unique_ptr<ECreditTransferData> document = SalariesDocument();
  Block block = SalariesBlock();
  // Leaves the block without an identification and, below, replaces its transfers with a single
  // one, so that both replacements can be checked at index 0.
  block.SetPaymentInformationIdentification("");
  block.ClearTransactions();
  Transfer transfer = SampleTransfer(
      "Claire Petit", "FR7610278060100002012340106", "CMCIFR2A", "", "2150.00");
  block.Add(transfer);
  document->ClearPayments();
  document->Add(block);
  const std::string in = PathOf("no-reference.xml");
  // The writer does not check: the file holds an empty reference.
  ASSERT_TRUE(WriteDocument(kSepa, *document, in));
  const std::string out = PathOf("provided.xml");
  ToolRun run = Run({"convert", in, "--to", "sepa", "-o", out});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_THAT(run.err, HasSubstr("without end-to-end identification: "
                                 "NOTPROVIDED is used"));
  EXPECT_THAT(run.err, HasSubstr("has a block without identification: the "
                                 "message identification is used"));
  std::unique_ptr<ECreditTransferData> written = ReadBack(out);
  ASSERT_NE(written, nullptr);
  EXPECT_EQ(written->Payment(0).Transaction(0).EndToEndIdentification(),
            "NOTPROVIDED");
  // The block takes over the message identification of the input document, not a newly made one.
  EXPECT_EQ(written->Payment(0).PaymentInformationIdentification(),
            "ACME-2024-06-03");
}

TEST_F(ToolConvertTest, CheckMakesUpWhatConvertMakesUp) {
  if (!Writes(kSepa) || !Writes(kCfonb)) GTEST_SKIP() << "SEPA and CFONB";
  // Only the message identification is given. The creation time is left out on purpose, so that
  // the run has one value to make up and to announce on its error output.
  ToolRun run = Run({"check", SalariesCfonb(), "--to", "sepa", "--message-id",
                     "PAIE-2024-06"});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_THAT(run.out, Not(HasSubstr("message est absente")));
  EXPECT_THAT(run.err, HasSubstr("has no creation time: now is used"));
}

TEST_F(ToolConvertTest, UnusableHeaderOptionsAreUsageErrors) {
  // The content is no payment file, which does not matter here: the errors expected below are all
  // about the options.
  const std::string in = Given("any.txt", "anything");
  struct Case {
    std::vector<std::string> options;
    const char* error;
  };
  // One case for each way to be unusable: a date in another notation, a date in ISO form for a day
  // that does not exist, a character that Windows-1252 cannot hold, and an option without its
  // value.
  const Case cases[] = {
      {{"--created", "03/06/2024"}, "--created '03/06/2024' is not an ISO"},
      {{"--created", "2024-02-30"}, "--created '2024-02-30' is not an ISO"},
      {{"--message-id", "\xE4\xB8\xAD"},
       "--message-id '\xE4\xB8\xAD' holds characters outside Windows-1252"},
      {{"--initiating-party"}, "--initiating-party"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::vector<std::string> args = {"convert", in,   "--to",
                                     "sepa",    "-o", PathOf("out.xml")};
    // The options go last, so that --initiating-party ends the command line and no following
    // argument can be taken as its value.
    args.insert(args.end(), c.options.begin(), c.options.end());
    ToolRun run = Run(args);
    EXPECT_EQ(run.status, 2) << run;
    EXPECT_THAT(run.err, HasSubstr(c.error));
    // The cases share this output path. A usage error must leave no file behind, so it stays
    // absent through the whole loop.
    EXPECT_FALSE(std::filesystem::exists(PathOf("out.xml")));
  }
}

TEST_F(ToolConvertTest, MessageVersionChoosesTheSepaMessage) {
  if (!Writes(kSepa)) GTEST_SKIP() << "this build writes no SEPA file";
  const std::string in = SalariesCfonb();
  const struct {
    const char* version;
    const char* name_space;
    const char* schema;
  } cases[] = {
      {"2009", "pain.001.001.03", "pain.001.001.03.xsd"},
      {"2019", "pain.001.001.09", "pain.001.001.09.xsd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    // Each version gets its own output, v2009.xml and v2019.xml, so a file left by the first run
    // cannot satisfy the checks of the second.
    const std::string out = PathOf(std::string("v") + c.version + ".xml");
    ToolRun run = Run({"convert", in, "--to", "sepa", "--message-version",
                       c.version, "-o", out});
    ASSERT_EQ(run.status, 0) << run;
    std::ifstream file(out);
    // The extra parentheses keep this from being parsed as the declaration of a function.
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    EXPECT_THAT(bytes,
                HasSubstr(std::string("urn:iso:std:iso:20022:tech:xsd:") +
                          c.name_space));
    // Validation is optional here: without xmllint the namespace check above still tells the two
    // messages apart.
    if (HasXmllint()) {
      EXPECT_TRUE(SchemaValid(out, c.schema));
    }
  }
  // An unknown version is a usage error with status 2; it does not fall back to one of the known
  // versions.
  ToolRun other = Run({"convert", in, "--to", "sepa", "--message-version",
                       "2020", "-o", PathOf("v2020.xml")});
  EXPECT_EQ(other.status, 2) << other;
  EXPECT_THAT(other.err, HasSubstr("--message-version takes 2009 or 2019"));
  // The version itself is a known one this time. It is refused because the target format is not
  // SEPA, rather than being silently ignored.
  ToolRun flat = Run({"convert", in, "--to", "efci", "--message-version",
                      "2019", "-o", PathOf("v.efci")});
  EXPECT_EQ(flat.status, 2) << flat;
  EXPECT_THAT(flat.err, HasSubstr("applies to --to sepa only"));
}

}  // namespace
}  // namespace orvsepa::test
