// orvsepa demo: the sample documents checked and written in every format
// this build has, and the credit transfer files read back.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "orvsepa/serializers/direct_debit_serializer.h"
#include "tools/tool_test.h"

namespace orvsepa::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// Before each test the fixture runs the demo command into a folder under the test's files and
// keeps the outcome in run_, so the test bodies mostly compare printed text with the files left on
// disk. What can be expected depends on the formats of the build: the tests ask Writes, ReadsBack
// or the serializer's own list first, and skip or pass over what the build lacks. The last two
// tests use a plain fixture without that first run, because they choose the target folder
// themselves.
class ToolDemoTest : public ToolTest {
 protected:
  void SetUp() override {
    folder_ = PathOf("demo");
    run_ = Run({"demo", folder_});
  }

  // Tells that the name is there, not what it holds; tests that care about the content read the
  // file as well.
  bool Exists(const std::string& name) const {
    return std::filesystem::exists(folder_ + "/" + name);
  }

  std::string folder_;
  ToolRun run_;
};

TEST_F(ToolDemoTest, SaysWhereItWrites) {
  EXPECT_EQ(run_.status, 0) << run_;
  EXPECT_THAT(run_.out, StartsWith("Sample documents written into " + folder_ +
                                   " in every format that accepts them.\n"));
  EXPECT_EQ(run_.err, "");
}

TEST_F(ToolDemoTest, ChecksEveryCreditTransferFormatOffered) {
  for (const auto& descriptor :
       ECreditTransferSerializer::Availables(Chaine())) {
    const std::string name = descriptor.Name.ToUtf8();
    SCOPED_TRACE(name);
    const std::string key = descriptor.FormatId == 0 ? "sepa" : "";
    // A format the build cannot write must still be listed with its name. The continue keeps such
    // a format away from the expectation of an export line below.
    if (!Writes(descriptor.FormatId)) {
      EXPECT_THAT(run_.out,
                  HasSubstr("\n  " + name + ": not available in this build\n"));
      continue;
    }
    // The text stops after "export ", so both an allowed and a refused export pass. The verdicts
    // themselves are checked in the tests per format.
    EXPECT_THAT(run_.out, HasSubstr("\n  " + name + ": export "));
  }
}

TEST_F(ToolDemoTest, SepaTakesBothCreditTransfersWithAWarning) {
  if (!Writes(ECreditTransferSerializer::FormatSEPA)) GTEST_SKIP();
  // The literals are cut after \xA9 on purpose: a hex escape takes all hex digits that follow, so
  // the d of "diteur" would become part of it. The finding names its block as Paiement[2], counted
  // from one, because this document has two blocks.
  EXPECT_THAT(
      run_.out,
      HasSubstr("\nCredit transfer: suppliers and salaries, 2 blocks, 6 "
                "transactions, total 8936.90 EUR\n"
                "  SEPA: export allowed at quality level normal (1 "
                "warning)\n"
                "    warning: Export SEPA\\Paiement[2]\\Jean Moreau: Le "
                "BIC du cr\xC3\xA9"
                "diteur n'est pas renseign\xC3\xA9\n"
                "    wrote " +
                folder_ + "/credit-transfer.sepa.xml\n"));
  EXPECT_TRUE(Exists("credit-transfer.sepa.xml"));
  EXPECT_TRUE(Exists("salaries.sepa.xml"));
}

