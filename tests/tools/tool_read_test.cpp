// orvsepa show, check and convert on credit transfer files written by the
// library, on broken files and on files of no known format. Each test that
// needs a format this build lacks is skipped.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "tools/tool_test.h"

namespace orvsepa::test {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// The tests write sample documents with the library, run show, check or convert on the files, and
// compare the status, both outputs and the files left behind. Most of them start by requiring the
// formats they need, then get an input path from Written or Given and pass it to Run. Across the
// tests the status has one meaning: 0 for success, 1 for content that is refused or not
// understood, 2 for a file that could not be written. Exact comparisons fix the printed text,
// including spaces and line ends.
constexpr ECreditTransferSerializer::Format kSepa =
    ECreditTransferSerializer::FormatSEPA;
constexpr ECreditTransferSerializer::Format kCollectivites =
    ECreditTransferSerializer::FormatCollectivites;

// The findings and verdict of the SEPA check of the salaries at the normal
// level: the second creditor's bank has no BIC.
constexpr const char* kSalariesSepaCheck =
    "warning: Export SEPA\\Jean Moreau: Le BIC du cr\xC3\xA9"
    "diteur n'est "
    "pas renseign\xC3\xA9\n"
    "SEPA: export allowed at quality level normal (1 warning)\n";

// The helpers write into the test's folder under fixed names and give back the path. Tests that
// list the folder afterwards count on the name salaries.xml.
class ToolReadTest : public ToolTest {
 protected:
  // The salaries written as SEPA XML by the library. The tests that use it
  // first require the format.
  std::string SalariesSepa() const {
    return Written(kSepa, *SalariesDocument(), "salaries.xml");
  }
  std::string TwoBlocksSepa() const {
    return Written(kSepa, *TwoBlockDocument(), "two-blocks.xml");
  }

