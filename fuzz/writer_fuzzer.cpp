// Every writer on documents made from the bytes (a seed of the random document
// generator): the checks' levels nest (what a stricter level accepts a laxer
// one accepts too), a document a check accepts is written without failure or
// exception, SEPA output is well-formed XML, and flat output is records of
// their format's exact length.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/platform/xml_reader.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "serializers/flat/cfonb_format.h"
#include "serializers/flat/collectivites_format.h"
#include "serializers/flat/efci_format.h"
#include "support/random_documents.h"

namespace {

using orvsepa::fuzz::Require;
using Messages = EBankingDataValidationMessageCollection;

// The record length of a flat format; 0 for XML.
struct Writer {
  // Held as int because the two serializer classes each have their own Format type; CheckWriter
  // casts it back to the one it needs.
  int format;
  size_t record_length;
};

constexpr Writer kCreditTransferWriters[] = {
    {ECreditTransferSerializer::FormatSEPA, 0},
    {ECreditTransferSerializer::FormatCFONB,
     orvsepa::flat::cfonb::kRecordLength},
    {ECreditTransferSerializer::FormatCollectivites,
     orvsepa::flat::collectivites::kRecordLength},
    {ECreditTransferSerializer::FormatEFCI, orvsepa::flat::efci::kRecordLength},
    {ECreditTransferSerializer::FormatDTA, 0},
};
constexpr Writer kDirectDebitWriters[] = {
    {EDirectDebitSerializer::FormatSEPA, 0},
    {EDirectDebitSerializer::FormatCFONB, orvsepa::flat::cfonb::kRecordLength},
    {EDirectDebitSerializer::FormatCollectivites,
     orvsepa::flat::collectivites::kRecordLength},
    {EDirectDebitSerializer::FormatLSV, 0},
};

// Folds the whole input into 64 bits, with unsigned wrap-around. Equal inputs give equal seeds,
// which keeps a failure repeatable, and an empty input gives the starting constant.
uint64_t Seed(const uint8_t* data, size_t size) {
  uint64_t hash = 0xcbf29ce484222325u;  // FNV-1a
  for (size_t i = 0; i < size; ++i) {
    hash = (hash ^ data[i]) * 0x100000001b3u;
  }
  return hash;
}

// Records of length bytes, each followed by CR LF, or all without line ends.
bool AreRecords(const std::string& content, size_t length) {
  if (content.find('\n') == std::string::npos &&
      content.find('\r') == std::string::npos) {
    // Empty content passes as zero records. With a length of 10, 30 bytes pass and 25 fail.
    return content.size() % length == 0;
  }
  for (size_t at = 0; at < content.size(); at += length + 2) {
    // The size test must come first: it keeps at + length inside the content for compare. With a
    // length of 10, 24 bytes are two records; 23 leave 11 for the second and fail, so the last
    // record needs its CR LF too.
    if (content.size() - at < length + 2 ||
        content.compare(at + length, 2, "\r\n") != 0) {
      return false;
    }
    const std::string_view record(content.data() + at, length);
    // A stray CR or LF inside a record would otherwise pass, since the line end is looked for only
    // at the expected place.
    if (record.find_first_of("\r\n") != std::string_view::npos) return false;
  }
  return true;
}

bool IsWellFormedXml(const std::string& content) {
  EInetMemoryIStream stream(content);
  EXMLReader reader;
  return reader.Read(&stream) != nullptr;
}

// Asks for all three verdicts, checks that they nest, then exports and inspects the output by the
// writer's record length.
template <typename Serializer, typename Document>
void CheckWriter(const Writer& writer, const Document& document) {
  std::unique_ptr<Serializer> serializer(Serializer::Alloc(
      static_cast<typename Serializer::Format>(writer.format)));
  // A format for which Alloc gives no serializer is skipped, not counted as a failure.
  if (serializer == nullptr) return;
  Messages messages;
  const bool low =
      serializer->CanExport(document, messages, Messages::QualityLow);
  const bool normal =
      serializer->CanExport(document, messages, Messages::QualityNormal);
  const bool strict =
      serializer->CanExport(document, messages, Messages::QualityStrict);
  // Written as an implication: it fails only when strict is true and normal false. Together with
  // the next check, strict also implies low.
  Require(!strict || normal, "normal accepts what strict accepts");
  Require(!normal || low, "low accepts what normal accepts");
  // Low is the laxest level, so after the two checks above a refusal here means that every level
  // refused.
  if (!low) return;
  EInetMemoryOStream stream;
  try {
    serializer->Export(document, stream);
  } catch (const std::exception&) {
    Require(false, "an accepted document is written without exception");
  } catch (...) {
    Require(false, "an accepted document is written without exception");
  }
  const std::string& content = stream.Content();
  // Zero also has to stay out of AreRecords, which divides by the length.
  if (writer.record_length == 0) {
    Require(content.empty() || IsWellFormedXml(content),
            "SEPA output is well-formed");
  } else {
    Require(AreRecords(content, writer.record_length),
            "flat output is records of their exact length");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Both documents come from this one generator, transfers first; changing the order could change
  // what a saved input produces.
  orvsepa::test::RandomDocuments random(Seed(data, size));
  const std::unique_ptr<ECreditTransferData> transfers =
      random.CreditTransfer();
  for (const Writer& writer : kCreditTransferWriters) {
    CheckWriter<ECreditTransferSerializer>(writer, *transfers);
  }
  const std::unique_ptr<EDirectDebitData> debits = random.DirectDebit();
  for (const Writer& writer : kDirectDebitWriters) {
    CheckWriter<EDirectDebitSerializer>(writer, *debits);
  }
  return 0;
}
