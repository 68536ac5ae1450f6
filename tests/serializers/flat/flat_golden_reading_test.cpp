// The fixed-width credit transfer readers on the writers' golden files: every
// field the records carry, read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/remittance_information.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "support/temp_folder.h"

namespace {

using Format = ECreditTransferSerializer::Format;
using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;
using Remittance = Transfer::CRemittanceInformation;

// Reads a golden file into a new document. A failed import is reported with EXPECT_TRUE because
// ASSERT_TRUE cannot be used in a function that returns a value; the caller still gets a document,
// and its own assertion on the number of blocks stops the test.
std::unique_ptr<ECreditTransferData> ReadGolden(Format format,
                                                const char* name) {
  const std::string bytes =
      orvsepa::test::ReadFile(std::string(ORVSEPA_TEST_DATA_DIR) + "/golden/" +
                              name)
          .value_or("");
  std::unique_ptr<ECreditTransferSerializer> reader(
      ECreditTransferSerializer::Alloc(format));
  auto document = std::make_unique<ECreditTransferData>();
  EInetMemoryIStream stream(bytes, 333);
  EXPECT_TRUE(reader->Import(*document, stream)) << reader->LastError().c_str();
  return document;
}

// Asks for exactly one piece of remittance information, so a text split in two by a reader shows
// up as "(none)" and not as its first half.
Chaine Text(const Transfer& transfer) {
  const Remittance* remittance = transfer.RemittanceInformation();
  if (remittance == nullptr || remittance->InformationCount() != 1)
    return "(none)";
  const auto* text = dynamic_cast<const Remittance::CUnstructuredInformation*>(
      remittance->Information(0));
  return text == nullptr ? Chaine("(other)") : text->Data();
}

// The four transfers of the golden documents, as every format carries them.
struct Expected {
  const char* creditor;
  const char* amount;
  const char* text;
};
// The amounts run from one cent to nearly two million euros. The second name has exactly 24
// characters, all that an EFCI detail keeps of a creditor's name. The loop below counts to 4 and
// must follow any change in the number of rows.
constexpr Expected kTransfers[] = {
    {"DUPONT SARL", "1234.56", "FACTURE 2024-117"},
    {"SOCIETE GENERALE D ELECT", "0.01", "ACOMPTE N 3 DEDUIRE"},
    {"MARTIN JEANNE", "2750.00", "SALAIRE JUIN"},
    {"BERNARD ET FILS", "1999999.99", "FACTURES AVRIL A JUIN"},
};

// Shared by the three formats, so it compares just the fields they have in common; identifiers,
// dates and the debtor are left to each test. The count comes first because the loop uses the same
// index for the block and the table.
void ExpectTransfers(const Block& block) {
  ASSERT_EQ(block.TransactionCount(), 4u);
  for (unsigned int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const Transfer& transfer = block.Transaction(i);
    EXPECT_EQ(transfer.CreditorName(), kTransfers[i].creditor);
    EXPECT_EQ(transfer.CreditorAgentName(), "LA BANQUE POSTALE");
    EXPECT_EQ(transfer.CreditorAccountIdentification().GetIBAN_EDI(),
              "FR1420041010050500013M02606");
    EXPECT_EQ(transfer.InstructedAmountValue(),
              ECurrency::FromText(kTransfers[i].amount));
    EXPECT_EQ(transfer.InstructedAmountCurrency(), "EUR");
    EXPECT_EQ(Text(transfer), kTransfers[i].text);
  }
}

TEST(FlatGoldenReadingTest, Cfonb) {
  const auto document = ReadGolden(ECreditTransferSerializer::FormatCFONB,
                                   "credit-transfers.cfonb160.txt");
  EXPECT_EQ(document->InitiatingParty().Name(), "ACME SOCIETE ANONYME");
  // Comes before Payment(0), so a reading that failed ends the test here.
  ASSERT_EQ(document->PaymentsCount(), 1u);
  const Block& block = document->Payment(0);
  EXPECT_EQ(block.CFONBOperation(), Block::CFONBOperation02);
  EXPECT_EQ(block.EmetteurCFONB(), "123456");
  EXPECT_EQ(block.RequestedDate().Day(), 14);
  EXPECT_EQ(block.RequestedDate().Month(), 6);
  // As the file gives one digit of the year, the decade is left out of the comparison.
  EXPECT_EQ(block.RequestedDate().Year() % 10, 4);
  EXPECT_EQ(block.PaymentInformationIdentification(), "REM-202");
  EXPECT_EQ(block.DebtorName(), "ACME SOCIETE ANONYME");
  EXPECT_EQ(block.DebtorAccountIdentification().GetIBAN_EDI(),
            "FR7630006000011234567890189");
  ExpectTransfers(block);
  // The first two transfers share one reference, so the readings are matched by their order and
  // not by identifier. None of the references exceeds 12 characters.
  const char* ids[] = {"FACT-2024-11", "FACT-2024-11", "SAL-06-0042",
                       "FACT-2024-20"};
  for (unsigned int i = 0; i < 4; ++i)
    EXPECT_EQ(block.Transaction(i).EndToEndIdentification(), ids[i]);
}

// This layout carries the creation date and full years, so dates are compared whole, and it adds
// the Treasury account TP1234. The debtor's IBAN comes back complete, which EFCI does not allow.
TEST(FlatGoldenReadingTest, PublicSector) {
  const auto document =
      ReadGolden(ECreditTransferSerializer::FormatCollectivites,
                 "credit-transfers.collectivites240.txt");
  EXPECT_EQ(document->InitiatingParty().Name(), "ACME SOCIETE ANONYME");
  EXPECT_EQ(document->CreationDateTime(),
            ETimeStamp::FromLocalDate(BDate(2, 5, 2024)));
  ASSERT_EQ(document->PaymentsCount(), 1u);
  const Block& block = document->Payment(0);
  EXPECT_EQ(block.RequestedDate(), BDate(14, 6, 2024));
  EXPECT_EQ(block.CompteTP(), "TP1234");
  EXPECT_EQ(block.DebtorName(), "ACME SOCIETE ANONYME");
  EXPECT_EQ(block.DebtorAccountIdentification().GetIBAN_EDI(),
            "FR7630006000011234567890189");
  ExpectTransfers(block);
}

// The first 13 characters of "ACME SOCIETE ANONYME" end with the blank after the second word; the
// reader drops it, which leaves the 12 of "ACME SOCIETE". The debtor's name has 20 characters and
// comes back whole from the details.
TEST(FlatGoldenReadingTest, Efci) {
  const auto document = ReadGolden(ECreditTransferSerializer::FormatEFCI,
                                   "credit-transfers.efci.txt");
  // The header keeps 13 characters of the initiating party's name, the
  // details 32 of the debtor's.
  EXPECT_EQ(document->InitiatingParty().Name(), "ACME SOCIETE");
  EXPECT_EQ(document->CreationDateTime(),
            ETimeStamp::FromLocalDate(BDate(2, 5, 2024)));
  ASSERT_EQ(document->PaymentsCount(), 1u);
  const Block& block = document->Payment(0);
  EXPECT_EQ(block.RequestedDate(), BDate(14, 6, 2024));
  EXPECT_EQ(block.DebtorName(), "ACME SOCIETE ANONYME");
  // The fifth account character is not in the file: the letter stays.
  EXPECT_EQ(block.DebtorAccountIdentification().GetRIB().compte, "1234L678901");
  // The creditors' accounts keep all their characters in this format, unlike the debtor's, so the
  // common comparison with complete IBANs applies here too.
  ExpectTransfers(block);
}

}  // namespace
