// The reader of ECreditTransferSerializerCFONB.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "orvsepa/model/remittance_information.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "serializers/flat/cfonb_test_support.h"
#include "serializers/flat/flat_documents.h"
#include "serializers/flat/short_date.h"
#include "support/corpus.h"
#include "support/temp_folder.h"

namespace {

namespace docs = orvsepa::test::flat;
using orvsepa::test::cfonb::Record;
using Remittance = docs::CtTransfer::CRemittanceInformation;

// The reader tells two failures apart at the start of a file: fewer than 160 characters to read
// gives the first message, and 160 characters that are not a header give the second.
const char kNoHeader[] = "Impossible de lire l'ent\xEAte";
const char kNotCfonb[] = "Le format de fichier n'est pas correct";

// Everything the reader fills, one line per node, to compare documents.
std::string Describe(const ECreditTransferData& document) {
  // Amounts are printed with two decimals and a point, and the remittance as its count, a colon
  // and the first text. A missing remittance gets words of its own, so it cannot be mistaken for
  // an empty one.
  std::string text = "party " + document.InitiatingParty().Name().str() + "\n";
  for (unsigned int b = 0; b < document.PaymentsCount(); ++b) {
    const docs::CtBlock& block = document.Payment(b);
    const BDate& date = block.RequestedDate();
    text += "block " + std::to_string(block.CFONBOperation()) + "|" +
            block.EmetteurCFONB().str() + "|" + std::to_string(date.Day()) +
            "/" + std::to_string(date.Month()) + "/" +
            std::to_string(date.Year()) + "|" +
            block.DebtorAccountIdentification().GetIBAN_EDI().str() + "|" +
            block.DebtorName().str() + "|" +
            block.PaymentInformationIdentification().str() + "\n";
    for (unsigned int t = 0; t < block.TransactionCount(); ++t) {
      const docs::CtTransfer& transfer = block.Transaction(t);
      const Remittance* remittance = transfer.RemittanceInformation();
      text += "transfer " + transfer.EndToEndIdentification().str() + "|" +
              transfer.CreditorName().str() + "|" +
              transfer.CreditorAgentName().str() + "|" +
              transfer.CreditorAccountIdentification().GetIBAN_EDI().str() +
              "|" + transfer.InstructedAmountValue().ToText(2, 30, ".").str() +
              " " + transfer.InstructedAmountCurrency().str() + "|";
      if (remittance == nullptr) {
        text += "no remittance";
      } else {
        text += std::to_string(remittance->InformationCount()) + ":";
        const auto* first =
            dynamic_cast<const Remittance::CUnstructuredInformation*>(
                remittance->Information(0));
        if (first != nullptr) text += first->Data().str();
      }
      text += "\n";
    }
  }
  return text;
}

// Most tests start from the bytes of WrittenFile, change a few of them in place, and pass the
// result to Import, which fills document_ and last_error_. Import does not clear document_ first:
// blocks of an earlier call stay there. A test that imports in a loop therefore calls Reset before
// each case, or it would look at the block of the case before.
class CfonbReaderTest : public testing::Test {
 protected:
  // A written file of two transfers, one without remittance information.
  static std::string WrittenFile(bool end_of_line) {
    // The result has four records: a header, two details and a total of 1314.56. With line ends
    // that is 4 * 162 = 648 bytes, without them 640. The tests below rely on this order and on
    // these sizes.
    docs::CtBlock block = docs::Block();
    block.Add(docs::Transfer("DUPONT", ECurrency::FromText("1234.56")));
    docs::CtTransfer martin =
        docs::Transfer("MARTIN", ECurrency(80), "FACT-002");
    martin.SetRemittanceInformation(nullptr);
    block.Add(martin);
    ECreditTransferSerializerCFONB serializer;
    serializer.SetEndOfLine(end_of_line);
    EInetMemoryOStream stream;
    serializer.Export(docs::Document(block), stream);
    return stream.Content();
  }

  // Reads bytes into document_, keeping the answer and the last error.
  bool Import(const std::string& bytes, size_t chunk = 64 * 1024) {
    // The chunk size lets a test feed the bytes in small pieces, so that records and line ends get
    // split between two reads.
    EInetMemoryIStream stream(bytes, chunk);
    const bool result = serializer_.Import(*document_, stream);
    // Copied after a success too, so that a test can check that a good file leaves the error
    // empty.
    last_error_ = serializer_.LastError();
    return result;
  }

