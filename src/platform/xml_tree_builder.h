// The tree side of EXMLReader: the handler of the parser's events, which
// builds the tree of EXMLElement.
#ifndef ORVSEPA_SRC_PLATFORM_XML_TREE_BUILDER_H_
#define ORVSEPA_SRC_PLATFORM_XML_TREE_BUILDER_H_

#include <string_view>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/xml_element.h"
#include "orvsepa/platform/xml_reader.h"
#include "platform/xml_event_parser.h"
#include "platform/xml_tree_assembler.h"

namespace orvsepa {

// Builds the tree of one document into a reader from the events of an
// XmlEventParser. Feed() the bytes in pieces, then Finish(); on a fault both
// return false and Error() says why.
class XmlTreeBuilder : private XmlEventHandler {
 public:
  XmlTreeBuilder(EXMLReader& reader, EInetEncodedBuffer::eType encoding);
  XmlTreeBuilder(const XmlTreeBuilder&) = delete;
  XmlTreeBuilder& operator=(const XmlTreeBuilder&) = delete;
  ~XmlTreeBuilder() override;

  [[nodiscard]] bool Feed(std::string_view bytes) {
    return parser_.Feed(bytes);
  }
  // Gives the reader its root once the document is whole.
  [[nodiscard]] bool Finish();

  // The French text of the fault, with its line and column.
  Chaine Error() const { return parser_.Error(); }

 private:
  void StartElement(const XmlName& name, const char** attributes) override {
    assembler_.StartElement(name, attributes);
  }
  void EndElement() override { assembler_.EndElement(); }
  void Text(std::string_view piece) override { assembler_.Text(piece); }
  void StartNamespace(std::string_view prefix, std::string_view uri) override {
    assembler_.StartNamespace(prefix, uri);
  }

  EXMLReader& reader_;
  XmlTreeAssembler assembler_;
  XmlEventParser parser_;
};

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_XML_TREE_BUILDER_H_