  std::string Written(Format format, const ECreditTransferData& document,
                      const std::string& name) const {
    const std::string path = PathOf(name);
    // The path is returned even when writing failed, because an ASSERT cannot be used in a
    // function with a result. Callers therefore require the format first.
    EXPECT_TRUE(WriteDocument(format, document, path));
    return path;
  }
};

// Skips the test unless this build writes and reads the format.
#define REQUIRE_READS_BACK(format)          \
  if (!ReadsBack(format))                   \
  GTEST_SKIP() << "this build cannot read " \
                  "back format "            \
               << (format)
// Has to be a macro: GTEST_SKIP returns from the function it stands in, and a helper function
// would return just from itself. It expands to an open if, so it must not be followed by an else.
#define REQUIRE_WRITES(format) \
  if (!Writes(format))         \
  GTEST_SKIP() << "this build cannot write format " << (format)

TEST_F(ToolReadTest, ShowGivesTheAddresses) {
  REQUIRE_READS_BACK(kSepa);
  std::unique_ptr<ECreditTransferData> document = SalariesDocument();
  // A structured address is shown as one line: number and street, then post code and town, then
  // country.
  EPaymentData::CPostalAddress structured;
  structured.SetStreetName("Rue de la Paix");
  structured.SetBuildingNumber("12");
  structured.SetPostCode("75002");
  structured.SetTownName("Paris");
  structured.SetCountry("FR");
  Block block = SalariesBlock();
  // The address is passed by pointer. It stays in scope until the file is written, so the test
  // does not depend on whether the block copies it.
  block.Debtor().SetPostalAddress(&structured);
  block.ClearTransactions();
  // The other form of address, free lines without fields; show joins them with a comma.
  EPaymentData::CPostalAddress lines;
  lines.AddAddressLine("Bahnhofstrasse 1");
  lines.AddAddressLine("8001 Zurich");
  Transfer moreau = SampleTransfer("Jean Moreau", "CH9300762011623852957",
                                   "UBSWCHZH80A", "SAL-0624-02", "1980.50");
  moreau.Creditor().SetPostalAddress(&lines);
  block.Add(moreau);
  // Cleared before the changed block goes in, since the sample document already has one.
  document->ClearPayments();
  document->Add(block);
  const std::string path = Written(kSepa, *document, "addresses.xml");

  ToolRun run = Run({"show", path});
  EXPECT_EQ(run.status, 0) << run;
  // The indentation tells the two addresses apart: two spaces for the debtor of the block, five
  // for the creditor of a transfer.
  EXPECT_THAT(run.out, HasSubstr("\n  Address: 12 Rue de la Paix, 75002 Paris, "
                                 "FR\n"));
  EXPECT_THAT(run.out, HasSubstr("\n     Address:   Bahnhofstrasse 1, 8001 "
                                 "Zurich\n"));
}

TEST_F(ToolReadTest, ShowPrintsTheDocumentForAPerson) {
  REQUIRE_READS_BACK(kSepa);
  const std::string path = SalariesSepa();
  ToolRun run = Run({"show", path});
  EXPECT_EQ(run.status, 0) << run;
  // Compared as a whole, so a change in a label, a space or the order of the lines has to be
  // repeated here. The totals are 2150.00 + 1980.50 = 4130.50, and the creditor without a BIC gets
  // "(no BIC)" instead of an empty field.
  EXPECT_EQ(run.out,
            "File:             " + path +
                " (SEPA)\n"
                "Message:          ACME-2024-06-03\n"
                "Created:          2024-06-03 09:30:00 Z\n"
                "Initiating party: ACME Services\n"
                "\n"
                "Block 1: SAL0624\n"
                "  Debtor:  ACME Services\n"
                "  Account: FR3330002005500000157841Z25 (EUR)\n"
                "  Bank:    CRLYFRPP\n"
                "  Date:    2024-06-10\n"
                "  1. Claire Petit\n"
                "     Reference: SAL-0624-01\n"
                "     Account:   FR7610278060100002012340106\n"
                "     Bank:      CMCIFR2A\n"
                "     Amount:    2150.00 EUR\n"
                "     Text:      Salaire juin 2024\n"
                "  2. Jean Moreau\n"
                "     Reference: SAL-0624-02\n"
                "     Account:   FR7630003012340005071234559\n"
                "     Bank:      (no BIC)\n"
                "     Amount:    1980.50 EUR\n"
                "     Text:      Salaire juin 2024\n"
                "  Block total: 2 transactions, 4130.50 EUR\n"
                "\n"
                "File total: 1 block, 2 transactions, total 4130.50 EUR\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(ToolReadTest, ShowGivesUltimatePartiesAndPurposes) {
  REQUIRE_READS_BACK(kSepa);
  std::unique_ptr<ECreditTransferData> document = SalariesDocument();
  Block block = SalariesBlock();
  // An ultimate debtor can stand on the block or on a single transfer. This one is for the whole
  // block, the one named payroll further down for one transfer.
  Block::CUltimateDebtor holding;
  holding.SetName("ACME Holding");
  block.SetUltimateDebtor(&holding);
  block.SetCategoryPurpose("SALA");
  block.ClearTransactions();
  Transfer petit = SampleTransfer("Claire Petit", "FR7610278060100002012340106",
                                  "CMCIFR2A", "SAL-0624-01", "2150.00");
  Transfer::CUltimateCreditor family;
  family.SetName("Famille Petit");
  petit.SetUltimateCreditor(&family);
  petit.SetPurpose("SALA");
  block.Add(petit);
  Transfer moreau = SampleTransfer("Jean Moreau", "CH9300762011623852957",
                                   "UBSWCHZH80A", "SAL-0624-02", "1980.50");
  // The transfer takes the same type of party as the block does.
  Block::CUltimateDebtor payroll;
  payroll.SetName("ACME Paie");
  moreau.SetUltimateDebtor(&payroll);
  block.Add(moreau);
  document->ClearPayments();
  document->Add(block);
  const std::string path = Written(kSepa, *document, "parties.xml");

  ToolRun run = Run({"show", path});
  EXPECT_EQ(run.status, 0) << run;
  // What is set on the block comes right after its date, before the first transfer.
  EXPECT_THAT(run.out, HasSubstr("  Date:    2024-06-10\n"
                                 "  Ultimate debtor:  ACME Holding\n"
                                 "  Category purpose: SALA\n"));
  // The second transfer must follow the purpose directly, so the ultimate debtor of the block is
  // not repeated under a transfer that has none of its own.
  EXPECT_THAT(run.out, HasSubstr("     Text:      Salaire juin 2024\n"
                                 "     Ultimate creditor: Famille Petit\n"
                                 "     Purpose:           SALA\n"
                                 "  2. Jean Moreau\n"));
  // The block total must follow at once: this transfer has neither an ultimate creditor nor a
  // purpose, and no empty label may be printed for them.
  EXPECT_THAT(run.out, HasSubstr("     Ultimate debtor:   ACME Paie\n"
                                 "  Block total: "));
}

TEST_F(ToolReadTest, ShowGivesTheTotalsOfEveryFormatItReads) {
  struct Case {
    Format format;
    const char* name;
  };
  const Case cases[] = {
      {kSepa, "SEPA"},
      {ECreditTransferSerializer::FormatCFONB, "CFONB (ETEBAC)"},
      {kCollectivites, "Collectivit\xC3\xA9s"},
      {ECreditTransferSerializer::FormatEFCI, "EFCI"},
  };
  int read = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Formats this build cannot read are passed over, and the count decides at the end whether
    // anything was tested.
    if (!ReadsBack(c.format)) continue;
    ++read;
    // The name holds the number of the format and no extension, so show has to find the format in
    // the content.
    const std::string path = PathOf("salaries-" + std::to_string(c.format));
    ASSERT_TRUE(WriteDocument(c.format, *SalariesDocument(), path));
    ToolRun run = Run({"show", path});
    EXPECT_EQ(run.status, 0) << run;
    EXPECT_THAT(run.out, StartsWith("File:             " + path + " (" +
                                    c.name + ")\n"));
    // The same totals are expected from all formats, so amounts and counts must survive the way
    // through each file.
    EXPECT_THAT(run.out,
                HasSubstr("\n  Block total: 2 transactions, 4130.50 EUR\n"));
    EXPECT_THAT(run.out, HasSubstr("\nFile total: 1 block, 2 transactions, "
                                   "total 4130.50 EUR\n"));
  }
  if (read == 0) GTEST_SKIP() << "this build reads no credit transfer format";
}

TEST_F(ToolReadTest, ShowNeverAddsAmountsOfDifferentCurrencies) {
  REQUIRE_READS_BACK(kSepa);
  std::unique_ptr<ECreditTransferData> document = SalariesDocument();
  // Payment gives a const reference; the cast lets the test add a transfer to the block in place,
  // without building the document again.
  auto& block = const_cast<ECreditTransferData::CPaymentInformation&>(
      document->Payment(0));
  // A copy of the first salary, of which just the amount and the currency are changed.
  ECreditTransferData::CPaymentInformation::
      CCreditTransferTransactionInformation dollars(block.Transaction(0));
  // Raw amounts count ten-thousandths: 25000 is shown as 2.50.
  dollars.SetInstructedAmount(ECurrency::FromRaw(25000), "USD");
  block.Add(dollars);
  ToolRun run = Run({"show", Written(kSepa, *document, "currencies.xml")});
  EXPECT_EQ(run.status, 0) << run;
  // The count covers all three transfers while the amounts stay apart by currency. The labels
  // change to "Block totals" and "totals" when there is more than one sum.
  EXPECT_THAT(run.out, HasSubstr("\n  Block totals: 3 transactions, "
                                 "4130.50 EUR, 2.50 USD\n"));
  EXPECT_THAT(run.out, HasSubstr("\nFile total: 1 block, 3 transactions, "
                                 "totals 4130.50 EUR, 2.50 USD\n"));
}

TEST_F(ToolReadTest, XmlWithoutDeclarationIsTriedWithTheSepaReader) {
  REQUIRE_READS_BACK(kSepa);
  std::string xml = *ReadFile(SalariesSepa());
  // The cut below needs the declaration to be there: without a "?>" to find, the position would
  // wrap around and the wrong text would be removed.
  ASSERT_THAT(xml, StartsWith("<?xml"));
  // Everything up to and including the two characters "?>" goes, and blank space is put in front,
  // so the file starts neither with a declaration nor with a tag.
  const std::string path =
      Given("no-declaration.xml", "\n  " + xml.substr(xml.find("?>") + 2));
  ToolRun run = Run({"show", path});
  EXPECT_EQ(run.status, 0) << run;
  // The guess is told on standard error, while the status stays 0 and the document is shown as
  // usual on standard output.
  EXPECT_EQ(run.err, "orvsepa show: note: " + path +
                         ": not recognised from its first characters (no XML "
                         "declaration); trying the SEPA reader\n");
  EXPECT_THAT(run.out, StartsWith("File:             " + path + " (SEPA)\n"));
  EXPECT_THAT(run.out, HasSubstr("\nFile total: 1 block, 2 transactions, "
                                 "total 4130.50 EUR\n"));
}

TEST_F(ToolReadTest, FilesOfNoKnownFormatAreRefusedWithStatusOne) {
  const std::string path = Given("notes.txt", "Bonjour\n");
  for (const char* command : {"show", "check"}) {
    SCOPED_TRACE(command);
    ToolRun run = Run({command, path});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.out, "");
    // The names in brackets are those of the four formats.
    EXPECT_EQ(run.err, std::string("orvsepa ") + command + ": " + path +
                           ": not a payment file of a known format "
                           "(sepa, cfonb, collectivites, efci)\n");
  }
}

