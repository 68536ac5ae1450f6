// The SEPA readers of both kinds on any bytes, from a stream (the parser's
// events) and from the parsed element tree: both ways must give the same
// answer, the same reason and the same document.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/platform/xml_reader.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "serializers/sepa/pain001_reader.h"
#include "serializers/sepa/pain008_reader.h"

namespace {

struct Outcome {
  bool read = false;
  std::string reason;
  std::string written;
};

template <typename Serializer, typename Document>
std::string Written(const Document& document) {
  Serializer serializer;
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return stream.Content();
}

template <typename Reader, typename Serializer, typename Document>
void ExpectBothWaysAlike(std::string_view bytes) {
  Outcome streamed;
  {
    Document document;
    Chaine reason;
    EInetMemoryIStream stream(bytes);
    streamed.read = Reader().Import(document, stream, reason);
    streamed.reason = reason.str();
    if (streamed.read) streamed.written = Written<Serializer>(document);
  }
  // The tree's malformed files are refused before any reading: only
  // well-formed ones are compared.
  EXMLReader xml;
  EInetMemoryIStream stream(bytes);
  const EXMLElement* root = xml.Read(&stream);
  if (root == nullptr) {
    if (streamed.read) std::abort();
    return;
  }
  Document document;
  Chaine reason;
  const bool read = Reader().Import(document, *root, reason);
  if (read != streamed.read || reason.str() != streamed.reason) std::abort();
  if (read && Written<Serializer>(document) != streamed.written) std::abort();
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
