// The readers of the fixed-width direct debit files (CFONB 160 and public
// sector 240): the writers' golden files read field by field, the refusals of
// files of the other kind or cut short.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/model/remittance_information.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_cfonb.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_collectivites.h"
#include "support/temp_folder.h"

namespace {

using Format = EDirectDebitSerializer::Format;
using Block = EDirectDebitData::CPaymentInformation;
using Debit = Block::CDirectDebitTransactionInformation;
using Remittance = Debit::CRemittanceInformation;

// A file that cannot be read gives an empty string, so the test fails in its own assertions on the
// reading.
std::string Golden(const char* name) {
  return orvsepa::test::ReadFile(std::string(ORVSEPA_TEST_DATA_DIR) +
                                 "/golden/" + name)
      .value_or("");
}

// Reads bytes with the format's reader into a document that holds a name
// already: a refused file leaves it as it was.
struct Reading {
  bool read;
  Chaine error;
  EDirectDebitData document;
};

// The error is copied into the result because the reader is destroyed on return. It is filled in
// after success as well as failure; read tells which of the two happened.
Reading Read(Format format, const std::string& bytes) {
  std::unique_ptr<EDirectDebitSerializer> reader(
      EDirectDebitSerializer::Alloc(format));
  Reading reading{false, Chaine(), EDirectDebitData()};
  // A marker that a successful import replaces. Finding it again after a refusal shows that the
  // reader left the document alone.
  reading.document.InitiatingParty().SetName("HOTE");
  EInetMemoryIStream stream(bytes, 100);
  reading.read = reader->Import(reading.document, stream);
  reading.error = reader->LastError();
  return reading;
}

// Returns the free remittance text, or a word in brackets when there is none or it is of another
// kind, so a failed comparison prints the cause instead of following a null pointer.
Chaine Text(const Debit& debit) {
  const Remittance* remittance = debit.RemittanceInformation();
  if (remittance == nullptr) return "(none)";
  const auto* text = dynamic_cast<const Remittance::CUnstructuredInformation*>(
      remittance->Information(0));
  return text == nullptr ? Chaine("(other)") : text->Data();
}

// Holds what differs between the three debits; bank, account, currency and text are the same for
// all and stand in the loop below.
struct ExpectedDebit {
  const char* end_to_end_id;
  const char* name;
  const char* amount;
};

// The identifiers are a parameter because one of the two formats does not carry them. ASSERT_EQ
// needs a void function and leaves just this helper, before the loop could index past a short
// list.
void ExpectDebits(const Block& block, const char* end_to_end_ids[3]) {
  const ExpectedDebit expected[] = {
      {end_to_end_ids[0], "DUPONT JEAN", "42.00"},
      {end_to_end_ids[1], "LEVY HELENE", "19.90"},
      {end_to_end_ids[2], "ROUX PIERRE", "1500.05"}};
  ASSERT_EQ(block.TransactionCount(), 3u);
  for (unsigned int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Debit& debit = block.Transaction(i);
    EXPECT_EQ(debit.EndToEndIdentification(), expected[i].end_to_end_id);
    EXPECT_EQ(debit.DebtorName(), expected[i].name);
    EXPECT_EQ(debit.DebtorAgentName(), "LA BANQUE POSTALE");
    EXPECT_EQ(debit.DebtorAccountIdentification().GetIBAN_EDI(),
              "FR1420041010050500013M02606");
    // The expected text is turned into an ECurrency first, so amounts are compared as values and
    // "42.00" does not depend on how an amount is printed.
    EXPECT_EQ(debit.InstructedAmountValue(),
              ECurrency::FromText(expected[i].amount));
    EXPECT_EQ(debit.InstructedAmountCurrency(), "EUR");
    EXPECT_EQ(Text(debit), "ABONNEMENT JUIN 2024");
  }
}

// Covers the header fields, the creditor and then the debits, for a file whose operation code is
// 08.
TEST(FlatDirectDebitReaderTest, ReadsTheCfonbGoldenFile) {
  const Reading reading = Read(EDirectDebitSerializer::FormatCFONB,
                               Golden("direct-debits.cfonb160.txt"));
  ASSERT_TRUE(reading.read) << reading.error.c_str();
  EXPECT_EQ(reading.document.InitiatingParty().Name(), "ACME SOCIETE ANONYME");
  ASSERT_EQ(reading.document.PaymentsCount(), 1u);
  const Block& block = reading.document.Payment(0);
  EXPECT_EQ(block.CFONBOperation(), Block::CFONBOperation08);
  EXPECT_EQ(block.EmetteurCFONB(), "654321");
  EXPECT_EQ(block.RequestedDate().Day(), 17);
  EXPECT_EQ(block.RequestedDate().Month(), 6);
  // CFONB 160 dates carry a single digit for the year, so the decade depends on the reader and
  // just the 4 is compared.
  EXPECT_EQ(block.RequestedDate().Year() % 10, 4);
  EXPECT_EQ(block.PaymentInformationIdentification(), "PRL-202");
  EXPECT_EQ(block.CreditorName(), "ACME SOCIETE ANONYME");
  // The records hold bank, branch and account numbers, so the key 89 and the check digits 76 are
  // worked out by the reader.
  EXPECT_EQ(block.CreditorAccountIdentification().GetIBAN_EDI(),
            "FR7630006000011234567890189");
  const char* ids[3] = {"ABO-0042", "ABO-0043", "ABO-0100"};
  ExpectDebits(block, ids);
}

// Here both dates are compared whole, year included, unlike the CFONB ones. The Treasury account
// TP4242 is read as well.
TEST(FlatDirectDebitReaderTest, ReadsThePublicSectorGoldenFile) {
  const Reading reading = Read(EDirectDebitSerializer::FormatCollectivites,
                               Golden("direct-debits.collectivites240.txt"));
  ASSERT_TRUE(reading.read) << reading.error.c_str();
  // The header cuts the creditor's name to 18 characters, the details keep
  // it whole.
  EXPECT_EQ(reading.document.InitiatingParty().Name(), "ACME SOCIETE ANONYME");
  EXPECT_EQ(reading.document.CreationDateTime(),
            ETimeStamp::FromLocalDate(BDate(2, 5, 2024)));
  ASSERT_EQ(reading.document.PaymentsCount(), 1u);
  const Block& block = reading.document.Payment(0);
  EXPECT_EQ(block.RequestedDate(), BDate(17, 6, 2024));
  EXPECT_EQ(block.CompteTP(), "TP4242");
  EXPECT_EQ(block.CreditorName(), "ACME SOCIETE ANONYME");
  EXPECT_EQ(block.CreditorAccountIdentification().GetIBAN_EDI(),
            "FR7630006000011234567890189");
  // The format has no end-to-end identification.
  const char* ids[3] = {"", "", ""};
  ExpectDebits(block, ids);
}

// Each case must give its exact message, with the record and position where reading stopped, and
// must leave the document unchanged.
TEST(FlatDirectDebitReaderTest, RefusesFilesOfTheOtherKindOrCutShort) {
  const std::string cfonb = Golden("direct-debits.cfonb160.txt");
  const std::string transfers = Golden("credit-transfers.cfonb160.txt");
  const std::string public_sector =
      Golden("direct-debits.collectivites240.txt");
  // The lengths count records with their two line-end characters, 162 for CFONB and 242 for the
  // public sector. So 2 * 162 + 20 keeps the header, one detail and 20 characters of record 3; 4 *
  // 162 keeps the header and three details but not the total; 4 * 242 + 230 stops 10 characters
  // before the end of the total, record 5.
  const struct {
    const char* name;
    Format format;
    std::string bytes;
    const char* error;
  } cases[] = {
      {"CFONB credit transfers", EDirectDebitSerializer::FormatCFONB, transfers,
       "Le fichier contient des virements, pas des pr\xE9l\xE8vements "
       "(enregistrement 1, position 3 : code op\xE9ration \"02\")"},
      {"CFONB cut inside a detail", EDirectDebitSerializer::FormatCFONB,
       cfonb.substr(0, 2 * 162 + 20),
       "Enregistrement 3 : fichier tronqu\xE9, 20 caract\xE8res au lieu de "
       "160"},
      {"CFONB without its total", EDirectDebitSerializer::FormatCFONB,
       cfonb.substr(0, 4 * 162),
       "Le fichier se termine sans l'enregistrement total \"08\" du lot "
       "commenc\xE9 \xE0 l'enregistrement 1"},
      {"public sector cut inside the total",
       EDirectDebitSerializer::FormatCollectivites,
       public_sector.substr(0, 4 * 242 + 230),
       "Enregistrement 5 : fichier tronqu\xE9, 230 caract\xE8res au lieu de "
       "240"},
      {"EFCI credit transfers", EDirectDebitSerializer::FormatCollectivites,
       Golden("credit-transfers.efci.txt"),
       "Le fichier est au format EFCI, qui ne porte que des virements "
       "(enregistrement 1, position 17 : \"E0001\")"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Reading reading = Read(c.format, c.bytes);
    EXPECT_FALSE(reading.read);
    EXPECT_EQ(reading.error, c.error);
    // Holds even when three complete details came before the cut: nothing reaches the document
    // until the whole file is accepted.
    EXPECT_EQ(reading.document.PaymentsCount(), 0u);
    EXPECT_EQ(reading.document.InitiatingParty().Name(), "HOTE");
  }
}

// Goes through the static functions that take a path and find the format themselves, where the
// tests above name it.
TEST(FlatDirectDebitReaderTest, FilesAreRecognisedAndReadByTheirKind) {
  orvsepa::test::TempFolder folder;
  // Writes the bytes under the given name and returns the path. The folder is captured by
  // reference and has to outlive every reading below.
  const auto given = [&folder](const char* name, const std::string& bytes) {
    const std::string path = folder.Child(name);
    orvsepa::test::WriteFile(path, bytes);
    return Chaine(path.c_str());
  };
  const Chaine debits =
      given("debits.txt", Golden("direct-debits.cfonb160.txt"));
  const Chaine transfers =
      given("transfers.txt", Golden("credit-transfers.cfonb160.txt"));
  const Chaine public_sector =
      given("debits-240.txt", Golden("direct-debits.collectivites240.txt"));

  EXPECT_EQ(EDirectDebitSerializer::IdentifyFormat(debits),
            EDirectDebitSerializer::FormatCFONB);
  // Shared by the readings that follow. The two refusals compare it whole, which shows that a new
  // reason replaces the old one and is not added to it.
  Chaine reason;
  // Read returns a document that the caller owns, or null with the reason filled in, so the
  // pointer is tested before it is followed.
  std::unique_ptr<EDirectDebitData> read(
      EDirectDebitSerializer::Read(debits, reason));
  ASSERT_NE(read, nullptr) << reason.c_str();
  EXPECT_EQ(read->Payment(0).TransactionCount(), 3u);
  // reset deletes the previous document. The TP4242 found below shows that the 240-character
  // layout was recognised without being named.
  read.reset(EDirectDebitSerializer::Read(public_sector, reason));
  ASSERT_NE(read, nullptr) << reason.c_str();
  EXPECT_EQ(read->Payment(0).CompteTP(), "TP4242");

  // A credit transfer file of the same layout is refused with its kind.
  read.reset(EDirectDebitSerializer::Read(transfers, reason));
  EXPECT_EQ(read, nullptr);
  EXPECT_EQ(reason,
            "Le fichier contient des virements, pas des pr\xE9l\xE8vements "
            "(enregistrement 1, position 3 : code op\xE9ration \"02\")");
  // The same refusal in the other direction: the credit transfer side recognises code 08 as direct
  // debits and says so, mirroring the message for 02.
  std::unique_ptr<ECreditTransferData> transfer(
      ECreditTransferSerializer::Read(debits, reason));
  EXPECT_EQ(transfer, nullptr);
  EXPECT_EQ(reason,
            "Le fichier contient des pr\xE9l\xE8vements, pas des virements "
            "(enregistrement 1, position 3 : code op\xE9ration \"08\")");
}

}  // namespace