  // The date a header date field reads as this year.
  static BDate DateOf(const char* field) {
    // The field has five characters: two for the day, two for the month and one for the last digit
    // of the year. Which decade that digit belongs to depends on the current year, so the expected
    // date is computed the same way instead of being written out.
    return orvsepa::flat::ParseShortDate(field,
                                         BDate(BDate::SelectorToday).Year());
  }

  // Byte surgeons on a file of CR LF separated records.
  static std::string& OverwriteField(std::string& file, size_t record,
                                     size_t position, const std::string& text) {
    // Records count from 0 and positions from 1, as in the format's messages: record 1, position
    // 103 is byte 162 + 102 = 264. The step of 162 holds for files with CR LF; in a file without
    // line ends just record 0 is found. The text replaces as many bytes as it has, so the length
    // of the file stays the same. The caller's string itself is changed, and the reference
    // returned is that same string.
    return file.replace(record * 162 + position - 1, text.size(), text);
  }
  static std::string& SetRecordCode(std::string& file, size_t record,
                                    const char* code) {
    return OverwriteField(file, record, 1, code);
  }
  static std::string& TruncateTo(std::string& file, size_t size) {
    file.resize(size);
    return file;
  }

  // The serializer is kept, so the cases of a loop also show that a refused file does not disturb
  // the next import.
  void Reset() { document_ = std::make_unique<ECreditTransferData>(); }

  ECreditTransferSerializerCFONB serializer_;
  std::unique_ptr<ECreditTransferData> document_ =
      std::make_unique<ECreditTransferData>();
  Chaine last_error_;
};

// The record holds less than the document did, and this shows what survives the trip: the names,
// the references, the amounts and the accounts, these last as full IBANs. The year is rebuilt from
// a single digit, hence DateOf.
TEST_F(CfonbReaderTest, ReadsBackWhatTheWriterWrote) {
  ASSERT_TRUE(Import(WrittenFile(true)));
  const BDate date = DateOf("15064");
  EXPECT_EQ(Describe(*document_),
            "party ACME SA\n"
            "block 2|123456|" +
                std::to_string(date.Day()) + "/" +
                std::to_string(date.Month()) + "/" +
                std::to_string(date.Year()) +
                "|FR7630006000011234567890189|ACME SA|REM0601\n"
                "transfer FACT-001|DUPONT|LA BANQUE POSTALE|"
                "FR1420041010050500013M02606|1234.56 EUR|1:FACTURE 2024-117\n"
                "transfer FACT-002|MARTIN|LA BANQUE POSTALE|"
                "FR1420041010050500013M02606|80.00 EUR|no remittance\n");
  EXPECT_EQ(last_error_, "");
}

TEST_F(CfonbReaderTest, LineEndsOrNoneReadAlike) {
  ASSERT_TRUE(Import(WrittenFile(true)));
  const std::string expected = Describe(*document_);
  std::string lf = WrittenFile(true);
  for (size_t at = lf.find("\r\n"); at != std::string::npos;
       at = lf.find("\r\n", at))
    lf.erase(at, 1);
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"none", WrittenFile(false)},
      {"LF", lf},
      {"CR LF without the last", WrittenFile(true).substr(0, 4 * 162 - 2)},
  };
  for (const auto& c : cases) {
    // Neither 7 nor 161 divides a record of 160 or 162 bytes, so the ends of the pieces drift
    // through the records and fall inside line ends as well.
    for (size_t chunk : {7, 161, 64 * 1024}) {
      SCOPED_TRACE(testing::Message() << c.name << ", chunk " << chunk);
      Reset();
      ASSERT_TRUE(Import(c.bytes, chunk));
      EXPECT_EQ(Describe(*document_), expected);
    }
  }
}