TEST_F(ToolDemoTest, SepaIsWrittenInBothMessageVersions) {
  if (!Writes(ECreditTransferSerializer::FormatSEPA)) GTEST_SKIP();
  EXPECT_THAT(run_.out, HasSubstr("    wrote " + folder_ +
                                  "/credit-transfer.sepa-2019.xml\n"));
  EXPECT_THAT(run_.out, HasSubstr("/credit-transfer.sepa-2019.xml: SEPA, read "
                                  "back: 2 blocks, 6 transactions"));
  for (const char* name :
       {"credit-transfer.sepa-2019.xml", "salaries.sepa-2019.xml",
        "direct-debit.sepa-2019.xml"}) {
    SCOPED_TRACE(name);
    // An absent file ends the whole test here, since there would be no content to look at.
    ASSERT_TRUE(Exists(name));
    std::ifstream file(folder_ + "/" + name);
    // The extra parentheses around the first argument are needed; without them the line would
    // declare a function instead of building a string.
    const std::string bytes((std::istreambuf_iterator<char>(file)),
                            std::istreambuf_iterator<char>());
    // Either identifier is accepted for each of the three files: pain.001.001.09 is a credit
    // transfer message, pain.008.001.08 a direct debit one.
    EXPECT_THAT(bytes, ::testing::AnyOf(HasSubstr("pain.001.001.09"),
                                        HasSubstr("pain.008.001.08")));
  }
}

TEST_F(ToolDemoTest, FixedWidthFormatsRefuseTwoBlocksAndTheGermanAccount) {
  // The three arrays are read with the same index, so a format, its file key and its French
  // context must stay at the same position.
  const ECreditTransferSerializer::Format formats[] = {
      ECreditTransferSerializer::FormatCFONB,
      ECreditTransferSerializer::FormatCollectivites,
      ECreditTransferSerializer::FormatEFCI};
  const char* const keys[] = {"cfonb", "collectivites", "efci"};
  const char* const contexts[] = {"Export CFONB", "Export Collectivit\xC3\xA9s",
                                  "Export EFCI"};
  // Counts the formats really checked, so that a build with none of the three reports a skip and
  // not an empty success.
  int written = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(keys[i]);
    if (!Writes(formats[i])) continue;
    ++written;
    // First reason for the refusal: the credit transfer document has two blocks, and these formats
    // take one.
    EXPECT_THAT(run_.out, HasSubstr(std::string("    error: ") + contexts[i] +
                                    ": Le format n'accepte qu'un seul lot "
                                    "d'op\xC3\xA9rations\n"));
    // Second reason, reported against the creditor and not the whole file: the German account. The
    // cut before "aise" again keeps a hex digit out of the escape.
    EXPECT_THAT(run_.out,
                HasSubstr(std::string("    critical: ") + contexts[i] +
                          "\\Schmidt Maschinenbau GmbH: Le format ne peut "
                          "\xC3\xAAtre employ\xC3\xA9 qu'\xC3\xA0 destination "
                          "d'un compte tenu dans une banque fran\xC3\xA7"
                          "aise\n"));
    // The refused document must leave no file, while the salaries, a single block, are written in
    // the same format by the same run.
    EXPECT_FALSE(Exists(std::string("credit-transfer.") + keys[i] + ".txt"));
    EXPECT_TRUE(Exists(std::string("salaries.") + keys[i] + ".txt"));
  }
  if (written == 0) GTEST_SKIP() << "this build writes no fixed-width format";
}

TEST_F(ToolDemoTest, WritesTheDirectDebitInEveryFormatThatTakesIt) {
  int written = 0;
  for (const auto& descriptor : EDirectDebitSerializer::Availables(Chaine())) {
    // Alloc gives a null pointer for a format this build lacks; the unique_ptr owns what it does
    // give.
    std::unique_ptr<EDirectDebitSerializer> serializer(descriptor.Alloc());
    if (serializer == nullptr) continue;
    ++written;
    // The array is indexed by FormatId, so its order must follow the ids, and an id above 3 would
    // read past its end. Id 1, for example, gives direct-debit.cfonb.txt, and id 0 gives
    // direct-debit.sepa.xml.
    const std::string key[] = {"sepa", "cfonb", "collectivites", "lsv"};
    const std::string file = "direct-debit." + key[descriptor.FormatId] +
                             (descriptor.FormatId == 0 ? ".xml" : ".txt");
    SCOPED_TRACE(file);
    EXPECT_THAT(run_.out,
                HasSubstr("    wrote " + folder_ + "/" + file + "\n"));
    EXPECT_TRUE(Exists(file));
  }
  if (written == 0) GTEST_SKIP() << "this build writes no direct debit format";
}

