// The SEPA readers of both kinds on any bytes, from a stream (the parser's
// events) and from the parsed element tree: both ways must give the same
// answer, the same reason and the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "serializers/sepa/pain001_reader.h"
#include "serializers/sepa/pain008_reader.h"
#include "support/sepa_reading_ways.h"

namespace {

using orvsepa::test::ReadStream;
using orvsepa::test::ReadTree;

template <typename Reader, typename Serializer, typename Document>
void ExpectBothWaysAlike(std::string_view bytes) {
  const auto streamed = ReadStream<Reader, Serializer, Document>(bytes);
  const auto tree = ReadTree<Reader, Serializer, Document>(bytes);
  // The tree's malformed files are refused before any reading: only
  // well-formed ones are compared.
  if (tree.malformed) {
    if (streamed.read) std::abort();
    return;
  }
  if (tree.read != streamed.read || tree.reason != streamed.reason ||
      tree.written != streamed.written)
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ExpectBothWaysAlike<orvsepa::sepa::Pain001Reader,
                      ECreditTransferSerializerSEPA, ECreditTransferData>(
      bytes);
  ExpectBothWaysAlike<orvsepa::sepa::Pain008Reader, EDirectDebitSerializerSEPA,
                      EDirectDebitData>(bytes);
  return 0;
}