// The field is sixteen digits of cents without a point. 2147483648 is one more than a signed
// 32-bit integer can hold, and 9999999999999999 is above 2^53 and odd, so a double could not hold
// it exactly. A zero amount comes back as an empty text.
TEST_F(CfonbReaderTest, ReadsAmountFields) {
  const struct {
    const char* field;
    const char* amount;
  } cases[] = {
      {"0000000000123456", "1234.56"},
      {"0000000000000000", ""},
      {"0000000000000001", "0.01"},
      {"0000002147483648", "21474836.48"},
      {"9999999999999999", "99999999999999.99"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    std::string file = WrittenFile(true);
    Reset();
    // The second detail is set to nothing so that the total is the first.
    OverwriteField(file, 1, 103, c.field);
    OverwriteField(file, 2, 103, "0000000000000000");
    // The total has to follow the detail, because a file whose total differs from the sum of its
    // details is refused.
    ASSERT_TRUE(Import(OverwriteField(file, 3, 103, c.field)));
    const docs::CtTransfer& transfer = document_->Payment(0).Transaction(0);
    EXPECT_EQ(transfer.InstructedAmountValue().ToText(2, 30, "."), c.amount);
    EXPECT_EQ(transfer.InstructedAmountCurrency(), "EUR");
  }
}

// The issuer number loses the spaces in front of it, while the name keeps its leading and double
// spaces and loses just the padding at its end. The four records are changed together, since a
// detail or total that does not repeat the header's values is refused.
TEST_F(CfonbReaderTest, ReadsHeaderFieldsAsTheyCome) {
  std::string file = WrittenFile(true);
  // Every record repeats the header's operation code and issuer number.
  for (size_t record = 0; record < 4; ++record) {
    OverwriteField(file, record, 3, "07");
    OverwriteField(file, record, 13, "   123");
  }
  OverwriteField(file, 0, 26, "31129");
  OverwriteField(file, 0, 31, "  ACME  ET FILS         ");
  ASSERT_TRUE(Import(file));
  const docs::CtBlock& block = document_->Payment(0);
  EXPECT_EQ(block.CFONBOperation(), 7);
  EXPECT_EQ(block.EmetteurCFONB(), "123");
  EXPECT_EQ(block.RequestedDate(), DateOf("31129"));
  EXPECT_EQ(block.DebtorName(), "  ACME  ET FILS");
  EXPECT_EQ(document_->InitiatingParty().Name(), "  ACME  ET FILS");
}

// The account number fills positions 92 to 102 and the amount starts right after it, at 103. The
// file gives no key there to compare with, so the expected IBAN is built from the bank, branch and
// account numbers alone.
TEST_F(CfonbReaderTest, AccountsTakeTheKeyOfTheirRib) {
  std::string file = WrittenFile(true);
  // A wrong account number still makes a French IBAN, with its own key.
  OverwriteField(file, 1, 92, "12345678901");
  ASSERT_TRUE(Import(file));
  EXPECT_EQ(document_->Payment(0)
                .Transaction(0)
                .CreditorAccountIdentification()
                .GetIBAN_EDI(),
            EIBAN(CRIB("20041", "01005", "12345678901", "")).GetIBAN_EDI());
}

TEST_F(CfonbReaderTest, TextsKeepTheSpacesTheyStartWith) {
  // The writer puts texts as they are, left-aligned: only the padding after
  // them is not theirs. A field of spaces only is no text.
  std::string file = WrittenFile(true);
  // The padding matters: it covers what the writer had put there, which would otherwise stay
  // behind the shorter text.
  OverwriteField(file, 1, 119, " FACTURE                     ");
  OverwriteField(file, 1, 31, "  DUPONT                ");
  ASSERT_TRUE(Import(file));
  EXPECT_NE(Describe(*document_).find("transfer FACT-001|  DUPONT|"),
            std::string::npos);
  EXPECT_NE(Describe(*document_).find("|1: FACTURE\n"), std::string::npos);
  EXPECT_EQ(document_->Payment(0).Transaction(1).RemittanceInformation(),
            nullptr);
}

TEST_F(CfonbReaderTest, HeaderAndTotalGiveABlockWithoutTransfer) {
  const std::string file = WrittenFile(true);
  // Cuts out both details, so the total becomes record 1 of the new file. Its amount must then be
  // zero, the sum of no transfers.
  std::string empty = file.substr(0, 162) + file.substr(3 * 162);
  ASSERT_TRUE(Import(OverwriteField(empty, 1, 103, "0000000000000000")));
  ASSERT_EQ(document_->PaymentsCount(), 1u);
  EXPECT_EQ(document_->Payment(0).TransactionCount(), 0u);
}

TEST_F(CfonbReaderTest, StepsOverComplementaryRecords) {
  // A "07" record after a detail adds to it; the details around it are all
  // read and the total still matches them.
  const std::string file = WrittenFile(true);
  const std::string complement =
      Record({{1, "0702"}, {13, "123456"}, {19, "COMPLEMENT"}}) + "\r\n";
  // Two complements in a row go in after the first detail, at byte 324. If they counted as
  // transfers, the count would be four and Transaction(1) would not be MARTIN. Before the first
  // detail the same kind of record is refused, as a case further down shows.
  const std::string bytes =
      file.substr(0, 2 * 162) + complement + complement + file.substr(2 * 162);
  ASSERT_TRUE(Import(bytes));
  ASSERT_EQ(document_->PaymentsCount(), 1u);
  ASSERT_EQ(document_->Payment(0).TransactionCount(), 2u);
  EXPECT_EQ(document_->Payment(0).Transaction(1).CreditorName(), "MARTIN");
}

// The first remise has line ends and the second has none, so one stream may mix both. The reader
// goes on after a total record and expects either another header or the end of the file.
TEST_F(CfonbReaderTest, EveryRemiseGivesItsBlock) {
  const std::string file = WrittenFile(true);
  std::string second = WrittenFile(false);
  // Record 0 is the one record that OverwriteField can find in a file without line ends. The new
  // name is longer than "ACME SA", so nothing of the old one remains.
  OverwriteField(second, 0, 31, "AUTRE SA");
  ASSERT_TRUE(Import(file + second));
  ASSERT_EQ(document_->PaymentsCount(), 2u);
  EXPECT_EQ(document_->Payment(0).DebtorName(), "ACME SA");
  EXPECT_EQ(document_->Payment(1).DebtorName(), "AUTRE SA");
  EXPECT_EQ(document_->Payment(1).TransactionCount(), 2u);
  // The initiating party is named after the first remise.
  EXPECT_EQ(document_->InitiatingParty().Name(), "ACME SA");
}

// Unlike two remises in one file, two imports rename the initiating party: the later file's name
// wins, while the blocks add up in the order they were read.
TEST_F(CfonbReaderTest, EachFileAddsItsBlock) {
  ASSERT_TRUE(Import(WrittenFile(true)));
  std::string other = WrittenFile(true);
  OverwriteField(other, 0, 31, "AUTRE SA");
  ASSERT_TRUE(Import(other));
  ASSERT_EQ(document_->PaymentsCount(), 2u);
  EXPECT_EQ(document_->InitiatingParty().Name(), "AUTRE SA");
  EXPECT_EQ(document_->Payment(0).DebtorName(), "ACME SA");
  EXPECT_EQ(document_->Payment(1).DebtorName(), "AUTRE SA");
}

// A file of 159 characters has no full record to look at. In the last case the header is two
// characters short but its CR LF follows, so there are 160 bytes to read and the answer is the
// other message. The record code is compared as text: " 3" does not pass for "03".
TEST_F(CfonbReaderTest, RefusesWhatDoesNotStartWithAHeader) {
  const std::string file = WrittenFile(true);
  std::string detail_first = file;
  std::string header_with_line_end = file;
  const struct {
    const char* name;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"empty", "", kNoHeader},
      {"line ends only", "\r\n\r\n", kNoHeader},
      {"159 characters", file.substr(0, 159), kNoHeader},
      {"detail first", SetRecordCode(detail_first, 0, "06"), kNotCfonb},
      {"total only", file.substr(3 * 162), kNotCfonb},
      {"code with a space", " 3" + file.substr(2), kNotCfonb},
      {"header of 158 characters", file.substr(0, 158) + file.substr(160),
       kNotCfonb},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    // A name that no file holds. Finding it again after the import shows that a refusal leaves the
    // document as it was.
    document_->InitiatingParty().SetName("HOTE");
    EXPECT_FALSE(Import(c.bytes));
    EXPECT_EQ(last_error_, c.error);
    EXPECT_EQ(document_->PaymentsCount(), 0u);
    EXPECT_EQ(document_->InitiatingParty().Name(), "HOTE");
  }
}

