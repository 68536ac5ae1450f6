/*
 * Pins down the two Swiss serializers: CanExport refuses a document without adding a message,
 * while Export returns true and leaves an empty file. The refusal tests start from a collection
 * holding one warning, so a call that cleared it or added to it would be noticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/credit_transfer_serializer_dta.h"
#include "orvsepa/serializers/direct_debit_serializer_lsv.h"
#include "support/temp_folder.h"

namespace {

using orvsepa::test::ReadFile;
using orvsepa::test::TempFolder;

// Findings a host collected earlier, which a refusal leaves in place.
EBankingDataValidationMessageCollection EarlierFindings() {
  EBankingDataValidationMessageCollection messages;
  // The description comes first and the context second, the reverse of the summary "Ailleurs:
  // ancienne".
  messages.AddWarning("ancienne", "Ailleurs");
  return messages;
}

TEST(ECreditTransferSerializerDTA, RefusesEveryDocumentWithoutFinding) {
  ECreditTransferSerializerDTA serializer;
  const ECreditTransferData document;
  for (auto level : {EBankingDataValidationMessageCollection::QualityLow,
                     EBankingDataValidationMessageCollection::QualityStrict}) {
    SCOPED_TRACE(level);
    // Rebuilt for each level, so that one call's effect cannot carry over to the next.
    EBankingDataValidationMessageCollection messages = EarlierFindings();
    EXPECT_FALSE(serializer.CanExport(document, messages, level));
    EXPECT_EQ(messages.Summary(), "Ailleurs: ancienne");
  }
  EBankingDataValidationMessageCollection messages = EarlierFindings();
  // The level may be left out, and the refusal is the same.
  EXPECT_FALSE(serializer.CanExport(document, messages));
  EXPECT_EQ(messages.Size(), 1u);
}

TEST(ECreditTransferSerializerDTA, WritesAnEmptyFileAndReadsNothing) {
  TempFolder folder;
  ECreditTransferSerializerDTA serializer;
  ECreditTransferData document;
  const std::string target = folder.Child("dta.txt");
  EXPECT_TRUE(serializer.Export(document, Chaine(target)));
  EXPECT_EQ(ReadFile(target), "");
  EXPECT_EQ(document.PaymentsCount(), 0u);
}

TEST(EDirectDebitSerializerLSV, RefusesEveryDocumentWithoutFinding) {
  EDirectDebitSerializerLSV serializer;
  const EDirectDebitData document;
  // Both calls share this collection, so the single summary check at the end covers them together.
  EBankingDataValidationMessageCollection messages = EarlierFindings();
  EXPECT_FALSE(serializer.CanExport(
      document, messages, EBankingDataValidationMessageCollection::QualityLow));
  EXPECT_FALSE(serializer.CanExport(document, messages));
  EXPECT_EQ(messages.Summary(), "Ailleurs: ancienne");
}

TEST(EDirectDebitSerializerLSV, WritesAnEmptyFile) {
  TempFolder folder;
  EDirectDebitSerializerLSV serializer;
  const std::string target = folder.Child("lsv.txt");
  // A temporary is enough here; the credit transfer test keeps its document to count the payments
  // afterwards.
  EXPECT_TRUE(serializer.Export(EDirectDebitData(), Chaine(target)));
  EXPECT_EQ(ReadFile(target), "");
  EXPECT_EQ(serializer.Context(), "Export LSV");
}

}  // namespace
