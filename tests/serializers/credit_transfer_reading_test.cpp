/*
 * Checks how a credit transfer file on disk becomes a document, at two levels. The static
 * GetReader and Read choose a serializer from the content of the file, while Import is called on a
 * SEPA serializer the test has made itself. The first fixture writes small files into a temporary
 * folder; the second runs the same calls on a corpus of sample files and is skipped when that
 * folder is absent. A failure gives its reason in one of two places: the Chaine argument of
 * GetReader and Read, or LastError() after Import.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace {

using orvsepa::test::TempFolder;
using orvsepa::test::WriteFile;

// One block with one transfer of 12.34 EUR. It states neither a number of transactions nor a
// control sum, so the counts and sums expected of it can only come from the transfer itself. The
// declaration is the first tag, which lets a test drop it by starting at the second '<'.
constexpr char kDocument[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">"
    "<CstmrCdtTrfInitn><GrpHdr><MsgId>MSG-1</MsgId></GrpHdr>"
    "<PmtInf><PmtInfId>LOT-1</PmtInfId><CdtTrfTxInf><Amt>"
    "<InstdAmt Ccy=\"EUR\">12.34</InstdAmt></Amt></CdtTrfTxInf></PmtInf>"
    "</CstmrCdtTrfInitn></Document>\n";

// Only the namespace says direct debit: the element below the root is the one of a credit
// transfer. A reader that looked at that element alone would take the file for a transfer message
// without blocks.
constexpr char kDirectDebit[] =
    "<?xml version=\"1.0\"?>"
    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">"
    "<CstmrCdtTrfInitn/></Document>";

// Three CFONB records, as format recognition sees them.
std::string CfonbFile() {
  // The two-digit code and 158 spaces make a record of 160 characters; with its CR LF each one
  // takes 162 bytes.
  const std::string record(158, ' ');
  return "03" + record + "\r\n06" + record + "\r\n08" + record + "\r\n";
}

// GoogleTest builds a new fixture object for each test, so folder_ is new each time and a name
// such as a.xml can serve in several tests.
class CreditTransferReadingTest : public ::testing::Test {
 protected:
  // The path of a new file holding bytes.
  Chaine File(const std::string& name, const std::string& bytes) {
    // The helpers take a std::string path and the serializers a Chaine, hence the conversion on
    // return. The file is written before the path is handed back, so File() can be nested in the
    // call that reads it.
    const std::string path = folder_.Child(name);
    WriteFile(path, bytes);
    return Chaine(path.c_str());
  }

  TempFolder folder_;
};

TEST_F(CreditTransferReadingTest, GetReaderAllocatesTheRecognisedFormat) {
  // The caller owns the serializer it gets, so the pointer goes straight into a unique_ptr, which
  // also frees it when an ASSERT leaves the test early.
  const std::unique_ptr<ECreditTransferSerializer> sepa(
      ECreditTransferSerializer::GetReader(File("a.xml", kDocument)));
  ASSERT_NE(sepa, nullptr);
  // dynamic_cast gives null for a serializer of another class, so this shows which format was
  // chosen, where the line before only shows that there is a reader.
  EXPECT_NE(dynamic_cast<ECreditTransferSerializerSEPA*>(sepa.get()), nullptr);

  // The other formats come from Alloc, as their serializers are built.
  const std::unique_ptr<ECreditTransferSerializer> cfonb(
      ECreditTransferSerializer::GetReader(File("b.txt", CfonbFile())));
  const std::unique_ptr<ECreditTransferSerializer> allocated(
      ECreditTransferSerializer::Alloc(ECreditTransferSerializer::FormatCFONB));
  // Both must be null or neither, so the test holds whether or not Alloc can build a CFONB
  // serializer. It has to be an ASSERT: the branch below looks at cfonb alone, then dereferences
  // allocated as well.
  ASSERT_EQ(cfonb == nullptr, allocated == nullptr);
  if (cfonb) {
    // typeid of a reference to a polymorphic object gives the class of the object. Applied to the
    // pointers it would compare one static type with itself and hold for two different readers.
    const ECreditTransferSerializer& reader = *cfonb;
    const ECreditTransferSerializer& expected = *allocated;
    EXPECT_EQ(typeid(reader), typeid(expected));
  }
}

// The accented letter is the single byte 0xE9, so a reason delivered in UTF-8 would not compare
// equal.
constexpr char kNotRecognised[] =
    "Le format du fichier n'est pas reconnu : ni SEPA, ni CFONB, ni "
    "Collectivit\xE9s, ni EFCI";

TEST_F(CreditTransferReadingTest, GetReaderAndReadGiveNullForUnknownFiles) {
  const std::string missing = folder_.Child("missing.xml");
  // The first four files can be opened but hold no known format; text.txt shows that a tag further
  // on is not enough when other text comes first. The last file is not created, so its reason
  // comes from the failed opening and names the full path.
  const struct {
    Chaine file;
    std::string reason;
  } cases[] = {
      {File("empty.xml", ""), kNotRecognised},
      {File("blanks.xml", " \r\n\t "), kNotRecognised},
      {File("other.txt", "31" + std::string(300, ' ')), kNotRecognised},
      {File("text.txt", "  Bonjour <Document/>"), kNotRecognised},
      {Chaine(missing.c_str()), "Impossible d'ouvrir le fichier \"" + missing +
                                    "\" : No such file or directory"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.c_str());
    EXPECT_EQ(ECreditTransferSerializer::GetReader(c.file), nullptr);
    EXPECT_EQ(ECreditTransferSerializer::Read(c.file), nullptr);
    // The variable starts with an old text, so the comparison fails if a call returns null without
    // writing its reason. It is set again before Read because GetReader has just replaced it.
    Chaine reason("ancienne");
    EXPECT_EQ(ECreditTransferSerializer::GetReader(c.file, reason), nullptr);
    EXPECT_EQ(reason, c.reason.c_str());
    reason = "ancienne";
    EXPECT_EQ(ECreditTransferSerializer::Read(c.file, reason), nullptr);
    EXPECT_EQ(reason, c.reason.c_str());
  }
  // A folder cannot be read either.
  EXPECT_EQ(ECreditTransferSerializer::Read(Chaine(folder_.path().c_str())),
            nullptr);
}

// XML without declaration is not recognised, yet it is read; what is not a
// credit transfer message is refused by the SEPA reader with its reason.
TEST_F(CreditTransferReadingTest, XmlWithoutDeclarationGetsTheSepaReader) {
  // Drops the declaration. The first '<' is at index 0, so the search from 1 finds the one of
  // <Document at 39, after the 38 characters of the declaration and its line feed.
  const std::string root = kDocument + std::string(kDocument).find('<', 1);
  // Five blank characters or a UTF-8 byte order mark before the root are accepted, 2000 line feeds
  // are not, so the tolerance for leading blanks has a limit. The last case is well-formed XML
  // whose root is no payment message.
  const struct {
    const char* name;
    std::string bytes;
    bool read;
  } cases[] = {
      {"no-declaration.xml", root, true},
      {"blanks-first.xml", "\r\n  \t" + root, true},
      {"bom.xml", "\xEF\xBB\xBF" + root, true},
      {"blank-lines.xml", std::string(2000, '\n') + root, false},
      {"not-sepa.xml", "<html><body/></html>", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Chaine file = File(c.name, c.bytes);
    // The value -1 means that the format is not recognised. Checking it first shows that the reads
    // which succeed below do so without recognition.
    EXPECT_EQ(ECreditTransferSerializer::IdentifyFormat(file),
              static_cast<ECreditTransferSerializer::Format>(-1));
    Chaine reason;
    const std::unique_ptr<ECreditTransferData> document(
        ECreditTransferSerializer::Read(file, reason));
    EXPECT_EQ(document != nullptr, c.read) << reason.c_str();
    // A document and a reason exclude each other: a case that is read must leave the reason empty,
    // a refused one must fill it.
    EXPECT_EQ(reason.IsEmpty(), c.read);
  }
  Chaine reason;
  const std::unique_ptr<ECreditTransferSerializer> reader(
      ECreditTransferSerializer::GetReader(File("r.xml", root), reason));
  // GetReader gives a SEPA serializer here although IdentifyFormat answers -1 for the same
  // content, so code that calls IdentifyFormat first must not conclude from -1 that there is no
  // reader.
  ASSERT_NE(reader, nullptr);
  EXPECT_NE(dynamic_cast<ECreditTransferSerializerSEPA*>(reader.get()),
            nullptr);
  EXPECT_TRUE(reason.IsEmpty());
}

TEST_F(CreditTransferReadingTest, ReadGivesANewDocumentOfTheFile) {
  const std::unique_ptr<ECreditTransferData> document(
      ECreditTransferSerializer::Read(File("a.xml", kDocument)));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->MessageIdentification(), "MSG-1");
  // ASSERT rather than EXPECT, because Payment(0) below needs the block to exist.
  ASSERT_EQ(document->PaymentsCount(), 1u);
  EXPECT_EQ(document->Payment(0).PaymentInformationIdentification(), "LOT-1");
  EXPECT_EQ(document->TransactionCount(), 1u);
  // FromRaw counts in ten-thousandths: 12.34 x 10000 = 123400. The file gives no control sum, so
  // this one is added up from its single transfer.
  EXPECT_EQ(document->ControlSum(), ECurrency::FromRaw(123400));
}

TEST_F(CreditTransferReadingTest,
       ReadGivesTheReasonWhenTheReaderRefusesTheFile) {
  // The overload without a reason must refuse the same file as the one below. The XML itself is
  // well formed, so it is the reader that turns the message down, as its reason then tells.
  EXPECT_EQ(ECreditTransferSerializer::Read(File("dd.xml", kDirectDebit)),
            nullptr);
  Chaine reason;
  EXPECT_EQ(
      ECreditTransferSerializer::Read(File("dd.xml", kDirectDebit), reason),
      nullptr);
  EXPECT_EQ(reason,
            "pain.008.001.02, un pr\xE9l\xE8vement : le fichier contient des "
            "pr\xE9l\xE8vements, pas des virements");
  // A declaration broken off after five characters still gets as far as the XML reader: the reason
  // speaks of an invalid document, not of an unknown format. It also replaces the direct debit
  // reason left in the variable.
  EXPECT_EQ(ECreditTransferSerializer::Read(File("bad.xml", "<?xml"), reason),
            nullptr);
  // The fixed beginning is 46 characters long, with its colon and last space. The detail that
  // follows is left open.
  EXPECT_EQ(reason.Left(46), "Le fichier n'est pas un document XML valide : ");
}

TEST_F(CreditTransferReadingTest, ImportAppendsToTheHostsDocument) {
  const Chaine file = File("a.xml", kDocument);
  ECreditTransferSerializerSEPA serializer;
  // An old error is planted so that the check after the first Import proves that success empties
  // it.
  serializer.SetLastError("ancienne erreur");
  ECreditTransferData document;
  // An empty block stands for what the host already holds. Two imports of the same file then give
  // 1 + 2 = 3 blocks and 0 + 2 = 2 transfers: nothing is replaced, and a repeated file is not
  // detected.
  document.Add(ECreditTransferData::CPaymentInformation());
  ASSERT_TRUE(serializer.Import(document, file));
  EXPECT_TRUE(serializer.LastError().IsEmpty());
  ASSERT_TRUE(serializer.Import(document, file));
  EXPECT_EQ(document.PaymentsCount(), 3u);
  EXPECT_EQ(document.TransactionCount(), 2u);
}

TEST_F(CreditTransferReadingTest, ImportReportsTheStreamFailure) {
  const std::string missing = folder_.Child("missing.xml");
  ECreditTransferSerializerSEPA serializer;
  ECreditTransferData document;
  // Import is given a path and opens it itself, so a failed opening has to come back through false
  // and LastError(), with the same wording GetReader uses for its reason.
  EXPECT_FALSE(serializer.Import(document, Chaine(missing.c_str())));
  EXPECT_EQ(serializer.LastError(),
            Chaine("Impossible d'ouvrir le fichier \"") + missing.c_str() +
                "\" : No such file or directory");
  EXPECT_EQ(document.PaymentsCount(), 0u);
}

TEST_F(CreditTransferReadingTest, ImportDoesNotCheckTheFormatFirst) {
  // One serializer and one document go through two refused files and then a good one. The single
  // block at the end shows that the refused files left nothing behind and that an earlier refusal
  // does not hinder the next import.
  ECreditTransferSerializerSEPA serializer;
  serializer.SetLastError("ancienne erreur");
  ECreditTransferData document;
  // The reader's own answer: a refusal, with its reason.
  EXPECT_FALSE(serializer.Import(document, File("b.txt", CfonbFile())));
  EXPECT_EQ(serializer.LastError().Left(46),
            "Le fichier n'est pas un document XML valide : ");
  EXPECT_FALSE(serializer.Import(document, File("dd.xml", kDirectDebit)));
  EXPECT_EQ(serializer.LastError().Left(17), "pain.008.001.02, ");
  // Without XML declaration the file is not recognised, yet this reader
  // reads it.
  EXPECT_TRUE(serializer.Import(
      document, File("no-declaration.xml",
                     kDocument + std::string(kDocument).find('<', 1))));
  EXPECT_EQ(document.PaymentsCount(), 1u);
}

// Payment files of other producers, when the corpus is on the machine.
class CreditTransferCorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp also keeps the test body from running. Without it the reads would fail,
    // and the directory iterator further down would throw for an absent folder.
    if (!std::filesystem::is_directory(kSepa)) {
      GTEST_SKIP() << "no corpus at " << kSepa;
    }
  }

  // Ends with a slash, so the names in the tables are appended as they are.
  static inline const std::string kSepa = orvsepa::test::CorpusDir() + "/sepa/";
};

TEST_F(CreditTransferCorpusTest, ReadsTheCreditTransfersOfOtherProducers) {
  // What the model cannot hold whole (an account without IBAN) and counts
  // that differ from the transactions refuse a file; the php-sepa-xml files
  // carry a structured creditor reference, which is read.
  constexpr char kNoIban[] = "Compte sans IBAN dans ";
  // Blocks, transactions and sum describe the document after Import, so a refused file has zeros:
  // nothing of it may remain. Zeros with a null reason mean a message read without any block, as
  // for the hbci4java file. The reasons are split after \xE9 where an "e" follows, since a \x
  // escape takes in every hex digit after it.
  const struct {
    const char* file;
    bool recognised;  // begins with an XML declaration
    unsigned int blocks;
    unsigned int transactions;
    int64_t sum;          // in ten-thousandths
    const char* refused;  // the start of the reason, or null when read
  } cases[] = {
      {"pain.001.001.03/dk-siz-sample.pain.001.001.03.xml", true, 1, 2,
       66558600, nullptr},
      {"pain.001.001.03/abnamro-voorbeeldbestand.pain.001.001.03.xml", true, 1,
       1, 3860000, nullptr},
      {"pain.001.001.03/ing-voorbeeldbestand.pain.001.001.03.xml", true, 1, 1,
       10100, nullptr},
      {"pain.001.001.03/ing-multiple.pain.001.001.03.xml", true, 1, 3, 2175500,
       nullptr},
      {"pain.001.001.03/nl-ig-example-minimaal.pain.001.001.03.xml", true, 1, 1,
       101000, nullptr},
      {"pain.001.001.03/lt-bank-sample-sepa_payment_naujas_1.xml", true, 1, 1,
       999900, nullptr},
      {"pain.001.001.03/lt-bank-sample-International_payment_USD_naujas_1.xml",
       true, 0, 0, 0, kNoIban},
      {"pain.001.001.03/lt-bank-sample-International_payment_RUB_naujas_1.xml",
       true, 0, 0, 0, kNoIban},
      {"pain.001.001.03/iso20022-mdr-example-gistfile1.xml", true, 0, 0, 0,
       kNoIban},
      {"pain.001.001.03/php-sepa-xml.pain.001.001.03.xml", true, 1, 1, 123400,
       nullptr},
      {"pain.001.001.03/python-sepaxml-test-expected.pain.001.001.03.xml", true,
       1, 2, 601200, nullptr},
      {"pain.001.001.03/pain001-py-tests-data.pain.001.001.03.xml", true, 0, 0,
       0,
       "Nombre de transactions diff\xE9rent dans PmtInf[1]/NbOfTxs : 2 "
       "annonc\xE9"
       "es, 1 lues"},
      {"pain.001.001.03/pain001-py-template-sample.pain.001.001.03.xml", true,
       0, 0, 0, kNoIban},
      {"pain.001.001.03/sepa-xml-ts-golden.pain.001.001.03.xml", true, 2, 3,
       11234500, nullptr},
      {"pain.001.001.03/hbci4java-test-pain-parse-00100103.xml", true, 0, 0, 0,
       nullptr},
      {"derived/derived-utf8-accents.pain.001.001.03.xml", true, 1, 2, 66558600,
       nullptr},
      {"derived/derived-iso-8859-1-accents.pain.001.001.03.xml", true, 1, 2,
       66558600, nullptr},
      {"derived/derived-windows-1252-euro-oe.pain.001.001.03.xml", true, 1, 2,
       66558600, nullptr},
      {"derived/derived-utf16le-bom.pain.001.001.03.xml", true, 1, 2, 66558600,
       nullptr},
      {"derived/derived-utf8-bom-crlf-abnamro.pain.001.001.03.xml", true, 1, 1,
       3860000, nullptr},
      {"derived/derived-ns-prefix-p.pain.001.001.03.xml", true, 1, 2, 66558600,
       nullptr},
      {"derived/derived-single-line-php-sepa-xml.pain.001.001.03.xml", true, 1,
       1, 123400, nullptr},
      {"derived/derived-whitespace-in-values.pain.001.001.03.xml", true, 1, 2,
       66558600, nullptr},
      {"derived/derived-ultimate-parties-siret.pain.001.001.03.xml", true, 1, 2,
       66558600, nullptr},
      // The 2019 message.
      {"pain.001-other-versions/python-sepaxml-test-expected.pain.001.001.09."
       "xml",
       true, 1, 2, 601200, nullptr},
      {"pain.001-other-versions/php-sepa-xml.pain.001.001.09.xml", true, 1, 1,
       123400, nullptr},
      {"pain.001-other-versions/pain001-py-template-sample.pain.001.001.09.xml",
       true, 0, 0, 0,
       "Nombre de transactions diff\xE9rent dans GrpHdr/NbOfTxs : 2 "
       "annonc\xE9"
       "es, 5 lues"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Chaine path((kSepa + c.file).c_str());
    // Each file goes both ways: through Read, which chooses the serializer, and through Import on
    // a SEPA serializer made here. The two must agree on which files are accepted.
    const std::unique_ptr<ECreditTransferData> read(
        ECreditTransferSerializer::Read(path));
    EXPECT_EQ(read != nullptr, c.recognised && c.refused == nullptr);
    ECreditTransferSerializerSEPA serializer;
    ECreditTransferData document;
    // After a wrong outcome the counts below would tell nothing, hence the ASSERT. It ends the
    // whole test, so the files after this one are then not tried.
    ASSERT_EQ(serializer.Import(document, path), c.refused == nullptr);
    if (c.refused != nullptr) {
      // Compares only as many characters as the table gives, so kNoIban can stop before the place
      // in the file, which differs from file to file. A failure prints the whole reason.
      EXPECT_EQ(serializer.LastError().Left(
                    static_cast<long>(std::strlen(c.refused))),
                c.refused)
          << serializer.LastError().c_str();
    }
    EXPECT_EQ(document.PaymentsCount(), c.blocks);
    EXPECT_EQ(document.TransactionCount(), c.transactions);
    // The sum of 66558600 in the first row, for example, stands for 6655.86.
    EXPECT_EQ(document.ControlSum(), ECurrency::FromRaw(c.sum));
  }
}

TEST_F(CreditTransferCorpusTest, RefusesOtherVersionsAndRoots) {
  // The folder itself is the list of cases: a file added to it must be refused unless its name has
  // the ending tested below. Iteration follows no given order, so the trace with the name is what
  // identifies a failure.
  for (const auto& entry :
       std::filesystem::directory_iterator(kSepa + "pain.001-other-versions")) {
    SCOPED_TRACE(entry.path().filename().string());
    // The files of the 2019 message are read above.
    if (entry.path().filename().string().ends_with(".pain.001.001.09.xml"))
      continue;
    const Chaine path(entry.path().string().c_str());
    EXPECT_EQ(ECreditTransferSerializer::Read(path), nullptr);
    ECreditTransferSerializerSEPA serializer;
    ECreditTransferData document;
    EXPECT_FALSE(serializer.Import(document, path));
    EXPECT_EQ(document.PaymentsCount(), 0u);
  }
}

// The unstructured text of a transfer's remittance information at index i.
Chaine RemittanceText(const ECreditTransferData::CPaymentInformation::
                          CCreditTransferTransactionInformation& transfer,
                      unsigned int i) {
  using ERemittance = EPaymentData::CPaymentInformation::
      CTransactionInformation::CRemittanceInformation;
  const ERemittance* remittance = transfer.RemittanceInformation();
  // The null test must come first, and the range test before the access: Information(i) is reached
  // only with an object and an index below InformationCount().
  if (remittance == nullptr || i >= remittance->InformationCount()) {
    return "(none)";
  }
  // An entry of another kind makes the cast null and gives "(other)". With such markers a
  // comparison fails with a readable text instead of a null dereference.
  const auto* text = dynamic_cast<const ERemittance::CUnstructuredInformation*>(
      remittance->Information(i));
  return text == nullptr ? Chaine("(other)") : text->Data();
}

TEST_F(CreditTransferCorpusTest, DecodesTheTextsOfEveryEncoding) {
  // Expected texts are in Windows-1252, one byte a character, whatever the encoding of the file:
  // the UTF-8 and ISO-8859-1 files share the same expectations, and the euro sign is 0x80.
  // "Cr\xE9" is closed before "dit" because the d would otherwise be read as part of the escape.
  const struct {
    const char* file;
    const char* initiating_party;
    const char* creditors[2];
    const char* remittances[2];
  } cases[] = {
      {"derived-utf8-accents.pain.001.001.03.xml",
       "Mairie de Saint-\xC9tienne",
       {"Soci\xE9t\xE9 G\xE9n\xE9rale \xC9pargne",
        "Cr\xE9"
        "dit Agricole \xCEle-de-France"},
       {"Facture n\xB0 2010-11 r\xE9gl\xE9"
        "e \xE0 No\xEBl",
        "Re\xE7u \xE0\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xE7 "
        "\xC0\xC9\xC8\xCA\xCB\xCE\xCF\xD4\xD6\xD9\xDB\xDC\xC7 \xFF"}},
      {"derived-iso-8859-1-accents.pain.001.001.03.xml",
       "Mairie de Saint-\xC9tienne",
       {"Soci\xE9t\xE9 G\xE9n\xE9rale \xC9pargne",
        "Cr\xE9"
        "dit Agricole \xCEle-de-France"},
       {"Facture n\xB0 2010-11 r\xE9gl\xE9"
        "e \xE0 No\xEBl",
        "Re\xE7u \xE0\xE9\xE8\xEA\xEB\xEE\xEF\xF4\xF6\xF9\xFB\xFC\xE7 "
        "\xC0\xC9\xC8\xCA\xCB\xCE\xCF\xD4\xD6\xD9\xDB\xDC\xC7 \xFF"}},
      {"derived-windows-1252-euro-oe.pain.001.001.03.xml",
       "Initiator Name",
       {"C\x9C"
        "ur de Lion SARL",
        "\x8C"
        "uvres Sociales \x96 Comit\xE9"},
       {"Acompte 6543,14 \x80 \x96 lot n\xB0"
        "3",
        "\x91Guillemets\x92 \x93"
        "doubles\x94 \x85 \x8A \x8E \x9A \x9E \x9F"}},
      {"derived-utf16le-bom.pain.001.001.03.xml",
       "Initiator Name",
       {"Soci\xE9t\xE9 G\xE9n\xE9rale", "Other Creditor Name"},
       {"Unstructured Remittance Information",
        "Unstructured Remittance Information"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::unique_ptr<ECreditTransferData> document(
        ECreditTransferSerializer::Read(
            Chaine((kSepa + "derived/" + c.file).c_str())));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->InitiatingParty().Name(), c.initiating_party);
    // The loop below reads both transfers from the first block and uses i for the expected arrays
    // of two as well, so another count must stop the test here.
    ASSERT_EQ(document->TransactionCount(), 2u);
    for (unsigned int i = 0; i < 2; ++i) {
      const auto& transfer = document->Payment(0).Transaction(i);
      EXPECT_EQ(transfer.CreditorName(), c.creditors[i]);
      EXPECT_EQ(RemittanceText(transfer, 0), c.remittances[i]);
    }
  }
}

TEST_F(CreditTransferCorpusTest, ReadsUltimatePartiesAndIdentifications) {
  const std::unique_ptr<ECreditTransferData> document(
      ECreditTransferSerializer::Read(Chaine(
          (kSepa + "derived/derived-ultimate-parties-siret.pain.001.001.03.xml")
              .c_str())));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->MessageIdentification(), "Message-ID-4711");
  EXPECT_EQ(document->CreationDateTime(),
            ETimeStamp::FromMilliseconds(1289467847000LL));
  EXPECT_EQ(document->InitiatingParty().Siret(), "12345678901234");
  const auto& block = document->Payment(0);
  // The optional parts come back as pointers that may be null, so each gets its ASSERT_NE before
  // its content is read.
  ASSERT_NE(block.PaymentTypeInformation(), nullptr);
  EXPECT_EQ(block.PaymentTypeInformation()->InstructionPriority(), "NORM");
  EXPECT_EQ(block.CategoryPurpose(), "SUPP");
  ASSERT_NE(block.UltimateDebtor(), nullptr);
  EXPECT_EQ(block.UltimateDebtor()->Name(), "Block Ultimate Debtor");
  ASSERT_NE(block.UltimateDebtor()->Identification(), nullptr);
  EXPECT_EQ(block.UltimateDebtor()->Identification()->BIC(),
            EBIC(Chaine("BANKDEFFXXX")));
  const auto& transfer = block.Transaction(0);
  EXPECT_EQ(transfer.PaymentIdentification().InstructionIdentification(),
            "INSTR-0001");
  ASSERT_NE(transfer.UltimateDebtor(), nullptr);
  // The cast makes the call use the Identification() of CIdentifiedParty, not one declared by the
  // party's own class. The dynamic_cast then accepts a private person only: another kind of
  // identification gives null and stops the test.
  const auto* person =
      dynamic_cast<const EPaymentData::CPrivateIdentification*>(
          static_cast<const EPaymentData::CIdentifiedParty*>(
              transfer.UltimateDebtor())
              ->Identification());
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(person->DateAndPlaceOfBirth().BirthDate(), BDate(1, 1, 1970));
  EXPECT_EQ(person->DateAndPlaceOfBirth().CityOfBirth(), "Paris");
  EXPECT_EQ(person->DateAndPlaceOfBirth().CountryOfBirth(), "FR");
  ASSERT_NE(transfer.UltimateCreditor(), nullptr);
  EXPECT_EQ(transfer.UltimateCreditor()->Name(), "Ultimate Creditor SA");
  EXPECT_EQ(transfer.UltimateCreditor()->Siret(), "99999999900009");
  ASSERT_NE(transfer.Purpose(), nullptr);
  EXPECT_EQ(transfer.Purpose()->Code(), "SUPP");
  ASSERT_EQ(transfer.RegulatoryReportingCount(), 1u);
  EXPECT_EQ(transfer.RegulatoryReporting(0).Details(0).Code(), "150");
}

TEST_F(CreditTransferCorpusTest, ReadsTheDebtorAccountCurrencyTheFileGives) {
  const struct {
    const char* file;
    const char* currency;
  } cases[] = {
      {"lt-bank-sample-sepa_payment_naujas_1.xml", "EUR"},
      // No Ccy: none is made up.
      {"dk-siz-sample.pain.001.001.03.xml", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::unique_ptr<ECreditTransferData> document(
        ECreditTransferSerializer::Read(
            Chaine((kSepa + "pain.001.001.03/" + c.file).c_str())));
    ASSERT_NE(document, nullptr);
    // Looking at the first block is enough, since both files hold exactly one, as the table of
    // ReadsTheCreditTransfersOfOtherProducers states.
    EXPECT_EQ(document->Payment(0).DebtorAccount().Currency(), c.currency);
  }
}

}  // namespace