TEST_F(CfonbReaderTest, RefusesWhatItCannotReadWhole) {
  // Records: header 0-161, details 162-323 and 324-485, total 486-647.
  const std::string file = WrittenFile(true);
  std::string bytes;
  // Starts from the intact file at each call, so the changes of one case do not reach the next.
  // The lambda returns a copy, not the reference it gets from OverwriteField, which is why the
  // cases can share one buffer.
  const auto edit = [&](size_t record, size_t position, const char* text) {
    bytes = file;
    return OverwriteField(bytes, record, position, text);
  };
  std::string short_detail = file;
  // Leaves 156 characters in the first detail, so its line end comes at position 157 of record 2.
  // The messages count records from 1, while edit counts them from 0.
  short_detail.erase(162 + 150, 4);
  std::string long_detail = file;
  // Makes the detail 161 characters long. A line end is optional, so the reader takes 160
  // characters and treats the extra "0" as the start of the next record. The line end is then
  // found at position 2 of record 3, not in record 2.
  long_detail.insert(162 + 160, "0");
  // Many of these errors come after good records, some as late as the total, and still no block
  // may be added. The amounts with a sign, a space, a point or an exponent are what a lenient
  // number parser could let through. Code "85" in a detail also differs from the header's "02",
  // yet the answer is that the file holds direct debits, so that test comes before the comparison
  // with the header.
  const struct {
    const char* name;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"short detail", short_detail,
       "Enregistrement 2, position 157 : fin de ligne inattendue, les "
       "enregistrements doivent compter 160 caract\xE8res"},
      {"long detail", long_detail,
       "Enregistrement 3, position 2 : fin de ligne inattendue, les "
       "enregistrements doivent compter 160 caract\xE8res"},
      {"cut inside the total", file.substr(0, 486 + 159),
       "Enregistrement 4 : fichier tronqu\xE9, 159 caract\xE8res au lieu de "
       "160"},
      {"cut inside a detail", file.substr(0, 162 + 37),
       "Enregistrement 2 : fichier tronqu\xE9, 37 caract\xE8res au lieu de "
       "160"},
      {"cut between records", file.substr(0, 2 * 162),
       "Le fichier se termine sans l'enregistrement total \"08\" du lot "
       "commenc\xE9 \xE0 l'enregistrement 1"},
      {"header alone", file.substr(0, 160),
       "Le fichier se termine sans l'enregistrement total \"08\" du lot "
       "commenc\xE9 \xE0 l'enregistrement 1"},
      {"total differs", edit(3, 103, "0000000000123457"),
       "Enregistrement 4 : le total annonc\xE9 (1234,57 EUR) diff\xE8re de la "
       "somme des op\xE9rations lues (1314,56 EUR)"},
      {"detail after the total", file + file.substr(162, 162),
       "Enregistrement 5 : code \"06\" trouv\xE9 o\xF9 l'on attendait \"03\" "
       "(ent\xEAte) ou la fin du fichier"},
      {"unknown record", edit(2, 1, "05"),
       "Enregistrement 3 : code \"05\" trouv\xE9 o\xF9 l'on attendait \"06\", "
       "\"07\" ou \"08\" (d\xE9tail ou total)"},
      {"complement before any detail", edit(1, 1, "07"),
       "Enregistrement 2 : code \"07\" trouv\xE9 o\xF9 l'on attendait \"06\", "
       "\"07\" ou \"08\" (d\xE9tail ou total)"},
      {"amount with a sign", edit(1, 103, "-000000000012345"),
       "Enregistrement 2, position 103 : montant \"-000000000012345\" "
       "incorrect, 16 chiffres attendus"},
      {"amount with a space", edit(1, 103, "00000000001234 5"),
       "Enregistrement 2, position 103 : montant \"00000000001234 5\" "
       "incorrect, 16 chiffres attendus"},
      {"amount of a point", edit(1, 103, "000000000.215000"),
       "Enregistrement 2, position 103 : montant \"000000000.215000\" "
       "incorrect, 16 chiffres attendus"},
      {"total amount", edit(3, 103, "00000000001e3000"),
       "Enregistrement 4, position 103 : montant \"00000000001e3000\" "
       "incorrect, 16 chiffres attendus"},
      {"impossible date", edit(0, 26, "31024"),
       "Enregistrement 1, position 26 : date \"31024\" impossible"},
      {"date of letters", edit(0, 26, "1506X"),
       "Enregistrement 1, position 26 : date \"1506X\" impossible"},
      {"operation code of a letter", edit(0, 3, "0A"),
       "Enregistrement 1, position 3 : code op\xE9ration \"0A\" incorrect"},
      {"detail of another issuer", edit(1, 13, "654321"),
       "Enregistrement 2, position 13 : \"654321\" ne reprend pas "
       "l'ent\xEAte"},
      {"total of another operation", edit(3, 3, "05"),
       "Enregistrement 4, position 3 : \"05\" ne reprend pas l'ent\xEAte"},
      {"direct debit header", edit(0, 3, "08"),
       "Le fichier contient des pr\xE9l\xE8vements, pas des virements "
       "(enregistrement 1, position 3 : code op\xE9ration \"08\")"},
      {"direct debit detail", edit(2, 3, "85"),
       "Le fichier contient des pr\xE9l\xE8vements, pas des virements "
       "(enregistrement 3, position 3 : code op\xE9ration \"85\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    document_->InitiatingParty().SetName("HOTE");
    EXPECT_FALSE(Import(c.bytes));
    EXPECT_EQ(last_error_, c.error);
    EXPECT_EQ(document_->PaymentsCount(), 0u);
    EXPECT_EQ(document_->InitiatingParty().Name(), "HOTE");
  }
}

