// The SEPA writers' compact form, written without layout, against the laid-out
// form taken through the compacting filter: the same bytes for seeded random
// documents of both kinds, in both message versions and both headers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/platform/xml_optimize_fostream.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "support/random_documents.h"

namespace {

using orvsepa::test::RandomDocuments;
// Counted per message version, so each kind of document is compared 800 times.
constexpr int kDocuments = 400;

// Sets the flag on each call because the serializer is shared with LaidOutThroughTheFilter, which
// leaves it true.
std::string Compact(EPaymentSerializer& serializer, const EPaymentData& data) {
  serializer.SetEndOfLine(false);
  EInetMemoryOStream stream;
  serializer.Export(data, stream);
  return stream.Content();
}

// The filter is destroyed before the stream is read, so nothing it might still hold is missing
// from the result. Both options are needed: the compact form has neither indentation nor line
// ends.
std::string LaidOutThroughTheFilter(EPaymentSerializer& serializer,
                                    const EPaymentData& data) {
  serializer.SetEndOfLine(true);
  EInetMemoryOStream stream;
  {
    EXMLOptimizeFOStream filter(stream,
                                EXMLOptimizeFOStream::OptimizeIndentation |
                                    EXMLOptimizeFOStream::OptimizeLineEnds);
    serializer.Export(data, filter);
  }
  return stream.Content();
}

// One generator runs through both versions, so the second version gets other documents than the
// first. The seed fixes the whole sequence: the document named in a failure comes back only when
// the run starts again from the beginning with the same number of draws.
template <typename Serializer>
void ExpectCompactIsFilteredLayout(RandomDocuments::Kind kind, uint64_t seed) {
  RandomDocuments random(seed);
  Serializer serializer;
  for (const auto version :
       {Serializer::MessageVersion2009, Serializer::MessageVersion2019}) {
    SCOPED_TRACE(static_cast<int>(version));
    serializer.SetVersion(version);
    for (int i = 0; i < kDocuments; ++i) {
      const std::unique_ptr<EPaymentData> document = random.Document(kind);
      // Even documents are written with the UTF-8 header setting and odd ones without, 200 of each
      // per version.
      serializer.SetUTF8InHeader(i % 2 == 0);
      // The two calls may be evaluated in either order; each sets the line-end flag itself, so the
      // result does not depend on it. The assertion leaves the helper at the first mismatch.
      ASSERT_EQ(Compact(serializer, *document),
                LaidOutThroughTheFilter(serializer, *document))
          << "document " << i;
    }
  }
}

// Each kind has its own fixed seed and its own generator, so neither test changes the documents of
// the other.
TEST(SepaCompactWriting, CreditTransfersAsTheFilterGivesThem) {
  ExpectCompactIsFilteredLayout<ECreditTransferSerializerSEPA>(
      RandomDocuments::Kind::kCreditTransfer, 20270102);
}

TEST(SepaCompactWriting, DirectDebitsAsTheFilterGivesThem) {
  ExpectCompactIsFilteredLayout<EDirectDebitSerializerSEPA>(
      RandomDocuments::Kind::kDirectDebit, 20270103);
}

}  // namespace
