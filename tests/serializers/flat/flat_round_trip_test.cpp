// Every flat credit transfer format writes a document to a file and reads it
// back: the fields all of them carry come back unchanged.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/inet_file_istream.h"
#include "orvsepa/platform/rib.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "serializers/flat/flat_documents.h"
#include "support/findings.h"
#include "support/temp_folder.h"

namespace {

namespace docs = orvsepa::test::flat;
using Format = ECreditTransferSerializer::Format;
using Remittance = EPaymentData::CPaymentInformation::CTransactionInformation::
    CRemittanceInformation;

// The name labels failures and also names the file written in the temporary folder, so two rows
// with the same name would share one file.
struct FlatFormat {
  const char* name;
  Format format;
};

constexpr FlatFormat kFormats[] = {
    {"CFONB", ECreditTransferSerializer::FormatCFONB},
    {"Collectivites", ECreditTransferSerializer::FormatCollectivites},
    {"EFCI", ECreditTransferSerializer::FormatEFCI},
};

// A document every flat format carries whole: upper-case texts that fit the
// narrowest fields, and a debtor account whose fifth account character is
// the letter EFCI writes in its place.
ECreditTransferData Document() {
  // The two transfers differ in creditor, amount and remittance text, so a reader that swapped or
  // repeated a record would fail the comparison. The amounts are one with thousands and one below
  // a unit, 1234.56 and 0.10.
  docs::CtBlock block = docs::Block();
  block.SetDebtorName("ACME SA");
  CRIB rib("30006", "00001", "1234L678901");
  // The key is derived from the bank, branch and account just given, so it can be set only once
  // they are in place.
  rib.SetCle(rib.ExpectedKey());
  block.SetDebtorAccountIdentification(EIBAN(rib));
  block.Add(docs::Transfer("DUPONT SARL", ECurrency::FromText("1234.56")));
  docs::CtTransfer second =
      docs::Transfer("MARTIN", ECurrency::FromText("0.10"));
  second.SetUnstructuredRemittanceInformation("LOYER MAI");
  block.Add(second);
  return docs::Document(block);
}

// Gives the text of a sole unstructured entry. It answers "?" when there is no remittance
// information, when the number of entries is not one, or when the cast shows another kind of
// entry, so the test never dereferences a null pointer.
Chaine RemittanceText(const docs::CtTransfer& transfer) {
  const Remittance* remittance = transfer.RemittanceInformation();
  if (remittance == nullptr || remittance->InformationCount() != 1) return "?";
  const auto* text = dynamic_cast<const Remittance::CUnstructuredInformation*>(
      remittance->Information(0));
  return text == nullptr ? Chaine("?") : text->Data();
}

TEST(FlatRoundTrip, EveryFormatReadsBackWhatItWrote) {
  orvsepa::test::TempFolder folder;
  const ECreditTransferData original = Document();
  for (const FlatFormat& row : kFormats) {
    SCOPED_TRACE(row.name);
    // The pointer owns the allocated serializer and frees it at the end of each pass, also when an
    // assertion leaves the test early.
    std::unique_ptr<ECreditTransferSerializer> serializer(
        ECreditTransferSerializer::Alloc(row.format));
    ASSERT_NE(serializer, nullptr);
    EBankingDataValidationMessageCollection findings;
    // The strict check comes before the export, so a document the format refuses is reported with
    // its findings and not as a damaged file. A failed ASSERT ends the whole test, and the formats
    // after this one are then not tried.
    ASSERT_TRUE(serializer->CanExport(
        original, findings,
        EBankingDataValidationMessageCollection::QualityStrict))
        << orvsepa::test::Describe(findings);
    const Chaine file_name(folder.Child(row.name));
    ASSERT_TRUE(serializer->Export(original, file_name))
        << serializer->LastError().c_str();

    ECreditTransferData read;
    EInetFileIStream stream(file_name, false);
    ASSERT_TRUE(serializer->Import(read, stream))
        << serializer->LastError().c_str();
    // Payment(0) is taken by reference just below, so the count has to be established first.
    ASSERT_EQ(read.PaymentsCount(), 1u);
    const docs::CtBlock& block = read.Payment(0);
    const docs::CtBlock& expected = original.Payment(0);
    EXPECT_EQ(block.DebtorName(), expected.DebtorName());
    EXPECT_EQ(block.DebtorAccountIdentification(),
              expected.DebtorAccountIdentification());
    EXPECT_EQ(block.RequestedDate(), expected.RequestedDate());
    // The loop uses one index for both blocks. Without equal counts it could run past the end of
    // the expected transfers, hence ASSERT and not EXPECT.
    ASSERT_EQ(block.TransactionCount(), expected.TransactionCount());
    for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
      SCOPED_TRACE(i);
      const docs::CtTransfer& transfer = block.Transaction(i);
      const docs::CtTransfer& sent = expected.Transaction(i);
      EXPECT_EQ(transfer.CreditorName(), sent.CreditorName());
      EXPECT_EQ(transfer.CreditorAgentName(), sent.CreditorAgentName());
      EXPECT_EQ(transfer.CreditorAccountIdentification(),
                sent.CreditorAccountIdentification());
      EXPECT_EQ(transfer.InstructedAmountValue(), sent.InstructedAmountValue());
      // The currency is compared with a literal and not with the sent transfer, so the reader has
      // to set it to euro.
      EXPECT_EQ(transfer.InstructedAmountCurrency(), "EUR");
      EXPECT_EQ(RemittanceText(transfer), RemittanceText(sent));
    }
  }
}

}  // namespace
