/*
 * Exports a series of random SEPA documents and counts how often the serializer's own check and
 * the XML schema disagree. RunSepaProperty picks the serializer and document types for the kind
 * and passes a generating lambda to the Run template, which holds the loop. Each document is
 * checked at the requested level and at strict, exported whatever the outcome, tested for
 * well-formedness and, if either check accepted it, validated.
 */
#include "support/sepa_property.h"

#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "support/schema_validator.h"

namespace orvsepa::test {
namespace {

using EMessages = EBankingDataValidationMessageCollection;

template <typename Serializer, typename Document>
SepaPropertyCounts Run(
    RandomDocuments::Kind kind, uint64_t seed, unsigned long count,
    EMessages::QualityLevel level, const SepaPropertyFailure& on_failure,
    const SepaPropertyRefusal& on_refusal, SepaVersion version,
    const std::function<std::unique_ptr<Document>(RandomDocuments&)>& make) {
  SchemaValidator validator(SepaSchemaPath(kind, version));
  // Seeded once for the whole series: to see the document at index 5 again, rerun the same seed
  // with a count of at least 6.
  RandomDocuments random(seed);
  Serializer serializer;
  serializer.SetVersion(version == SepaVersion::k2019
                            ? Serializer::MessageVersion2019
                            : Serializer::MessageVersion2009);
  // Generated UETRs are valid: a third of the transfers without one get one.
  if constexpr (requires { serializer.SetGenerateUETR(true); })
    serializer.SetGenerateUETR(seed % 3 == 0);
  SepaPropertyCounts counts;
  EMessages messages;
  for (unsigned long i = 0; i < count; ++i) {
    const std::unique_ptr<Document> document = make(random);
    ++counts.documents;
    const bool accepted = serializer.CanExport(*document, messages, level);
    // Reported before the strict check, which is handed the same message collection.
    if (!accepted && on_refusal) on_refusal(messages);
    const bool strict =
        serializer.CanExport(*document, messages, EMessages::QualityStrict);
    EInetMemoryOStream stream;
    serializer.Export(*document, stream);
    if (!SchemaValidator::IsWellFormed(stream.Content())) ++counts.malformed;
    if (!accepted && !strict) continue;
    // One validation serves both counts below. If the schema did not load, Validate fails, and
    // each accepted document counts as invalid.
    const bool valid = static_cast<bool>(validator.Validate(stream.Content()));
    if (accepted) {
      ++counts.accepted;
      if (!valid) ++counts.accepted_invalid;
    }
    if (strict) {
      ++counts.strict_accepted;
      if (!valid) ++counts.strict_invalid;
    }
    // Also reached by a document accepted at strict alone. Errors() still holds the messages of
    // the Validate call above.
    if (!valid && on_failure)
      on_failure(seed, i, validator.Errors(), stream.Content());
  }
  return counts;
}

}  // namespace

std::string SepaSchemaPath(RandomDocuments::Kind kind, SepaVersion version) {
  const bool transfer = kind == RandomDocuments::Kind::kCreditTransfer;
  const char* name =
      version == SepaVersion::k2019
          ? (transfer ? "pain.001.001.09.xsd" : "pain.008.001.08.xsd")
          : (transfer ? "pain.001.001.03.xsd" : "pain.008.001.02.xsd");
  return std::string(ORVSEPA_TEST_DATA_DIR) + "/schemas/" + name;
}

SepaPropertyCounts RunSepaProperty(RandomDocuments::Kind kind, uint64_t seed,
                                   unsigned long count,
                                   EMessages::QualityLevel level,
                                   const SepaPropertyFailure& on_failure,
                                   const SepaPropertyRefusal& on_refusal,
                                   SepaVersion version) {
  // A kind other than kCreditTransfer is run as a direct debit, the same split as in
  // SepaSchemaPath.
  if (kind == RandomDocuments::Kind::kCreditTransfer) {
    return Run<ECreditTransferSerializerSEPA, ECreditTransferData>(
        kind, seed, count, level, on_failure, on_refusal, version,
        [](RandomDocuments& random) { return random.CreditTransfer(); });
  }
  return Run<EDirectDebitSerializerSEPA, EDirectDebitData>(
      kind, seed, count, level, on_failure, on_refusal, version,
      [](RandomDocuments& random) { return random.DirectDebit(); });
}

}  // namespace orvsepa::test
