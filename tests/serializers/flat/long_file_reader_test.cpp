// What the readers of the 240-character credit transfer files (public-sector
// and EFCI) refuse: each file built from the writer's own output, changed in
// one place.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "serializers/flat/flat_documents.h"
#include "serializers/flat/long_records.h"

namespace {

namespace docs = orvsepa::test::flat;
using Format = ECreditTransferSerializer::Format;

// A change to the records of the written file: header, two details, total.
struct Change {
  const char* name;
  // A plain function pointer, so the lambdas in the tables cannot capture anything. Index 0 is the
  // header, 1 and 2 the details and 3 the total, unless the change itself removes or adds records.
  void (*apply)(std::vector<std::string>& records);
  // The whole message, compared exactly, with accented letters as single Latin-1 bytes.
  const char* error;
};

// The document of two transfers, written in the format, as records.
std::vector<std::string> Written(Format format) {
  // The amounts matter to the expected messages: 1234.56 and 80 add up to the 1314,56 EUR quoted
  // where the total differs.
  docs::CtBlock block = docs::Block();
  block.Add(docs::Transfer("DUPONT SARL", ECurrency::FromText("1234.56")));
  block.Add(docs::Transfer("MARTIN", ECurrency(80), "FACT-002"));
  std::unique_ptr<ECreditTransferSerializer> writer(
      ECreditTransferSerializer::Alloc(format));
  return docs::LinesOf(docs::Written(*writer, docs::Document(block)));
}

// Reads the bytes with the format's reader into a document that already holds
// a name: a refused file leaves it as it was.
bool Import(Format format, const std::string& bytes, Chaine& error) {
  std::unique_ptr<ECreditTransferSerializer> reader(
      ECreditTransferSerializer::Alloc(format));
  ECreditTransferData document;
  document.InitiatingParty().SetName("HOTE");
  EInetMemoryIStream stream(bytes, 100);
  const bool read = reader->Import(document, stream);
  error = reader->LastError();
  if (!read) {
    // Checked here so that every refusal in these tests also proves that nothing was half
    // imported: a reader that filled the document record by record would fail on a fault found
    // late in the file.
    EXPECT_EQ(document.PaymentsCount(), 0u);
    EXPECT_EQ(document.InitiatingParty().Name(), "HOTE");
  }
  return read;
}

void CheckRefusals(Format format, const std::vector<Change>& changes) {
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    // Written afresh for each change, since apply edits the records in place and each case must
    // hold a single fault.
    std::vector<std::string> records = Written(format);
    change.apply(records);
    Chaine error;
    EXPECT_FALSE(Import(format, docs::FileOf(records), error));
    EXPECT_EQ(error, change.error);
  }
}

// What both formats refuse alike.
const std::vector<Change>& SharedChanges() {
  // Messages count records by their place in the file, not by the number they carry: with the
  // first detail erased, the record numbered 000003 stands second and is reported as record 2. The
  // list is static, so the reference returned stays valid for both formats' tests.
  static const std::vector<Change> changes = {
      {"detail numbered out of turn",
       [](std::vector<std::string>& r) { docs::Overwrite(r[2], 3, "000009"); },
       "Enregistrement 3 : num\xE9ro de s\xE9quence \"000009\" au lieu de "
       "000003"},
      {"detail lost",
       [](std::vector<std::string>& r) { r.erase(r.begin() + 1); },
       "Enregistrement 2 : num\xE9ro de s\xE9quence \"000003\" au lieu de "
       "000002"},
      {"no total", [](std::vector<std::string>& r) { r.pop_back(); },
       "Le fichier se termine sans l'enregistrement total \"09\" du lot "
       "commenc\xE9 \xE0 l'enregistrement 1"},
      {"record after the total",
       [](std::vector<std::string>& r) { r.push_back(r[1]); },
       "Enregistrement 5 : code \"04\" trouv\xE9 o\xF9 l'on attendait la fin "
       "du fichier"},
      {"unknown record",
       [](std::vector<std::string>& r) { docs::Overwrite(r[2], 1, "05"); },
       "Enregistrement 3 : code \"05\" trouv\xE9 o\xF9 l'on attendait \"04\" "
       "ou "
       "\"09\" (d\xE9tail ou total)"},
      {"amount with a letter",
       [](std::vector<std::string>& r) {
         // The replacement keeps the full 12 characters, so the field stays aligned and only the
         // last one is at fault.
         docs::Overwrite(r[1], 229, "00000000001x");
       },
       "Enregistrement 2, position 229 : montant \"00000000001x\" incorrect, "
       "12 chiffres attendus"},
      {"amount with a point",
       [](std::vector<std::string>& r) {
         // Amounts are written in cents without a separator, so a point is refused like any other
         // character that is not a digit.
         docs::Overwrite(r[1], 229, "000000.21500");
       },
       "Enregistrement 2, position 229 : montant \"000000.21500\" incorrect, "
       "12 chiffres attendus"},
      {"impossible requested date",
       [](std::vector<std::string>& r) { docs::Overwrite(r[0], 11, "310224"); },
       "Enregistrement 1, position 11 : date \"310224\" impossible"},
      {"impossible detail date",
       [](std::vector<std::string>& r) { docs::Overwrite(r[2], 11, "1513AB"); },
       "Enregistrement 3, position 11 : date \"1513AB\" impossible"},
  };
  return changes;
}

