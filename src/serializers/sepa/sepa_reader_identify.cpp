// The message of a SEPA file, for hosts and the tool that route files.
#include <algorithm>
#include <optional>
#include <string_view>

#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_istream.h"
#include "orvsepa/platform/xml_reader.h"
#include "orvsepa/serializers/payment_serializer.h"
#include "platform/xml_event_parser.h"
#include "serializers/sepa/pain001_reader.h"
#include "serializers/sepa/pain008_reader.h"
#include "serializers/sepa/sepa_reader_message.h"

namespace {

bool Holds(std::span<const char* const> namespaces, const Chaine& name_space) {
  return std::any_of(
      namespaces.begin(), namespaces.end(),
      [&name_space](const char* read) { return name_space == read; });
}

// Keeps the name and namespace of the root; the rest of the document is
// only parsed, so that a file that is not well-formed names no message, in
// the memory of the parser alone.
class RootOfDocument : public orvsepa::XmlEventHandler {
 public:
  void StartElement(const orvsepa::XmlName& name, const char**) override {
    if (root_name_) return;
    root_name_ = orvsepa::XmlText(name.local);
    root_namespace_ = orvsepa::XmlText(name.uri);
  }
  void EndElement() override {}
  void Text(std::string_view) override {}

  bool IsDocument() const { return root_name_ && *root_name_ == "Document"; }
  const Chaine& Namespace() const { return root_namespace_; }

 private:
  std::optional<Chaine> root_name_;
  Chaine root_namespace_;
};

}  // namespace

Chaine EPaymentSerializer::IdentifyMessage(const Chaine& fileName,
                                           bool& readable) {
  readable = false;
  try {
    EInetFileIStream stream(fileName, false);
    RootOfDocument root;
    orvsepa::XmlEventParser parser(root, EInetEncodedBuffer::EncodingNone,
                                   EXMLReader::kMaxDepth);
    if (!parser.ReadStream(stream) || !root.IsDocument()) return Chaine();
    const Chaine& name_space = root.Namespace();
    readable = Holds(orvsepa::sepa::Pain001Reader::Namespaces(), name_space) ||
               Holds(orvsepa::sepa::Pain008Reader::Namespaces(), name_space);
    return orvsepa::sepa::MessageOfNamespace(name_space).name;
  } catch (const EInetException&) {
    return Chaine();
  }
}