TEST_F(ToolDemoTest, ReadsBackTheCreditTransferFilesItWrote) {
  // Expected before the skip, so the heading has to be printed even by a build that cannot read
  // SEPA back.
  EXPECT_THAT(run_.out,
              HasSubstr("\nReading the credit transfer files back:\n"));
  if (!ReadsBack(ECreditTransferSerializer::FormatSEPA)) GTEST_SKIP();
  EXPECT_THAT(run_.out, HasSubstr("\n  " + folder_ +
                                  "/credit-transfer.sepa.xml: SEPA, read back: "
                                  "2 blocks, 6 transactions, total 8936.90\n"));
  EXPECT_THAT(run_.out, HasSubstr("\n  " + folder_ +
                                  "/salaries.sepa.xml: SEPA, read back: 1 "
                                  "block, 3 transactions, total 6441.25\n"));
  // Holds for the whole output: no file of any format may be reported as unreadable.
  EXPECT_THAT(run_.out, Not(HasSubstr("not read back")));
}

TEST_F(ToolDemoTest, SepaFilesAreValidAgainstTheSchemas) {
  const std::string schemas = ORVSEPA_SCHEMA_DIR;
  // xmllint is tried through the shell with its output thrown away; a status other than 0 means it
  // cannot be run here.
  if (!std::filesystem::exists(schemas) ||
      std::system("xmllint --version > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "no xmllint or no schemas";
  }
  const std::pair<const char*, const char*> files[] = {
      {"credit-transfer.sepa.xml", "pain.001.001.03.xsd"},
      {"salaries.sepa.xml", "pain.001.001.03.xsd"},
      {"direct-debit.sepa.xml", "pain.008.001.02.xsd"},
  };
  int checked = 0;
  for (const auto& [file, schema] : files) {
    // A file the build did not write is passed over. If that leaves nothing to validate, the test
    // is skipped at the end.
    if (!Exists(file)) continue;
    ++checked;
    SCOPED_TRACE(file);
    const std::string command = "xmllint --noout --schema '" + schemas + "/" +
                                schema + "' '" + folder_ + "/" + file +
                                "' > /dev/null 2>&1";
    // xmllint gives 0 when the file is well formed and fits the schema.
    EXPECT_EQ(std::system(command.c_str()), 0);
  }
  if (checked == 0) GTEST_SKIP() << "this build writes no SEPA file";
}

using ToolDemoFolderTest = ToolTest;

TEST_F(ToolDemoFolderTest, WritesIntoOrvsepaDemoOfTheCurrentFolderByDefault) {
  // No folder is given, and the tool is started inside the test's own folder, so that the relative
  // default lands there and not where the tests were launched.
  ToolRun run = Run({"demo"}, files_.path());
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_THAT(run.out, StartsWith("Sample documents written into orvsepa-demo "
                                  "in every format that accepts them.\n"));
  EXPECT_TRUE(std::filesystem::is_directory(PathOf("orvsepa-demo")));
}

TEST_F(ToolDemoFolderTest, AFolderThatCannotBeMadeIsAFailure) {
  const std::string file = Given("taken", "not a folder");
  // Two ways to fail: the path is already a regular file, or its parent is one.
  for (const std::string& folder : {file, file + "/demo"}) {
    SCOPED_TRACE(folder);
    ToolRun run = Run({"demo", folder});
    EXPECT_EQ(run.status, 2) << run;
    // The opening line must not appear when the folder could not be made.
    EXPECT_EQ(run.out, "");
    // The expected text stops before the reason, whose wording is left open.
    EXPECT_THAT(run.err, StartsWith("orvsepa demo: " + folder +
                                    ": cannot create the folder: "));
  }
}

}  // namespace
}  // namespace orvsepa::test
