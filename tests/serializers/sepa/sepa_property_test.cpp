// A random document that the SEPA check accepts at QualityNormal gives a file
// valid against the official schema of its message.
#include "support/sepa_property.h"

#include <gtest/gtest.h>

#include <iostream>

#include "support/quality_levels.h"

namespace {

using orvsepa::test::RandomDocuments;

constexpr unsigned long kDocuments = 3000;

void ExpectAcceptedFilesValid(
    RandomDocuments::Kind kind, uint64_t seed, const char* name,
    orvsepa::test::SepaVersion version = orvsepa::test::SepaVersion::k2009) {
  unsigned long reported = 0;
  const orvsepa::test::SepaPropertyCounts counts =
      orvsepa::test::RunSepaProperty(
          kind, seed, kDocuments, orvsepa::test::kNormal,
          [&reported](uint64_t, unsigned long index, const std::string& errors,
                      const std::string& file) {
            if (++reported <= 3)
              ADD_FAILURE()
                  << "document " << index << " accepted, file refused:\n"
                  << errors << "\n"
                  << file;
          },
          {}, version);
  std::cout << name << ": " << counts.accepted << " of " << counts.documents
            << " accepted at QualityNormal ("
            << 100.0 * static_cast<double>(counts.accepted) /
                   static_cast<double>(counts.documents)
            << " %), " << counts.strict_accepted << " at QualityStrict\n";
  EXPECT_EQ(counts.accepted_invalid, 0u);
  EXPECT_EQ(counts.strict_invalid, 0u);
  // Even what the check refuses is written as well-formed XML.
  EXPECT_EQ(counts.malformed, 0u);
  // The generator is meant to be mostly plausible: a property checked on a
  // handful of documents proves little.
  EXPECT_GT(counts.accepted * 5, counts.documents);
  EXPECT_GT(counts.strict_accepted, 0u);
}

TEST(SepaPropertyTest, AcceptedCreditTransfersAreSchemaValid) {
  ExpectAcceptedFilesValid(RandomDocuments::Kind::kCreditTransfer, 20260101,
                           "credit transfers");
}

TEST(SepaPropertyTest, AcceptedDirectDebitsAreSchemaValid) {
  ExpectAcceptedFilesValid(RandomDocuments::Kind::kDirectDebit, 20260102,
                           "direct debits");
}

TEST(SepaPropertyTest, Accepted2019CreditTransfersAreSchemaValid) {
  ExpectAcceptedFilesValid(RandomDocuments::Kind::kCreditTransfer, 20260103,
                           "credit transfers, 2019",
                           orvsepa::test::SepaVersion::k2019);
}

TEST(SepaPropertyTest, Accepted2019DirectDebitsAreSchemaValid) {
  ExpectAcceptedFilesValid(RandomDocuments::Kind::kDirectDebit, 20260104,
                           "direct debits, 2019",
                           orvsepa::test::SepaVersion::k2019);
}

}  // namespace
