// The message of a SEPA file, for hosts and the tool that route files.
#include <algorithm>

#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_istream.h"
#include "orvsepa/platform/xml_reader.h"
#include "orvsepa/serializers/payment_serializer.h"
#include "serializers/sepa/pain001_reader.h"
#include "serializers/sepa/pain008_reader.h"
#include "serializers/sepa/sepa_reader_message.h"

namespace {

bool Holds(std::span<const char* const> namespaces, const Chaine& name_space) {
  return std::any_of(
      namespaces.begin(), namespaces.end(),
      [&name_space](const char* read) { return name_space == read; });
}

}  // namespace

Chaine EPaymentSerializer::IdentifyMessage(const Chaine& fileName,
                                           bool& readable) {
  readable = false;
  try {
    EInetFileIStream stream(fileName, false);
    EXMLReader reader;
    const EXMLElement* root =
        reader.Read(&stream, EInetEncodedBuffer::EncodingNone);
    if (root == nullptr || root->Name() != "Document") return Chaine();
    const Chaine& name_space = root->NamespaceURI();
    readable = Holds(orvsepa::sepa::Pain001Reader::Namespaces(), name_space) ||
               Holds(orvsepa::sepa::Pain008Reader::Namespaces(), name_space);
    return orvsepa::sepa::MessageOfNamespace(name_space).name;
  } catch (const EInetException&) {
    return Chaine();
  }
}
