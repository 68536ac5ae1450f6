// orvsepa identify: one line per file, in the order given, and the exit
// status of the worst file.
#include <string>
#include <vector>

#include "tools/tool_test.h"

namespace orvsepa::test {
namespace {

// A fixed-width record: the text, then spaces up to width.
std::string Record(const std::string& start, size_t width) {
  // The start must not be longer than the width: the subtraction is unsigned and would wrap to a
  // huge count. Record("0302", 160) adds 156 spaces.
  return start + std::string(width - start.size(), ' ');
}

class ToolIdentifyTest : public ToolTest {
 protected:
  // The root element has no namespace, so there is no message to name and the expected answer is
  // plain "sepa". The XML declaration is what makes the file recognisable.
  std::string Sepa() const {
    return Given("virements.xml",
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Document/>\n");
  }
  // Three records of 160 characters, each with a two-character line end, so a record starts every
  // 162 bytes.
  std::string Cfonb() const {
    return Given("virements.cfonb", Record("0302", 160) + "\r\n" +
                                        Record("0602", 160) + "\r\n" +
                                        Record("0802", 160) + "\r\n");
  }
  std::string Collectivites() const {
    return Given("virements.240", Record("01000001", 240) + "\n" +
                                      Record("04000002", 240) + "\n");
  }
  // Differs from the Collectivites sample in one place: E0001 at position 17 of the first record,
  // after eight spaces. The second records are identical, so the first one has to decide between
  // the two formats.
  std::string Efci() const {
    return Given("virements.efci", Record("01000001        E0001", 240) + "\n" +
                                       Record("04000002", 240) + "\n");
  }
};

TEST_F(ToolIdentifyTest, NamesTheFormatOfEachFileInOrder) {
  // The order is deliberately not that of the helpers above, so that output in any order but that
  // of the arguments fails the comparison.
  const std::vector<std::string> paths = {Efci(), Sepa(), Collectivites(),
                                          Cfonb()};
  ToolRun run = Run({"identify", paths[0], paths[1], paths[2], paths[3]});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.out, paths[0] + ": efci\n" + paths[1] + ": sepa\n" + paths[2] +
                         ": collectivites\n" + paths[3] + ": cfonb\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(ToolIdentifyTest, UnrecognisedFilesGiveStatusOne) {
  struct Case {
    const char* name;
    std::string content;
  };
  // Each content comes close to a known format or is plainly something else; the file names play
  // no part in the expected answer.
  const Case cases[] = {
      {"empty.txt", ""},
      {"text.txt", "Bonjour\n"},
      // Without XML declaration, the root must name a message.
      {"no-declaration.xml", "<Document/>\n"},
      // A CFONB record must be followed by a line end or another record.
      {"short.cfonb", Record("0302", 160)},
      {"other-240.txt", Record("31", 240) + "\n" + Record("39", 240) + "\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Given(c.name, c.content);
    ToolRun run = Run({"identify", path});
    EXPECT_EQ(run.status, 1) << run;
    // Not recognising a file is an answer and goes to standard output; only the status tells it
    // from a success.
    EXPECT_EQ(run.out, path + ": not recognised\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(ToolIdentifyTest, AnUnreadableFileOutweighsAnUnrecognisedOne) {
  const std::string sepa = Sepa();
  const std::string text = Given("text.txt", "Bonjour\n");
  const std::string missing = PathOf("missing.txt");
  // The unreadable file stands in the middle: the run must go on to the text file after it.
  ToolRun run = Run({"identify", sepa, missing, text});
  // The three files alone would give 0, 2 and 1; the highest wins, not the last.
  EXPECT_EQ(run.status, 2) << run;
  // The unreadable file gets no line here, just the message on standard error.
  EXPECT_EQ(run.out, sepa + ": sepa\n" + text + ": not recognised\n");
  EXPECT_EQ(run.err, "orvsepa identify: " + missing + ": no such file\n");
}

TEST_F(ToolIdentifyTest, SepaFilesNameTheirMessage) {
  // Builds a root element whose namespace ends in the message name, which is where the expected
  // answers take it from.
  const auto document = [](const char* message) {
    return std::string("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:") +
           message + "\"/>\n";
  };
  struct Case {
    const char* name;
    std::string content;
    const char* answer;
  } cases[] = {
      {"dd.xml", "<?xml version=\"1.0\"?>" + document("pain.008.001.02"),
       "sepa pain.008.001.02 (direct debit)"},
      {"ct09.xml", "<?xml version=\"1.0\"?>" + document("pain.001.001.09"),
       "sepa pain.001.001.09 (credit transfer)"},
      {"german.xml", "<?xml version=\"1.0\"?>" + document("pain.001.003.03"),
       "sepa pain.001.003.03 (credit transfer, not read yet)"},
      {"no-declaration.xml", "\n  " + document("pain.001.001.03"),
       "sepa pain.001.001.03 (credit transfer)"},
      {"swiss.xml",
       "<?xml version=\"1.0\"?><Document xmlns=\"http://www.six-interbank-"
       "clearing.com/de/pain.008.001.02.ch.03.xsd\"/>",
       "sepa pain.008.001.02 (direct debit, not read yet)"},
      {"camt.xml", "<?xml version=\"1.0\"?>" + document("camt.053.001.02"),
       "sepa camt.053.001.02 (other message, not read yet)"},
  };
  // A message the tool cannot read yet still counts as identified, with status 0. For the Swiss
  // namespace the answer keeps pain.008.001.02 and drops the ".ch.03.xsd" behind it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Given(c.name, c.content);
    ToolRun run = Run({"identify", path});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_EQ(run.out, path + ": " + c.answer + "\n");
  }
}

TEST_F(ToolIdentifyTest, FilesWrittenByTheLibrary) {
  struct Case {
    Format format;
    const char* name;
  };
  const Case cases[] = {
      {ECreditTransferSerializer::FormatSEPA, "sepa"},
      {ECreditTransferSerializer::FormatCFONB, "cfonb"},
      {ECreditTransferSerializer::FormatCollectivites, "collectivites"},
      {ECreditTransferSerializer::FormatEFCI, "efci"},
  };
  int written = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The path carries the number of the format and no extension, so the name gives no hint of the
    // format.
    const std::string path = PathOf("written-" + std::to_string(c.format));
    // WriteDocument gives false when nothing was written, and the format is then left out of the
    // count.
    if (!WriteDocument(c.format, *SalariesDocument(), path)) continue;
    ++written;
    ToolRun run = Run({"identify", path});
    EXPECT_EQ(run.status, 0) << run;
    // The SEPA file also gets its message name, since the library writes the namespace; the
    // fixed-width formats end after their name.
    EXPECT_EQ(run.out, path + ": " + c.name +
                           (c.format == ECreditTransferSerializer::FormatSEPA
                                ? " pain.001.001.03 (credit transfer)\n"
                                : "\n"));
    // The name is one --to takes.
    ToolRun check = Run({"check", path, "--to", c.name, "--quality", "low"});
    // A refusal with status 1 would pass, because the verdict does not matter here. A 2 would mean
    // that the command itself failed.
    EXPECT_NE(check.status, 2) << check;
  }
  if (written == 0)
    GTEST_SKIP() << "this build writes no credit transfer format";
}

}  // namespace
}  // namespace orvsepa::test