TEST_F(ToolReadTest, BrokenSepaFilesAreRefusedWithStatusOne) {
  REQUIRE_READS_BACK(kSepa);
  const std::string xml = *ReadFile(SalariesSepa());
  struct Case {
    const char* name;
    std::string content;
  };
  // Three different faults: a file cut in half, a well-formed file with another root element, and
  // markup that is not XML at all.
  const Case cases[] = {
      {"truncated.xml", xml.substr(0, xml.size() / 2)},
      {"other-root.xml", "<?xml version=\"1.0\"?>\n<Invoice/>\n"},
      {"not-xml.xml", "<?xml version=\"1.0\"?>\n<Document><</Document>\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Given(c.name, c.content);
    ToolRun run = Run({"show", path});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.out, "");
    // The expected text leaves out what follows, since the reason differs from case to case.
    EXPECT_THAT(run.err,
                StartsWith("orvsepa show: " + path +
                           ": not a readable SEPA credit transfer file"));
    // The first line end is also the last character, so the message is one line whatever the XML
    // reader reported.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
  }
}

TEST_F(ToolReadTest, ABrokenFixedWidthFileGivesTheReadersReason) {
  constexpr Format kCfonb = ECreditTransferSerializer::FormatCFONB;
  REQUIRE_READS_BACK(kCfonb);
  const std::string written = Written(kCfonb, *SalariesDocument(), "ok.txt");
  std::string content = *ReadFile(written);
  // The first detail record loses ten characters: 150 instead of 160.
  content.erase(162 + 100, 10);
  const std::string path = Given("short-record.txt", content);
  for (const char* command : {"show", "check"}) {
    SCOPED_TRACE(command);
    ToolRun run = Run({command, path});
    EXPECT_EQ(run.status, 1) << run;
    EXPECT_EQ(run.out, "");
    // The first record takes 160 characters and a two-character line end, so offset 262 lies in
    // record 2. With ten characters gone its line end comes after 150, which is why the reader
    // names position 151.
    EXPECT_EQ(run.err, std::string("orvsepa ") + command + ": " + path +
                           ": not a readable CFONB (ETEBAC) credit transfer "
                           "file: Enregistrement 2, position 151 : fin de "
                           "ligne inattendue, les enregistrements doivent "
                           "compter 160 caract\xC3\xA8res\n");
  }
}

