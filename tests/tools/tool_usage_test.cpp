// The tool's conventions: help, version, usage errors and their exit
// statuses, and the messages for files that cannot be read.
#include <sys/stat.h>

#include <string>
#include <vector>

#include "tools/tool_test.h"

namespace orvsepa::test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

const char* const kCommands[] = {"identify", "show",   "check",
                                 "convert",  "status", "demo"};

using ToolUsageTest = ToolTest;

TEST_F(ToolUsageTest, HelpListsEveryCommandOnStandardOutput) {
  for (const char* flag : {"--help", "-h", "help"}) {
    SCOPED_TRACE(flag);
    ToolRun run = Run({flag});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, StartsWith("Usage: orvsepa COMMAND [ARGUMENTS]\n"));
    for (const char* command : kCommands) {
      // The line break and two spaces before the name, and the space after it, tie the match to an
      // entry of the command list; the name inside a sentence or a longer word does not count.
      EXPECT_THAT(run.out, HasSubstr(std::string("\n  ") + command + " "));
    }
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(ToolUsageTest, HelpNamesPaymentFilesNotOnlyCreditTransfers) {
  const std::vector<std::vector<std::string>> helps = {
      {"--help"}, {"check", "--help"}, {"convert", "--help"}};
  for (const std::vector<std::string>& arguments : helps) {
    SCOPED_TRACE(arguments.front() + " " + arguments.back());
    ToolRun run = Run(arguments);
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, HasSubstr("a payment file"));
    // Only the sentence saying direct debits stay direct debits may name
    // credit transfer files.
    std::string text = run.out;
    const std::string kept = "becomes a credit transfer file";
    if (const size_t at = text.find(kept); at != std::string::npos) {
      text.erase(at, kept.size());
    }
    EXPECT_THAT(text, Not(HasSubstr("credit transfer file")));
  }
}

TEST_F(ToolUsageTest, NoArgumentIsAUsageErrorWithTheHelpOnStandardError) {
  ToolRun run = Run({});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_THAT(run.err, StartsWith("Usage: orvsepa COMMAND [ARGUMENTS]\n"));
}

