// The progress line of a large file: on standard error when it is a terminal
// (the tool run inside script(1), which gives it one), never otherwise.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tools/tool_test.h"

namespace orvsepa::test {
namespace {

using ::testing::HasSubstr;

// The tests convert or show a SEPA file and look for the progress messages among the bytes a
// terminal would get. Two conditions must both hold for progress to appear, a large file and a
// terminal, so one test has both and the two others each take one away. LargeFile builds the
// input, and OnATerminal runs the tool inside script(1) and gives back what was shown.
constexpr ECreditTransferSerializer::Format kSepa =
    ECreditTransferSerializer::FormatSEPA;
// The terminal sequence that clears from the cursor to the end of the line. After a carriage
// return it wipes the whole line; after a shorter message it removes the rest of a longer one.
constexpr char kEraseToEnd[] = "\x1b[K";

class ToolProgressTest : public ToolTest {
 protected:
  // A SEPA file of more than a megabyte: thousands of salaries.
  std::string LargeFile() const {
    std::unique_ptr<ECreditTransferData> document = SalariesDocument();
    Block block = SalariesBlock();
    // The block already holds two salaries, so the file ends up with 4002 transactions, the number
    // the progress test expects.
    for (int i = 0; i < 4000; ++i) {
      block.Add(SampleTransfer("Claire Petit", "FR7610278060100002012340106",
                               "CMCIFR2A", "SAL-0624-01", "2150.00"));
    }
    // The document arrives with its own block; it is cleared so that the enlarged one is the only
    // block.
    document->ClearPayments();
    document->Add(block);
    const std::string path = PathOf("large.xml");
    EXPECT_TRUE(WriteDocument(kSepa, *document, path));
    // 1u << 20 is 1048576 bytes. The check keeps the sample from shrinking unnoticed below the
    // size these tests rely on.
    EXPECT_GE(std::filesystem::file_size(path), 1u << 20);
    return path;
  }

  // What the terminal shows when the tool runs with args in script(1);
  // nullopt without script.
  std::optional<std::string> OnATerminal(const std::string& args) const {
    if (std::system("script --version > /dev/null 2>&1") != 0)
      return std::nullopt;
    const std::string shown = PathOf("terminal.txt");
    // The tool is named inside double quotes for script -c, so the single quotes around paths in
    // args reach the inner shell. The typescript goes to /dev/null, and what the terminal shows is
    // collected from script's own output. This run does not go through Run, so the configuration
    // folder is set here.
    const std::string command = "XDG_CONFIG_HOME='" + config_.path() +
                                "' script -qec \"'" + ORVSEPA_TOOL_PATH + "' " +
                                args + "\" /dev/null > '" + shown +
                                "' 2>&1 < /dev/null";
    // The -e option makes script end with the status of the tool, so a failed run is noticed here.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return ReadFile(shown);
  }
};

TEST_F(ToolProgressTest, ALargeFileShowsItsProgressOnATerminal) {
  if (!Writes(kSepa)) GTEST_SKIP() << "this build writes no SEPA file";
  const std::string in = LargeFile();
  const std::string out = PathOf("large-out.xml");
  std::optional<std::string> shown =
      OnATerminal("convert '" + in + "' --to sepa -o '" + out + "'");
  if (!shown) GTEST_SKIP() << "no script(1) to give the tool a terminal";
  EXPECT_THAT(*shown, HasSubstr("\rorvsepa convert: reading " + in + ": 100%" +
                                kEraseToEnd));
  EXPECT_THAT(*shown, HasSubstr("\rorvsepa convert: " + in +
                                ": 4002 transactions read" + kEraseToEnd));
  EXPECT_THAT(*shown, HasSubstr("\rorvsepa convert: writing " + out +
                                ": 4002 transactions" + kEraseToEnd));
  // Erased before the result is printed.
  EXPECT_THAT(*shown, HasSubstr(std::string("\r") + kEraseToEnd + "Wrote "));
}

TEST_F(ToolProgressTest, NothingButResultsWhenNotATerminal) {
  if (!Writes(kSepa)) GTEST_SKIP() << "this build writes no SEPA file";
  // The same large input as above, so the missing terminal is the one reason for silence.
  const std::string in = LargeFile();
  ToolRun run = Run({"convert", in, "--to", "sepa", "-o", PathOf("o.xml")});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.err, "");
  ToolRun show = Run({"show", in});
  EXPECT_EQ(show.err, "");
}

TEST_F(ToolProgressTest, ASmallFileShowsNoProgressOnATerminal) {
  if (!Writes(kSepa)) GTEST_SKIP() << "this build writes no SEPA file";
  const std::string in = PathOf("small.xml");
  ASSERT_TRUE(WriteDocument(kSepa, *SalariesDocument(), in));
  std::optional<std::string> shown = OnATerminal("show '" + in + "'");
  if (!shown) GTEST_SKIP() << "no script(1) to give the tool a terminal";
  // Proves that the tool really ran and printed the document; otherwise an empty output would pass
  // the check below.
  EXPECT_THAT(*shown, HasSubstr("Block 1: SAL0624"));
  EXPECT_EQ(shown->find(kEraseToEnd), std::string::npos);
}

}  // namespace
}  // namespace orvsepa::test