TEST_F(ToolReadTest, DirectDebitFilesAreShownAsCollections) {
  REQUIRE_READS_BACK(kSepa);
  // The requirement above is about credit transfers; a build may still lack the direct debit
  // writer, and Alloc then gives a null pointer.
  std::unique_ptr<EDirectDebitSerializer> writer(
      EDirectDebitSerializer::Alloc(EDirectDebitSerializer::FormatSEPA));
  if (writer == nullptr) GTEST_SKIP() << "no SEPA direct debit writer";
  EDirectDebitData document("ACME");
  EDirectDebitData::CPaymentInformation block;
  block.SetCreditorName("ACME Services");
  EDirectDebitData::CPaymentInformation::CDirectDebitTransactionInformation
      debit;
  debit.SetDebtorName("Lucie Bernard");
  debit.SetInstructedAmount(ECurrency(49), "EUR");
  block.Add(debit);
  document.Add(block);
  const std::string path = PathOf("debits.xml");
  ASSERT_TRUE(writer->Export(document, Chaine::FromUtf8(path)));

  ToolRun run = Run({"show", path});
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_THAT(run.out, HasSubstr("Kind:             direct debits "
                                 "(collections from debtors)\n"));
  EXPECT_THAT(run.out, HasSubstr("  1. from Lucie Bernard\n"));
  // The label a credit transfer has for its debtor must not appear, since here the block belongs
  // to the creditor.
  EXPECT_EQ(run.out.find("Debtor:  "), std::string::npos);
}

TEST_F(ToolReadTest, CheckPrintsEachFindingAndTheVerdict) {
  REQUIRE_READS_BACK(kSepa);
  ToolRun run = Run({"check", SalariesSepa()});
  EXPECT_EQ(run.status, 0) << run;
  // Findings come first and the verdict last. A warning does not stop the export at the normal
  // level, hence status 0.
  EXPECT_EQ(run.out, kSalariesSepaCheck);
  EXPECT_EQ(run.err, "");
}