// Spaces and zeros both mean that no date was given, which is accepted. A date such as "31024",
// the 31st of February, is an error instead.
TEST_F(CfonbReaderTest, BlankDatesReadAsNotSet) {
  for (const char* field : {"     ", "00000"}) {
    SCOPED_TRACE(field);
    std::string file = WrittenFile(true);
    Reset();
    ASSERT_TRUE(Import(OverwriteField(file, 0, 26, field)));
    EXPECT_EQ(document_->Payment(0).RequestedDate(), BDate());
  }
}

// The file has 648 + 640 = 1288 bytes. The sizes stepped over are 646, 647 and 648: the first
// remise without its line end, with half of it, and with the whole. From 649 on the first remise
// is complete and the second is not, and the first must not be kept either.
TEST_F(CfonbReaderTest, RefusesEveryCutOfAFileOfTwoRemises) {
  const std::string file = WrittenFile(true) + WrittenFile(false);
  for (size_t size = 1; size < file.size(); ++size) {
    // A file cut between two remises, line end or not, is a whole file of
    // fewer remises: nothing in the format tells the difference.
    if (size >= 4 * 162 - 2 && size <= 4 * 162) continue;
    SCOPED_TRACE(size);
    Reset();
    EXPECT_FALSE(Import(file.substr(0, size)));
    EXPECT_NE(last_error_, "");
    EXPECT_EQ(document_->PaymentsCount(), 0u);
  }
}

