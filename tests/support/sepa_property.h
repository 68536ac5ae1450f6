// The SEPA export property: a random document that the SEPA check accepts at
// a quality level gives a file valid against the message's schema. Runs a
// series of random documents of one kind and counts what it saw.
#ifndef ORVSEPA_TESTS_SUPPORT_SEPA_PROPERTY_H_
#define ORVSEPA_TESTS_SUPPORT_SEPA_PROPERTY_H_

#include <cstdint>
#include <functional>
#include <string>

#include "orvsepa/validation/validation_message_collection.h"
#include "support/random_documents.h"

namespace orvsepa::test {

struct SepaPropertyCounts {
  unsigned long documents = 0;
  unsigned long accepted = 0;
  // Accepted documents whose file the schema refuses.
  unsigned long accepted_invalid = 0;
  // Accepted at QualityStrict, and of those, refused by the schema.
  unsigned long strict_accepted = 0;
  unsigned long strict_invalid = 0;
  // Documents of any level whose file is not well-formed XML.
  unsigned long malformed = 0;
};

// An accepted document whose file the schema refuses: its seed and index,
// the schema's messages and the file.
using SepaPropertyFailure = std::function<void(
    uint64_t seed, unsigned long index, const std::string& schema_errors,
    const std::string& file)>;

// A document refused at the level: the findings of its check.
using SepaPropertyRefusal =
    std::function<void(const EBankingDataValidationMessageCollection&)>;

// The version of the messages written.
enum class SepaVersion { k2009, k2019 };

// The schema file of a kind's message, under the test data folder.
std::string SepaSchemaPath(RandomDocuments::Kind kind,
                           SepaVersion version = SepaVersion::k2009);

// Checks count documents of kind from seed at level, writes every document
// (a host may write at the low level what this one refuses), checks that its
// file is well-formed and validates the files of those accepted; on_failure (if
// set) hears of each refused file, on_refusal (if set) of each document the
// check refuses at level.
SepaPropertyCounts RunSepaProperty(
    RandomDocuments::Kind kind, uint64_t seed, unsigned long count,
    EBankingDataValidationMessageCollection::QualityLevel level,
    const SepaPropertyFailure& on_failure = {},
    const SepaPropertyRefusal& on_refusal = {},
    SepaVersion version = SepaVersion::k2009);

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SUPPORT_SEPA_PROPERTY_H_
