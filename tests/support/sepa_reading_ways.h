// The SEPA readers' two ways of reading the same bytes, from a stream (the
// parser's events) and from the parsed element tree, each brought to what can
// be compared: whether the file was read, the reason, and the document read as
// the SEPA writer writes it. Shared by the tests and the fuzzer that hold the
// two ways to the same answer.
#ifndef ORVSEPA_TESTS_SUPPORT_SEPA_READING_WAYS_H_
#define ORVSEPA_TESTS_SUPPORT_SEPA_READING_WAYS_H_

#include <string>
#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/platform/xml_reader.h"
#include "serializers/sepa/sepa_reader_refusal.h"

namespace orvsepa::test {

struct ReadingOutcome {
  bool read = false;
  // Set by ReadTree only: the bytes are not well-formed XML.
  bool malformed = false;
  std::string reason;
  std::string written;  // the document read, as the SEPA writer writes it
};

template <typename Serializer, typename Document>
std::string Written(const Document& document) {
  Serializer serializer;
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return stream.Content();
}

template <typename Reader, typename Serializer, typename Document>
ReadingOutcome ReadStream(std::string_view bytes) {
  Document document;
  Chaine reason;
  EInetMemoryIStream stream(bytes);
  ReadingOutcome outcome;
  outcome.read = Reader().Import(document, stream, reason);
  outcome.reason = reason.str();
  if (outcome.read) outcome.written = Written<Serializer>(document);
  return outcome;
}

// A file the tree cannot parse gets the readers' refusal of a malformed file.
template <typename Reader, typename Serializer, typename Document>
ReadingOutcome ReadTree(std::string_view bytes) {
  EXMLReader xml;
  EInetMemoryIStream stream(bytes);
  const EXMLElement* root = xml.Read(&stream);
  ReadingOutcome outcome;
  if (root == nullptr) {
    outcome.malformed = true;
    outcome.reason =
        orvsepa::sepa::RefusalText(
            orvsepa::sepa::Refusal(orvsepa::sepa::Refusal::kMalformed, "",
                                   xml.LastError()))
            .str();
    return outcome;
  }
  Document document;
  Chaine reason;
  outcome.read = Reader().Import(document, *root, reason);
  outcome.reason = reason.str();
  if (outcome.read) outcome.written = Written<Serializer>(document);
  return outcome;
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SUPPORT_SEPA_READING_WAYS_H_
