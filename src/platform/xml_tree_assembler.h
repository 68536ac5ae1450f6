// The building of EXMLElement trees from the events of an XmlEventParser,
// for the whole document of EXMLReader or for one part of a document at a
// time.
#ifndef ORVSEPA_SRC_PLATFORM_XML_TREE_ASSEMBLER_H_
#define ORVSEPA_SRC_PLATFORM_XML_TREE_ASSEMBLER_H_

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/xml_element.h"
#include "platform/xml_event_parser.h"

namespace orvsepa {

// Builds one tree from the events of its elements, the first element started
// being its root: the events are those of XmlEventHandler, passed on by the
// handler that owns the assembler. The elements point to the namespaces of
// the pool given, which must outlive them.
class XmlTreeAssembler {
 public:
  // Up to this many children are grouped by name one at a time.
  static constexpr size_t kFewChildren = 32;

  explicit XmlTreeAssembler(std::deque<Chaine>& namespaces);
  XmlTreeAssembler(const XmlTreeAssembler&) = delete;
  XmlTreeAssembler& operator=(const XmlTreeAssembler&) = delete;
  ~XmlTreeAssembler();

  void StartElement(const XmlName& name, const char** attributes);
  void EndElement();
  void Text(std::string_view piece);
  void StartNamespace(std::string_view prefix, std::string_view uri);

  // Whether an element is started and not yet ended.
  bool IsOpen() const { return open_count_ != 0; }
  // The tree built since the last TakeRoot(), whole once IsOpen() is false;
  // null when no element was started. The assembler is then ready for
  // another tree.
  std::unique_ptr<EXMLElement> TakeRoot();
  // Takes back a tree it built, whose elements, with their memory, serve the
  // trees built next instead of new ones: a reader that builds one small tree
  // after another allocates for the largest only. The spares are never more
  // than the elements of the largest tree given back.
  void Recycle(std::unique_ptr<EXMLElement> tree);
  // Empties the pool of namespaces. REQUIRES: no element built from it is
  // in use but the spares, which are named anew when taken.
  void ClearNamespaces();

 private:
  // An element being read, with the text gathered so far.
  struct Open {
    EXMLElement* element = nullptr;
    std::string text;  // UTF-8
  };

  // A spare element or a new one, named.
  std::unique_ptr<EXMLElement> NewElement(std::string_view local,
                                          const Chaine* namespace_uri);

  void GroupChildren(EXMLElement& element);
  // A group of children named name, with the memory of a spare one.
  EXMLElement::NamedChildren NewGroup(const Chaine& name);
  const Chaine* Intern(std::string_view namespace_uri);

  std::deque<Chaine>& namespaces_;
  std::unique_ptr<EXMLElement> root_;
  // The elements open are the first open_count_.
  std::vector<Open> open_;
  size_t open_count_ = 0;
  std::vector<std::unique_ptr<EXMLElement>> spare_;
  std::vector<std::unique_ptr<EXMLElement>> pending_;  // of Recycle()
  // The emptied lists of the groups of the elements taken back.
  std::vector<std::vector<const EXMLElement*>> spare_groups_;
  // Namespace declarations seen before the start tag that holds them.
  std::vector<std::pair<Chaine, Chaine>> declarations_;
  // The namespaces of the pool by their text.
  std::unordered_map<std::string, const Chaine*> known_namespaces_;
  // The namespace of the last element started, and its bytes as read.
  const Chaine* last_namespace_ = nullptr;
  std::string last_namespace_utf8_;
};

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_XML_TREE_ASSEMBLER_H_
