// The expat side of EXMLReader: the parser's handlers, which build the tree
// of EXMLElement, and the refusals that keep hostile documents out.
#ifndef ORVSEPA_SRC_PLATFORM_XML_TREE_BUILDER_H_
#define ORVSEPA_SRC_PLATFORM_XML_TREE_BUILDER_H_

#include <expat.h>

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

namespace orvsepa {

// Builds the tree of one document into a reader. Feed() the bytes in pieces,
// then Finish(); on a fault both return false and Error() says why.
class XmlTreeBuilder {
 public:
  // The separator expat puts between a namespace URI, a local name and a
  // prefix: a line feed can be in none of them.
  static constexpr char kNamespaceSeparator = '\n';
  // Up to this many children are grouped by name one at a time.
  static constexpr size_t kFewChildren = 32;

  XmlTreeBuilder(EXMLReader& reader, EInetEncodedBuffer::eType encoding);
  XmlTreeBuilder(const XmlTreeBuilder&) = delete;
  XmlTreeBuilder& operator=(const XmlTreeBuilder&) = delete;
  ~XmlTreeBuilder();

  [[nodiscard]] bool Feed(std::string_view bytes);
  [[nodiscard]] bool Finish();

  // The French text of the fault, with its line and column.
  Chaine Error() const;

 private:
  // Faults of our own, beyond expat's well-formedness errors.
  enum class Refusal { kNone, kDocumentType, kTooDeep };

  // An element being read, with the text gathered so far.
  struct Open {
    EXMLElement* element;
    std::string text;  // UTF-8
  };

  [[nodiscard]] bool Parse(const char* data, size_t size, bool last);
  void Refuse(Refusal refusal);

  void StartElement(const char* name, const char** attributes);
  void EndElement();
  void GroupChildren(EXMLElement& element);
  void CharacterData(const char* data, int length);
  void StartNamespace(const char* prefix, const char* uri);

  const Chaine* Intern(std::string_view namespace_uri);

  static void XMLCALL OnStartElement(void* self, const XML_Char* name,
                                     const XML_Char** attributes);
  static void XMLCALL OnEndElement(void* self, const XML_Char* name);
  static void XMLCALL OnCharacterData(void* self, const XML_Char* data,
                                      int length);
  static void XMLCALL OnStartNamespace(void* self, const XML_Char* prefix,
                                       const XML_Char* uri);
  static void XMLCALL OnStartDoctype(void* self, const XML_Char* name,
                                     const XML_Char* system_id,
                                     const XML_Char* public_id,
                                     int has_internal_subset);
  static void XMLCALL
  OnEntityDeclaration(void* self, const XML_Char* name, int is_parameter_entity,
                      const XML_Char* value, int value_length,
                      const XML_Char* base, const XML_Char* system_id,
                      const XML_Char* public_id, const XML_Char* notation);
  static int XMLCALL OnUnknownEncoding(void* self, const XML_Char* name,
                                       XML_Encoding* info);

  struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
  };

  EXMLReader& reader_;
  std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree> parser_;
  std::vector<Open> open_;
  // Namespace declarations seen before the start tag that holds them.
  std::vector<std::pair<Chaine, Chaine>> declarations_;
  // The namespace of the last element started, and its bytes as read.
  const Chaine* last_namespace_ = nullptr;
  std::string last_namespace_utf8_;
  Refusal refusal_ = Refusal::kNone;
  unsigned long refusal_line_ = 0;
  unsigned long refusal_column_ = 0;
};

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_XML_TREE_BUILDER_H_