TEST_F(CfonbReaderTest, ExportedFileIsRecognisedAndReadBack) {
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT", ECurrency::FromText("1234.56")));
  const ECreditTransferData written = docs::Document(block);
  for (bool end_of_line : {true, false}) {
    SCOPED_TRACE(end_of_line);
    orvsepa::test::TempFolder folder;
    const Chaine path(folder.Child("virements.txt").c_str());
    ECreditTransferSerializerCFONB serializer;
    serializer.SetEndOfLine(end_of_line);
    ASSERT_TRUE(serializer.Export(written, path));
    EXPECT_EQ(ECreditTransferSerializer::IdentifyFormat(path),
              ECreditTransferSerializer::FormatCFONB);
    // Read picks the format from the file itself and gives back a document that the caller owns.
    // Comparing it with an import through the known serializer shows that both ways give the same
    // content.
    const std::unique_ptr<ECreditTransferData> read(
        ECreditTransferSerializer::Read(path));
    ASSERT_NE(read, nullptr);
    // A file that cannot be read becomes an empty one, which Import refuses, so the test fails
    // here with a clear result.
    EXPECT_TRUE(Import(orvsepa::test::ReadFile(path.str()).value_or("")));
    EXPECT_EQ(Describe(*read), Describe(*document_));
    ASSERT_EQ(read->PaymentsCount(), 1u);
    EXPECT_EQ(read->Payment(0).Transaction(0).InstructedAmountValue(),
              ECurrency::FromText("1234.56"));
    // The next pass imports into document_ again, and Describe would otherwise list two blocks.
    Reset();
  }
}

