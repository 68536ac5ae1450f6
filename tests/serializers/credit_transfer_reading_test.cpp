/*
 * Exercises how a SEPA credit transfer file on disk becomes an ECreditTransferData. The static
 * pair GetReader and Read first recognises the format from the file and gives null when it cannot,
 * whereas Import on a serializer the caller has chosen skips that step and appends to the caller's
 * document. The first fixture writes small files into a temporary folder. The second runs on a
 * corpus folder and skips itself when that folder is absent. Amounts are compared as raw
 * ten-thousandths, so 12.34 is 123400, and decoded texts as single-byte Windows-1252 strings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <typeinfo>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "support/temp_folder.h"

namespace {

using orvsepa::test::TempFolder;
using orvsepa::test::WriteFile;

// Smallest useful message: one block, one transfer of 12.34 EUR. The tests search this text for
// its second '<', so the declaration has to stay first and the root element has to follow it
// directly.
constexpr char kDocument[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\">"
    "<CstmrCdtTrfInitn><GrpHdr><MsgId>MSG-1</MsgId></GrpHdr>"
    "<PmtInf><PmtInfId>LOT-1</PmtInfId><CdtTrfTxInf><Amt>"
    "<InstdAmt Ccy=\"EUR\">12.34</InstdAmt></Amt></CdtTrfTxInf></PmtInf>"
    "</CstmrCdtTrfInitn></Document>\n";

// Carries an XML declaration and a credit transfer element, but the namespace is pain.008.001.02.
// The namespace is thus what sets it apart from a document the SEPA reader accepts.
constexpr char kDirectDebit[] =
    "<?xml version=\"1.0\"?>"
    "<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\">"
    "<CstmrCdtTrfInitn/></Document>";

// Three CFONB records, as format recognition sees them.
std::string CfonbFile() {
  // Two characters of record code plus 158 spaces make the 160 characters of a record; the line
  // end comes on top of them.
  const std::string record(158, ' ');
  return "03" + record + "\r\n06" + record + "\r\n08" + record + "\r\n";
}

// Gives each test its own folder, so the same file name can be used in several tests without one
// seeing the other's content.
class CreditTransferReadingTest : public ::testing::Test {
 protected:
  // The path of a new file holding bytes.
  Chaine File(const std::string& name, const std::string& bytes) {
    // The bytes are on disk before the path is returned, so a call to File can stand directly as
    // an argument of GetReader, Read or Import.
    const std::string path = folder_.Child(name);
    WriteFile(path, bytes);
    return Chaine(path.c_str());
  }

  // Has to outlive the paths that File hands out, which holds because it is a member of the
  // fixture.
  TempFolder folder_;
};

TEST_F(CreditTransferReadingTest, GetReaderAllocatesTheRecognisedFormat) {
  // The caller owns what GetReader returns, hence the unique_ptr.
  const std::unique_ptr<ECreditTransferSerializer> sepa(
      ECreditTransferSerializer::GetReader(File("a.xml", kDocument)));
  ASSERT_NE(sepa, nullptr);
  EXPECT_NE(dynamic_cast<ECreditTransferSerializerSEPA*>(sepa.get()), nullptr);

  // The other formats come from Alloc, as their serializers are built.
  const std::unique_ptr<ECreditTransferSerializer> cfonb(
      ECreditTransferSerializer::GetReader(File("b.txt", CfonbFile())));
  // Alloc serves as the reference: the test passes whether or not a CFONB serializer exists, as
  // long as GetReader and Alloc agree.
  const std::unique_ptr<ECreditTransferSerializer> allocated(
      ECreditTransferSerializer::Alloc(ECreditTransferSerializer::FormatCFONB));
  // Both null or both set. After this check, a non-null cfonb guarantees that allocated can be
  // dereferenced too.
  ASSERT_EQ(cfonb == nullptr, allocated == nullptr);
  if (cfonb) {
    // typeid applied to a reference to a polymorphic object yields the dynamic type, so the two
    // concrete serializer classes are compared rather than the common base.
    const ECreditTransferSerializer& reader = *cfonb;
    const ECreditTransferSerializer& expected = *allocated;
    EXPECT_EQ(typeid(reader), typeid(expected));
  }
}

TEST_F(CreditTransferReadingTest, GetReaderAndReadGiveNullForUnknownFiles) {
  // Five ways of not being recognised: no bytes at all, XML without its declaration, a text record
  // starting with 31, a path that does not exist, and a path that is a folder. For the second,
  // find('<', 1) skips the '<' at index 0 and returns 39, the start of <Document, so the pointer
  // sum drops the declaration and its line feed.
  const Chaine files[] = {
      File("empty.xml", ""),
      File("no-declaration.xml",
           kDocument + std::string(kDocument).find('<', 1)),
      File("other.txt", "31" + std::string(300, ' ')),
      Chaine(folder_.Child("missing.xml").c_str()),
      Chaine(folder_.path().c_str()),
  };
  for (const Chaine& file : files) {
    // Names the file in a failure message, since the loop runs the same two checks on each of
    // them.
    SCOPED_TRACE(file.c_str());
    EXPECT_EQ(ECreditTransferSerializer::GetReader(file), nullptr);
    EXPECT_EQ(ECreditTransferSerializer::Read(file), nullptr);
  }
}

TEST_F(CreditTransferReadingTest, ReadGivesANewDocumentOfTheFile) {
  // Read returns a document the caller owns, built from the file alone; compare Import, which
  // fills a document that already exists.
  const std::unique_ptr<ECreditTransferData> document(
      ECreditTransferSerializer::Read(File("a.xml", kDocument)));
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->MessageIdentification(), "MSG-1");
  // Fatal on purpose: Payment(0) below needs at least one block.
  ASSERT_EQ(document->PaymentsCount(), 1u);
  EXPECT_EQ(document->Payment(0).PaymentInformationIdentification(), "LOT-1");
  EXPECT_EQ(document->TransactionCount(), 1u);
  // 12.34 in ten-thousandths is 123400.
  EXPECT_EQ(document->ControlSum(), ECurrency::FromRaw(123400));
}

TEST_F(CreditTransferReadingTest, ReadGivesNullWhenTheReaderRefusesTheFile) {
  // Two refusals at different depths: well-formed XML in a foreign namespace, and a declaration
  // that breaks off after "<?xml". Read reports both as null, without handing back a half-filled
  // document.
  EXPECT_EQ(ECreditTransferSerializer::Read(File("dd.xml", kDirectDebit)),
            nullptr);
  EXPECT_EQ(ECreditTransferSerializer::Read(File("bad.xml", "<?xml")), nullptr);
}

TEST_F(CreditTransferReadingTest, ImportAppendsToTheHostsDocument) {
  const Chaine file = File("a.xml", kDocument);
  ECreditTransferSerializerSEPA serializer;
  // A leftover error planted to show that a successful Import clears it.
  serializer.SetLastError("ancienne erreur");
  ECreditTransferData document;
  // One empty block is present beforehand. Two imports of a one-block file then give 1 + 1 + 1 = 3
  // blocks but only 2 transactions, since the planted block has none.
  document.Add(ECreditTransferData::CPaymentInformation());
  ASSERT_TRUE(serializer.Import(document, file));
  EXPECT_TRUE(serializer.LastError().IsEmpty());
  ASSERT_TRUE(serializer.Import(document, file));
  EXPECT_EQ(document.PaymentsCount(), 3u);
  EXPECT_EQ(document.TransactionCount(), 2u);
}

TEST_F(CreditTransferReadingTest, ImportReportsTheStreamFailure) {
  // Child only builds the path and nothing is written there, so opening the stream is what fails.
  const std::string missing = folder_.Child("missing.xml");
  ECreditTransferSerializerSEPA serializer;
  ECreditTransferData document;
  EXPECT_FALSE(serializer.Import(document, Chaine(missing.c_str())));
  // The message quotes the path and ends with the system's own text for a missing file, so the
  // expectation depends on that text being in English.
  EXPECT_EQ(serializer.LastError(),
            Chaine("Impossible d'ouvrir le fichier \"") + missing.c_str() +
                "\" : No such file or directory");
  EXPECT_EQ(document.PaymentsCount(), 0u);
}

TEST_F(CreditTransferReadingTest, ImportDoesNotCheckTheFormatFirst) {
  ECreditTransferSerializerSEPA serializer;
  // The refusal below must wipe this text even though it puts no message of its own in its place.
  serializer.SetLastError("ancienne erreur");
  ECreditTransferData document;
  // The reader's own answer: a refusal, with no message of its own.
  EXPECT_FALSE(serializer.Import(document, File("b.txt", CfonbFile())));
  EXPECT_TRUE(serializer.LastError().IsEmpty());
  // The same document goes through two refusals and one success; the final count of 1 also shows
  // that the refused files left no block behind.
  EXPECT_FALSE(serializer.Import(document, File("dd.xml", kDirectDebit)));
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
  // GTEST_SKIP in SetUp keeps the test body from running, so the bodies below can rely on the
  // folder being there.
  void SetUp() override {
    if (!std::filesystem::is_directory(kSepa)) {
      GTEST_SKIP() << "no corpus at " << kSepa;
    }
  }

  // Ends with a slash, so relative names are appended to it as they are. ORVSEPA_CORPUS_DIR has to
  // be supplied by the build as a string literal.
  static inline const std::string kSepa =
      std::string(ORVSEPA_CORPUS_DIR) + "/sepa/";
};

// Runs each file down two paths: Read, which depends on recognition, and Import on a SEPA
// serializer, which has to succeed for all of them. The file without a declaration shows the
// difference: Read gives null, yet Import finds its 1 block and 2 transactions.
TEST_F(CreditTransferCorpusTest, ReadsTheCreditTransfersOfOtherProducers) {
  const struct {
    const char* file;
    bool recognised;  // begins with an XML declaration
    unsigned int blocks;
    unsigned int transactions;
    // 64 bits are needed: the largest sum in the table, 115000000000, stands for 11 500 000.00 and
    // does not fit in 32 bits. The hbci4java row expects no block and a sum of 0, yet a successful
    // import.
    int64_t sum;  // in ten-thousandths
  } cases[] = {
      {"pain.001.001.03/dk-siz-sample.pain.001.001.03.xml", true, 1, 2,
       66558600},
      {"pain.001.001.03/abnamro-voorbeeldbestand.pain.001.001.03.xml", true, 1,
       1, 3860000},
      {"pain.001.001.03/ing-voorbeeldbestand.pain.001.001.03.xml", true, 1, 1,
       10100},
      {"pain.001.001.03/ing-multiple.pain.001.001.03.xml", true, 1, 3, 2175500},
      {"pain.001.001.03/nl-ig-example-minimaal.pain.001.001.03.xml", true, 1, 1,
       101000},
      {"pain.001.001.03/lt-bank-sample-sepa_payment_naujas_1.xml", true, 1, 1,
       999900},
      {"pain.001.001.03/lt-bank-sample-International_payment_USD_naujas_1.xml",
       true, 1, 1, 1111100},
      {"pain.001.001.03/lt-bank-sample-International_payment_RUB_naujas_1.xml",
       true, 1, 1, 10000000},
      {"pain.001.001.03/iso20022-mdr-example-gistfile1.xml", true, 1, 3,
       115000000000},
      {"pain.001.001.03/php-sepa-xml.pain.001.001.03.xml", true, 1, 1, 123400},
      {"pain.001.001.03/python-sepaxml-test-expected.pain.001.001.03.xml",
       false, 1, 2, 601200},
      {"pain.001.001.03/pain001-py-tests-data.pain.001.001.03.xml", true, 6, 6,
       14000000},
      {"pain.001.001.03/pain001-py-template-sample.pain.001.001.03.xml", true,
       1, 4, 9000000},
      {"pain.001.001.03/sepa-xml-ts-golden.pain.001.001.03.xml", true, 2, 3,
       11234500},
      {"pain.001.001.03/hbci4java-test-pain-parse-00100103.xml", true, 0, 0, 0},
      {"derived/derived-utf8-accents.pain.001.001.03.xml", true, 1, 2,
       66558600},
      {"derived/derived-iso-8859-1-accents.pain.001.001.03.xml", true, 1, 2,
       66558600},
      {"derived/derived-windows-1252-euro-oe.pain.001.001.03.xml", true, 1, 2,
       66558600},
      {"derived/derived-utf16le-bom.pain.001.001.03.xml", true, 1, 2, 66558600},
      {"derived/derived-utf8-bom-crlf-abnamro.pain.001.001.03.xml", true, 1, 1,
       3860000},
      {"derived/derived-ns-prefix-p.pain.001.001.03.xml", true, 1, 2, 66558600},
      {"derived/derived-single-line-php-sepa-xml.pain.001.001.03.xml", true, 1,
       1, 123400},
      {"derived/derived-whitespace-in-values.pain.001.001.03.xml", true, 1, 2,
       66558600},
      {"derived/derived-ultimate-parties-siret.pain.001.001.03.xml", true, 1, 2,
       66558600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const Chaine path((kSepa + c.file).c_str());
    const std::unique_ptr<ECreditTransferData> read(
        ECreditTransferSerializer::Read(path));
    // Only recognition is checked on this result; the content is checked on the imported document,
    // which exists for unrecognised files as well.
    EXPECT_EQ(read != nullptr, c.recognised);
    ECreditTransferSerializerSEPA serializer;
    ECreditTransferData document;
    // Fatal, so the first file that cannot be imported ends the whole loop and the later rows are
    // not tried.
    ASSERT_TRUE(serializer.Import(document, path));
    EXPECT_EQ(document.PaymentsCount(), c.blocks);
    EXPECT_EQ(document.TransactionCount(), c.transactions);
    EXPECT_EQ(document.ControlSum(), ECurrency::FromRaw(c.sum));
  }
}

TEST_F(CreditTransferCorpusTest, RefusesOtherVersionsAndRoots) {
  // Takes whatever the folder holds, so a sample added there is tested without a change here.
  // Everything in it must be something the reader refuses.
  for (const auto& entry :
       std::filesystem::directory_iterator(kSepa + "pain.001-other-versions")) {
    SCOPED_TRACE(entry.path().filename().string());
    const Chaine path(entry.path().string().c_str());
    EXPECT_EQ(ECreditTransferSerializer::Read(path), nullptr);
    ECreditTransferSerializerSEPA serializer;
    ECreditTransferData document;
    // Import is tried as well as Read, because a null from Read could come from recognition alone;
    // here the reader itself has to refuse and leave the document empty.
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
  // The null test must come first, as the count is asked of the same pointer. The bracketed
  // markers let a missing or differently typed entry show up as a readable mismatch instead of a
  // crash.
  if (remittance == nullptr || i >= remittance->InformationCount()) {
    return "(none)";
  }
  // The entries share a base type, and the cast gives null for one that is not unstructured.
  const auto* text = dynamic_cast<const ERemittance::CUnstructuredInformation*>(
      remittance->Information(i));
  return text == nullptr ? Chaine("(other)") : text->Data();
}

// Checks that texts from UTF-8, ISO-8859-1, Windows-1252 and UTF-16 files end up in one
// single-byte form. The expected bytes are Windows-1252: \x80 is the euro sign and \x9C the oe
// ligature, which ISO-8859-1 lacks. Some literals are split because a hex escape takes in every
// hex digit after it: "\xE9" followed by "dit" in one literal would read the d as part of the
// escape.
TEST_F(CreditTransferCorpusTest, DecodesTheTextsOfEveryEncoding) {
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
    // The tables hold two creditors and two remittances per file, so the loop below relies on
    // exactly this count.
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
  // Milliseconds since 1970 in UTC: 1289467847 seconds is 11 November 2010 at 09:30:47.
  EXPECT_EQ(document->CreationDateTime(),
            ETimeStamp::FromMilliseconds(1289467847000LL));
  EXPECT_EQ(document->InitiatingParty().Siret(), "12345678901234");
  const auto& block = document->Payment(0);
  // The pointers to optional parts are checked for null before use, with a fatal assertion,
  // because the following lines dereference them.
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
  // Identification() is called through CIdentifiedParty, and the dynamic_cast then succeeds only
  // if the party was read as a private person. The block's ultimate debtor above is identified by
  // a BIC instead.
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

TEST_F(CreditTransferCorpusTest, ReadsAnInternationalPayment) {
  const std::unique_ptr<ECreditTransferData> document(
      ECreditTransferSerializer::Read(Chaine(
          (kSepa + "pain.001.001.03/"
                   "lt-bank-sample-International_payment_USD_naujas_1.xml")
              .c_str())));
  ASSERT_NE(document, nullptr);
  const auto& block = document->Payment(0);
  using ETypeInformation =
      ECreditTransferData::CPaymentInformation::CPaymentTypeInformation;
  EXPECT_EQ(block.ServiceLevel(), ETypeInformation::ServiceLevelSEPA);
  EXPECT_EQ(block.ChargeBearer(),
            ECreditTransferData::CPaymentInformation::ChargeBearerSHAR);
  EXPECT_EQ(block.DebtorAccount().Currency(), "USD");
  const auto& transfer = block.Transaction(0);
  // 1111100 ten-thousandths is 111.11, in the transfer's own currency.
  EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency::FromRaw(1111100));
  EXPECT_EQ(transfer.InstructedAmountCurrency(), "USD");
  // The creditor's account compares equal to a default EIBAN, meaning that no IBAN was read for
  // it; the creditor's bank is still known by its BIC of 8 characters.
  EXPECT_EQ(transfer.CreditorAccountIdentification(), EIBAN());
  EXPECT_EQ(transfer.CreditorAgentBIC(), EBIC(Chaine("BKTRUS33")));
}

}  // namespace