TEST_F(ToolUsageTest, VersionIsTheProjectVersion) {
  ToolRun run = Run({"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "orvsepa " ORVSEPA_VERSION_TEXT "\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(ToolUsageTest, EachCommandHasItsHelp) {
  struct Case {
    std::vector<std::string> args;
    const char* usage;
  };
  const Case cases[] = {
      {{"identify", "--help"}, "Usage: orvsepa identify FILE...\n\n"},
      {{"show", "-h"}, "Usage: orvsepa show FILE\n\n"},
      {{"check", "some-file", "--help"},
       "Usage: orvsepa check FILE [--to FORMAT] [--quality "
       "low|normal|strict] [header options]\n\n"},
      {{"convert", "--help"},
       "Usage: orvsepa convert FILE --to FORMAT -o OUT [--quality LEVEL] "
       "[--compact] [--force] [--message-version 2009|2019] [header "
       "options]\n\n"},
      {{"help", "demo"}, "Usage: orvsepa demo [DIR]\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.args[1]);
    ToolRun run = Run(c.args);
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, StartsWith(c.usage));
    EXPECT_THAT(run.out, HasSubstr("Exit status: 0 "));
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(ToolUsageTest, UsageErrorsGiveOneLineAndStatusTwo) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // The operands name files that no test creates: the command line has to be refused before any
  // file is opened, or the message would be about the file. The pair --to sepa and --to=cfonb
  // shows that both spellings count as the same option.
  const Case cases[] = {
      {{"frobnicate"},
       "orvsepa: unknown command 'frobnicate' (see 'orvsepa --help')"},
      {{"identify"},
       "orvsepa identify: missing operand (see 'orvsepa identify --help')"},
      {{"identify", "--bogus", "file"},
       "orvsepa identify: unknown option '--bogus' (see 'orvsepa identify "
       "--help')"},
      {{"show", "a", "b"},
       "orvsepa show: unexpected operand 'b' (see 'orvsepa show --help')"},
      {{"check", "file", "--to", "dta"},
       "orvsepa check: unknown format 'dta' (formats: sepa, cfonb, "
       "collectivites, efci) (see 'orvsepa check --help')"},
      {{"check", "file", "--quality", "high"},
       "orvsepa check: unknown quality level 'high' (levels: low, normal, "
       "strict) (see 'orvsepa check --help')"},
      {{"check", "file", "--to"},
       "orvsepa check: option '--to' needs a value (see 'orvsepa check "
       "--help')"},
      {{"check", "file", "--to", "sepa", "--to=cfonb"},
       "orvsepa check: option '--to' given twice (see 'orvsepa check --help')"},
      {{"convert", "file", "-o", "out"},
       "orvsepa convert: missing option --to FORMAT (see 'orvsepa convert "
       "--help')"},
      {{"convert", "file", "--to", "efci"},
       "orvsepa convert: missing option -o OUT (see 'orvsepa convert --help')"},
      {{"convert", "file", "--to", "sepa", "-o", "out", "--compact=yes"},
       "orvsepa convert: option '--compact' takes no value (see 'orvsepa "
       "convert --help')"},
      {{"demo", "--force"},
       "orvsepa demo: unknown option '--force' (see 'orvsepa demo --help')"},
      {{"demo", "a", "b"},
       "orvsepa demo: unexpected operand 'b' (see 'orvsepa demo --help')"},
  };
  for (const Case& c : cases) {
    // The expected message labels the case, because some cases hold a single argument and args[1]
    // would be out of range.
    SCOPED_TRACE(c.error);
    ToolRun run = Run(c.args);
    EXPECT_EQ(run.status, 2) << run;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string(c.error) + "\n");
  }
}

// PathOf only builds the path and creates nothing. The message about a missing file therefore
// shows that the argument after the double dash was taken as an operand.
TEST_F(ToolUsageTest, OperandsMayFollowDoubleDash) {
  const std::string path = PathOf("--help");
  ToolRun run = Run({"identify", "--", path});
  EXPECT_EQ(run.status, 2) << run;
  EXPECT_EQ(run.err, "orvsepa identify: " + path + ": no such file\n");
}

// Every command that reads a file names it and the reason in one line.
class ToolInputFileTest : public ToolTest {
 protected:
  // A command with the options that make its command line complete. Without them check or convert
  // could stop at a usage error, which also gives status 2, and never reach the file.
  struct Reading {
    const char* command;
    std::vector<std::string> options;
  };

  void ExpectRefusedEverywhere(const std::string& path,
                               const std::string& reason,
                               const std::vector<std::string>& launcher = {}) {
    const Reading readings[] = {
        {"identify", {}},
        {"show", {}},
        {"status", {}},
        {"check", {"--to", "sepa"}},
        {"convert", {"--to", "sepa", "-o", PathOf("out.xml")}},
    };
    for (const Reading& reading : readings) {
      SCOPED_TRACE(reading.command);
      std::vector<std::string> args{reading.command, path};
      args.insert(args.end(), reading.options.begin(), reading.options.end());
      ToolRun run = Run(args, "", launcher);
      EXPECT_EQ(run.status, 2) << run;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, std::string("orvsepa ") + reading.command + ": " +
                             path + ": " + reason + "\n");
      EXPECT_FALSE(ReadFile(PathOf("out.xml")));
    }
  }
};

TEST_F(ToolInputFileTest, MissingFile) {
  ExpectRefusedEverywhere(PathOf("missing.xml"), "no such file");
  // A missing parent folder must give the same reason as a missing file.
  ExpectRefusedEverywhere(PathOf("no-folder/missing.xml"), "no such file");
}

TEST_F(ToolInputFileTest, FolderGivenAsAFile) {
  ExpectRefusedEverywhere(files_.path(), "is a folder, not a file");
}

TEST_F(ToolInputFileTest, FileWithoutReadRights) {
  std::optional<std::vector<std::string>> launcher = UnprivilegedLauncher();
  // Only the nullopt case skips. A user other than root gets an empty launcher, which still counts
  // as a value, and the test goes on.
  if (!launcher) GTEST_SKIP() << "root reads every file, and has no setpriv";
  const std::string path = Given("secret.xml", "<?xml version=\"1.0\"?>\n");
  // Mode 0200 leaves the owner the right to write and nobody the right to read, so the file is
  // found but cannot be opened for reading.
  ASSERT_EQ(::chmod(path.c_str(), 0200), 0);
  ExpectRefusedEverywhere(path, "no read permission", *launcher);
}

TEST_F(ToolInputFileTest, NameOutsideWindows1252) {
  // The three escaped bytes are the UTF-8 form of U+20B9, a character Windows-1252 lacks. The file
  // is really created, so the refusal comes from its name and not from its absence.
  const std::string path =
      Given("virements-\xE2\x82\xB9.xml", "<?xml version=\"1.0\"?>\n");
  ExpectRefusedEverywhere(path,
                          "the file name holds characters outside "
                          "Windows-1252, which the library cannot open");
}

}  // namespace
}  // namespace orvsepa::test
