// EPaymentSerializer::ReadAny: a file of either kind read as what it holds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/payment_serializer.h"
#include "support/temp_folder.h"

namespace {

// A missing or unreadable file gives an empty string, which the non-empty check in the test's loop
// turns into a failure.
std::string Golden(const char* name) {
  return orvsepa::test::ReadFile(std::string(ORVSEPA_TEST_DATA_DIR) +
                                 "/golden/" + name)
      .value_or("");
}

enum class Kind { kNone, kCreditTransfer, kDirectDebit };

// The model has no kind field to ask, so the dynamic type decides; an object of neither type also
// counts as kNone.
Kind KindOf(const EPaymentData* document) {
  if (document == nullptr) return Kind::kNone;
  if (dynamic_cast<const ECreditTransferData*>(document) != nullptr)
    return Kind::kCreditTransfer;
  if (dynamic_cast<const EDirectDebitData*>(document) != nullptr)
    return Kind::kDirectDebit;
  return Kind::kNone;
}

TEST(ReadAnyTest, GivesADocumentOfTheKindTheFileHolds) {
  std::string cut_debits = Golden("direct-debits.cfonb160.txt");
  // Each record takes 162 bytes, 160 characters and the line end. Keeping 2 * 162 + 20 = 344 bytes
  // leaves two whole records and 20 characters of the third, the numbers the expected reason
  // quotes.
  cut_debits.resize(2 * 162 + 20);
  const struct {
    const char* name;
    std::string bytes;
    Kind kind;
    unsigned int transactions;
    const char* reason;
  } cases[] = {
      {"transfers.xml", Golden("credit-transfers.pain.001.001.03.xml"),
       Kind::kCreditTransfer, 0, ""},
      {"debits.xml", Golden("direct-debits.pain.008.001.02.xml"),
       Kind::kDirectDebit, 0, ""},
      {"transfers.cfonb", Golden("credit-transfers.cfonb160.txt"),
       Kind::kCreditTransfer, 4, ""},
      {"debits.cfonb", Golden("direct-debits.cfonb160.txt"), Kind::kDirectDebit,
       3, ""},
      {"transfers.efci", Golden("credit-transfers.efci.txt"),
       Kind::kCreditTransfer, 4, ""},
      // One layout for both kinds: read as transfers.
      {"debits.240", Golden("direct-debits.collectivites240.txt"),
       Kind::kCreditTransfer, 3, ""},
      {"cut-debits.cfonb", cut_debits, Kind::kNone, 0,
       "Enregistrement 3 : fichier tronqu\xE9, 20 caract\xE8res au lieu de "
       "160"},
      {"unknown.txt", "Bonjour\n", Kind::kNone, 0,
       "Le format du fichier n'est pas reconnu : ni SEPA, ni CFONB, ni "
       "Collectivit\xE9s, ni EFCI"},
  };
  orvsepa::test::TempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.empty());
    const std::string path = folder.Child(c.name);
    orvsepa::test::WriteFile(path, c.bytes);
    // The text set beforehand shows that a successful read empties the reason and does not merely
    // leave it alone.
    Chaine reason("avant");
    // The test owns the document returned, and the pointer is null when the file is refused.
    const std::unique_ptr<EPaymentData> document(
        EPaymentSerializer::ReadAny(Chaine(path.c_str()), reason));
    EXPECT_EQ(KindOf(document.get()), c.kind);
    EXPECT_EQ(reason, c.reason);
    // A count of 0 in the table means that the number of transactions is not checked, as for the
    // two XML files.
    if (document != nullptr && c.transactions > 0) {
      EXPECT_EQ(document->TransactionCount(), c.transactions);
    }
  }
}

}  // namespace
