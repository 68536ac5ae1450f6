// The tree side of EXMLReader: the handler of the parser's events, which
// builds the tree of EXMLElement.
#ifndef ORVSEPA_SRC_PLATFORM_XML_TREE_BUILDER_H_
#define ORVSEPA_SRC_PLATFORM_XML_TREE_BUILDER_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/xml_element.h"
#include "orvsepa/platform/xml_reader.h"
#include "platform/xml_event_parser.h"

namespace orvsepa {

// Builds the tree of one document into a reader from the events of an
// XmlEventParser. Feed() the bytes in pieces, then Finish(); on a fault both
// return false and Error() says why.
class XmlTreeBuilder : private XmlEventHandler {
 public:
  // Up to this many children are grouped by name one at a time.
  static constexpr size_t kFewChildren = 32;

  XmlTreeBuilder(EXMLReader& reader, EInetEncodedBuffer::eType encoding);
  XmlTreeBuilder(const XmlTreeBuilder&) = delete;
  XmlTreeBuilder& operator=(const XmlTreeBuilder&) = delete;
  ~XmlTreeBuilder() override;

  [[nodiscard]] bool Feed(std::string_view bytes) {
    return parser_.Feed(bytes);
  }
  [[nodiscard]] bool Finish() { return parser_.Finish(); }

  // The French text of the fault, with its line and column.
  Chaine Error() const { return parser_.Error(); }

 private:
  // An element being read, with the text gathered so far.
  struct Open {
    EXMLElement* element;
    std::string text;  // UTF-8
  };

  void StartElement(const XmlName& name, const char** attributes) override;
  void EndElement() override;
  void Text(std::string_view piece) override;
  void StartNamespace(std::string_view prefix, std::string_view uri) override;

  void GroupChildren(EXMLElement& element);
  const Chaine* Intern(std::string_view namespace_uri);

  EXMLReader& reader_;
  XmlEventParser parser_;
  std::vector<Open> open_;
  // Namespace declarations seen before the start tag that holds them.
  std::vector<std::pair<Chaine, Chaine>> declarations_;
  // The namespace of the last element started, and its bytes as read.
  const Chaine* last_namespace_ = nullptr;
  std::string last_namespace_utf8_;
};

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_XML_TREE_BUILDER_H_