TEST(LongFileReaderTest, PublicSectorRefusals) {
  CheckRefusals(ECreditTransferSerializer::FormatCollectivites,
                SharedChanges());
  CheckRefusals(
      ECreditTransferSerializer::FormatCollectivites,
      {{"total differs",
        [](std::vector<std::string>& r) {
          // A well-formed amount of 123457 cents, so only the comparison with the sum of the
          // details, 123456 + 8000 = 131456 cents, can refuse it.
          docs::Overwrite(r[3], 229, "000000123457");
        },
        "Enregistrement 4 : le total annonc\xE9 (1234,57 EUR) diff\xE8re de "
        "la somme des op\xE9rations lues (1314,56 EUR)"},
       {"total of another header",
        [](std::vector<std::string>& r) { docs::Overwrite(r[3], 49, "AUTRE"); },
        "Enregistrement 4, position 17 : \"E    300060000112345678901      "
        "AUTRESA           \" ne reprend pas l'ent\xEAte"},
       {"total of letters",
        [](std::vector<std::string>& r) {
          // Twelve spaces: a blank total is refused as a faulty amount, not read as zero or as a
          // total left out.
          docs::Overwrite(r[3], 229, "            ");
        },
        "Enregistrement 4, position 229 : montant \"            \" incorrect, "
        "12 chiffres attendus"}});
}

TEST(LongFileReaderTest, ThePublicSectorReaderRefusesEfciFiles) {
  const std::vector<std::string> efci =
      Written(ECreditTransferSerializer::FormatEFCI);
  // The second file keeps only the header and the total. The same message is expected, so the
  // format must be recognised without any detail, and before the gap in the sequence numbers is
  // reported.
  for (const std::vector<std::string>& records :
       {efci, std::vector<std::string>{efci[0], efci[3]}}) {
    SCOPED_TRACE(records.size());
    Chaine error;
    EXPECT_FALSE(Import(ECreditTransferSerializer::FormatCollectivites,
                        docs::FileOf(records), error));
    EXPECT_EQ(error,
              "Le fichier est au format EFCI, qui ne porte que des virements "
              "(enregistrement 1, position 17 : \"E0001\")");
  }
}

// AUTRE replaces only the first five characters of the name in the total, which is why the message
// shows AUTRESA. The name starts at position 43 here and at 49 in the public-sector total, where
// six spaces follow the account.
TEST(LongFileReaderTest, EfciRefusals) {
  CheckRefusals(ECreditTransferSerializer::FormatEFCI, SharedChanges());
  CheckRefusals(
      ECreditTransferSerializer::FormatEFCI,
      {{"total of another header",
        [](std::vector<std::string>& r) { docs::Overwrite(r[3], 43, "AUTRE"); },
        "Enregistrement 4, position 17 : \"E000130006000011234L678901AUTRESA"
        "           BDF006\" ne reprend pas l'ent\xEAte"}});
}

TEST(LongFileReaderTest, EveryCutIsRefused) {
  for (Format format : {ECreditTransferSerializer::FormatCollectivites,
                        ECreditTransferSerializer::FormatEFCI}) {
    SCOPED_TRACE(format);
    const std::string file = docs::FileOf(Written(format));
    Chaine error;
    // The uncut file has to be accepted first, otherwise the refusals below would prove nothing
    // about the cuts.
    ASSERT_TRUE(Import(format, file, error)) << error.c_str();
    // Without its last line end the file is whole.
    for (size_t size = 0; size + 2 < file.size(); ++size) {
      // Sizes run from 0, the empty file, to three bytes short of the end, where the total record
      // lacks its last character. Cutting just the two bytes of the final line end is left out, as
      // that file is complete.
      SCOPED_TRACE(size);
      EXPECT_FALSE(Import(format, file.substr(0, size), error));
      // The wording depends on where the cut falls, so only the presence of a message is required.
      // Import replaces error on each call, so it cannot be one left from the previous size.
      EXPECT_NE(error, "");
    }
  }
}

}  // namespace