TEST_F(ToolReadTest, CheckUsesTheLevelGivenElseTheStoredOne) {
  REQUIRE_READS_BACK(kSepa);
  const std::string path = SalariesSepa();
  struct Case {
    int stored;  // -1: nothing stored
    std::vector<std::string> options;
    int status;
    const char* verdict;
  };
  // The file always has the same single warning, so the level alone decides: low and normal allow
  // it, strict refuses it. Stored 0 is low and 2 is strict. With 2 stored and "--quality normal"
  // given, the option wins and the status is 0. "--quality=LOW" also covers the joined form and
  // capital letters.
  const Case cases[] = {
      {-1, {}, 0, "SEPA: export allowed at quality level normal (1 warning)\n"},
      {-1,
       {"--quality", "strict"},
       1,
       "SEPA: export refused at quality level strict (1 warning)\n"},
      {-1,
       {"--quality=LOW"},
       0,
       "SEPA: export allowed at quality level low (1 warning)\n"},
      {2, {}, 1, "SEPA: export refused at quality level strict (1 warning)\n"},
      {2,
       {"--quality", "normal"},
       0,
       "SEPA: export allowed at quality level normal (1 warning)\n"},
      {0,
       {"--to", "sepa"},
       0,
       "SEPA: export allowed at quality level low (1 warning)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.verdict);
    // Written before the run, because the tool is a separate process and reads the stored level
    // from the configuration file.
    if (c.stored >= 0) StoreQualityLevel(kSepa, c.stored);
    std::vector<std::string> args{"check", path};
    args.insert(args.end(), c.options.begin(), c.options.end());
    ToolRun run = Run(args);
    EXPECT_EQ(run.status, c.status) << run;
    // The verdict is the last line; the warning printed before it is the same in all cases and is
    // not compared here.
    EXPECT_THAT(run.out, testing::EndsWith(c.verdict));
    // Takes the stored level away so that it does not reach the next case. When nothing was
    // stored, removing the absent file is no error.
    std::filesystem::remove(config_.Child("orvsepa/BDQL_orvsepa.ini"));
  }
}

TEST_F(ToolReadTest, CheckInAnotherFormatReportsThatFormatsFindings) {
  REQUIRE_READS_BACK(kSepa);
  REQUIRE_WRITES(kCollectivites);
  // The input is a valid SEPA file with two blocks; the target format takes one, and the finding
  // names the target and not SEPA.
  ToolRun run = Run({"check", TwoBlocksSepa(), "--to", "collectivites"});
  EXPECT_EQ(run.status, 1) << run;
  EXPECT_EQ(
      run.out,
      "error: Export Collectivit\xC3\xA9s: Le format n'accepte qu'un seul "
      "lot d'op\xC3\xA9rations\n"
      "Collectivit\xC3\xA9s: export refused at quality level normal (1 "
      "error)\n");
}

TEST_F(ToolReadTest, ConvertWritesWhatTheLibraryWrites) {
  REQUIRE_READS_BACK(kSepa);
  REQUIRE_WRITES(kCollectivites);
  const std::string in = SalariesSepa();
  const std::string out = PathOf("salaries.txt");
  // The format is given by its accented display name here, while other tests use the plain key
  // "collectivites".
  ToolRun run = Run({"convert", in, "--to", "Collectivit\xC3\xA9s", "-o", out});
  EXPECT_EQ(run.status, 0) << run;
  // The missing BIC that SEPA warns about is no finding in this format, so the verdict stands
  // alone.
  EXPECT_EQ(run.out,
            "Collectivit\xC3\xA9s: export allowed at quality level normal (no "
            "finding)\n"
            "Wrote " +
                out +
                " (Collectivit\xC3\xA9s, 1 block, 2 transactions, "
                "total 4130.50 EUR)\n");
  EXPECT_EQ(run.err, "");

  // The same bytes as the library gives for the document it reads.
  std::unique_ptr<ECreditTransferSerializer> sepa(
      ECreditTransferSerializer::Alloc(kSepa));
  ECreditTransferData document;
  // The document is read from the same file as the tool read, not taken from the sample in memory,
  // so that anything the SEPA file does not carry is lost on both sides.
  ASSERT_TRUE(sepa->Import(document, Chaine::FromUtf8(in)));
  const std::string expected = PathOf("expected.txt");
  ASSERT_TRUE(WriteDocument(kCollectivites, document, expected));
  // The expected file is known to be written at this point, so two absent files cannot pass as
  // equal.
  EXPECT_EQ(ReadFile(out), ReadFile(expected));
}

TEST_F(ToolReadTest, ConvertCompactWritesNoLineEnd) {
  REQUIRE_READS_BACK(kSepa);
  const std::string out = PathOf("compact.xml");
  ToolRun run =
      Run({"convert", SalariesSepa(), "--compact", "--to", "sepa", "-o", out});
  EXPECT_EQ(run.status, 0) << run;
  const std::string written = ReadFile(out).value_or("");
  // Needed before the search for line ends: an empty or absent file has none either and would
  // pass.
  EXPECT_THAT(written, StartsWith("<?xml"));
  EXPECT_EQ(written.find('\n'), std::string::npos);
}

TEST_F(ToolReadTest, ARefusedConvertWritesNothingAndKeepsAnOlderFile) {
  REQUIRE_READS_BACK(kSepa);
  const std::string in = SalariesSepa();
  // Run once with no file at the output path and once with an older one, since a refusal must
  // change neither situation.
  for (bool older : {false, true}) {
    SCOPED_TRACE(older ? "older file" : "no older file");
    const std::string out = PathOf(older ? "kept.xml" : "absent.xml");
    if (older) WriteFile(out, "older");
    ToolRun run =
        Run({"convert", in, "--to", "sepa", "-o", out, "--quality", "strict"});
    EXPECT_EQ(run.status, 1) << run;
    // The findings are still printed in full on standard output; the refusal to write goes to
    // standard error.
    EXPECT_EQ(run.out,
              "warning: Export SEPA\\Jean Moreau: Le BIC du cr\xC3\xA9"
              "diteur "
              "n'est pas renseign\xC3\xA9\n"
              "SEPA: export refused at quality level strict (1 warning)\n");
    EXPECT_EQ(run.err, "orvsepa convert: " + out +
                           ": not written: the SEPA check refused the export "
                           "(--force writes it anyway)\n");
    // An absent file reads as nullopt, which differs from an empty file, so a file created and
    // left empty would fail.
    EXPECT_EQ(ReadFile(out),
              older ? std::optional<std::string>("older") : std::nullopt);
  }
  // The folder holds the input and the older file, and nothing else: no output and no temporary
  // file from either run.
  EXPECT_EQ(files_.Names(),
            (std::vector<std::string>{"kept.xml", "salaries.xml"}));
}

TEST_F(ToolReadTest, ForceWritesDespiteTheRefusal) {
  REQUIRE_READS_BACK(kSepa);
  const std::string in = SalariesSepa();
  const std::string out = PathOf("forced.xml");
  ToolRun run = Run({"convert", in, "--to", "sepa", "-o", out, "--quality",
                     "strict", "--force"});
  // With --force the status is 0 although the check refused, so a script cannot see the refusal
  // from the status; the note on standard error tells it.
  EXPECT_EQ(run.status, 0) << run;
  EXPECT_EQ(run.err, "orvsepa convert: note: writing " + out +
                         " although the check refused the export (--force)\n");
  // The lines before this one hold the findings and the refusal, which --force does not suppress.
  EXPECT_THAT(run.out, testing::EndsWith("Wrote " + out +
                                         " (SEPA, 1 block, 2 transactions, "
                                         "total 4130.50 EUR)\n"));
  // The input came from the same library in the same format, so reading and writing it again must
  // give identical bytes.
  EXPECT_EQ(ReadFile(out), ReadFile(in));
}

TEST_F(ToolReadTest, AFailedWriteNamesTheFileAndLeavesNothing) {
  REQUIRE_READS_BACK(kSepa);
  // The folder in this path does not exist, so the export passes the check and fails when the file
  // is to be written.
  const std::string out = PathOf("no-folder/out.xml");
  ToolRun run = Run({"convert", SalariesSepa(), "--to", "sepa", "-o", out});
  // Status 2 sets a failed write apart from a refusal by the check, which gives 1.
  EXPECT_EQ(run.status, 2) << run;
  EXPECT_THAT(run.err,
              StartsWith("orvsepa convert: " + out + ": not written: "));
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line";
  // The input is all that remains: the tool neither makes the absent folder nor leaves a partial
  // file beside it.
  EXPECT_EQ(files_.Names(), (std::vector<std::string>{"salaries.xml"}));
}

}  // namespace
}  // namespace orvsepa::test