// Files of other producers, from the shared corpus; empty when absent.
std::optional<std::string> CorpusFile(const char* name) {
  return orvsepa::test::ReadFile(orvsepa::test::CorpusDir() + "/cfonb160/" +
                                 name);
}

TEST_F(CfonbReaderTest, ReadsTheFilesOfOtherProducers) {
  const auto elixir =
      CorpusFile("cfonb-elixir-test-expected-virement.cfonb160.txt");
  const auto header_only =
      CorpusFile("python-cfonb-test-expected-header-total-only.cfonb160.txt");
  // Both files are needed, so the test is skipped, not failed, when either is absent.
  if (!elixir || !header_only) GTEST_SKIP() << "no corpus";
  ASSERT_TRUE(Import(*elixir));
  ASSERT_EQ(document_->PaymentsCount(), 1u);
  const docs::CtBlock& block = document_->Payment(0);
  EXPECT_EQ(block.CFONBOperation(), 2);
  EXPECT_EQ(block.EmetteurCFONB(), "123456");
  EXPECT_EQ(block.DebtorName(), "ACME");
  EXPECT_EQ(block.DebtorAccountIdentification().GetIBAN_EDI(),
            "FR7630004000031234567890143");
  ASSERT_EQ(block.TransactionCount(), 1u);
  const docs::CtTransfer& transfer = block.Transaction(0);
  EXPECT_EQ(transfer.EndToEndIdentification(), "REF1");
  EXPECT_EQ(transfer.CreditorName(), "JEAN DUPONT");
  // The bank's name is blank in this file, which is read as an empty text and not as an error.
  EXPECT_EQ(transfer.CreditorAgentName(), "");
  EXPECT_EQ(transfer.CreditorAccountIdentification().GetIBAN_EDI(),
            "FR1420041010050500013M02606");
  EXPECT_EQ(transfer.InstructedAmountValue(), ECurrency(1250));
  ASSERT_NE(transfer.RemittanceInformation(), nullptr);

  // The second file has a header and a total without details. Without this call its block would
  // come second, and Payment(0) would still be that of the first file.
  Reset();
  ASSERT_TRUE(Import(*header_only));
  ASSERT_EQ(document_->PaymentsCount(), 1u);
  EXPECT_EQ(document_->Payment(0).TransactionCount(), 0u);
  EXPECT_EQ(document_->Payment(0).EmetteurCFONB(), "200012");
  EXPECT_EQ(document_->Payment(0).DebtorName(), "bigbrother");
  EXPECT_EQ(document_->Payment(0).RequestedDate(), DateOf("14101"));
}

// One record of the first file is 154 characters long, so its line end turns up at position 155.
// The second file already fails at its first record, which is not accepted as a header.
TEST_F(CfonbReaderTest, RefusesTheFilesOfOtherProducersWithShiftedRecords) {
  const struct {
    const char* name;
    const char* error;
  } cases[] = {
      {"python-cfonb-test-expected-one-transfer-MALFORMED-154.cfonb160.txt",
       "Enregistrement 2, position 155 : fin de ligne inattendue, les "
       "enregistrements doivent compter 160 caract\xE8res"},
      {"php-cfonb-afbnorme-fixture-afb160.cfonb160.txt", kNotCfonb},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = CorpusFile(c.name);
    // The skip leaves the whole test, so a missing file also ends the check of the cases after it.
    if (!file) GTEST_SKIP() << "no corpus";
    Reset();
    EXPECT_FALSE(Import(*file));
    EXPECT_EQ(last_error_, c.error);
    EXPECT_EQ(document_->PaymentsCount(), 0u);
  }
}

}  // namespace
