// The round trip of the SEPA formats, in both message versions, over seeded
// random documents: a document the normal check accepts is written, read back
// and written again to the same bytes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "support/random_documents.h"

namespace {

using orvsepa::test::RandomDocuments;
constexpr auto kNormal = EBankingDataValidationMessageCollection::QualityNormal;
constexpr int kDocuments = 2000;

std::string Written(EPaymentSerializer& serializer, const EPaymentData& data) {
  EInetMemoryOStream stream;
  serializer.Export(data, stream);
  return std::string(stream.Content());
}

// Runs the round trip over kDocuments of kind in the message version given;
// returns how many the check accepted, so that the test can tell that it
// tested something.
template <typename Serializer, typename Document>
int RoundTrips(RandomDocuments::Kind kind, uint64_t seed,
               typename Serializer::MessageVersion version) {
  RandomDocuments random(seed);
  Serializer serializer;
  serializer.SetVersion(version);
  int accepted = 0;
  for (int i = 0; i < kDocuments; ++i) {
    const std::unique_ptr<EPaymentData> document = random.Document(kind);
    EBankingDataValidationMessageCollection findings;
    if (!serializer.CanExport(*document, findings, kNormal)) continue;
    ++accepted;
    serializer.SetEndOfLine(i % 2 == 0);
    const std::string bytes = Written(serializer, *document);
    Document read;
    EInetMemoryIStream stream(bytes);
    EXPECT_TRUE(serializer.Import(read, stream))
        << "document " << i << ": " << serializer.LastError().c_str();
    EXPECT_EQ(serializer.Version(), version) << "document " << i;
    EXPECT_EQ(Written(serializer, read), bytes) << "document " << i;
    if (::testing::Test::HasFailure()) break;
  }
  return accepted;
}

using CtSerializer = ECreditTransferSerializerSEPA;
using DdSerializer = EDirectDebitSerializerSEPA;

TEST(SepaRoundTrip, AcceptedCreditTransfersReadBackAsWritten) {
  for (const auto version :
       {CtSerializer::MessageVersion2009, CtSerializer::MessageVersion2019}) {
    SCOPED_TRACE(static_cast<int>(version));
    EXPECT_GT((RoundTrips<CtSerializer, ECreditTransferData>(
                  RandomDocuments::Kind::kCreditTransfer, 20260102, version)),
              kDocuments / 10);
  }
}

TEST(SepaRoundTrip, AcceptedDirectDebitsReadBackAsWritten) {
  for (const auto version :
       {DdSerializer::MessageVersion2009, DdSerializer::MessageVersion2019}) {
    SCOPED_TRACE(static_cast<int>(version));
    EXPECT_GT((RoundTrips<DdSerializer, EDirectDebitData>(
                  RandomDocuments::Kind::kDirectDebit, 20260103, version)),
              kDocuments / 10);
  }
}

}  // namespace
