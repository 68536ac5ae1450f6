// EXMLElement: an element of an XML document read by EXMLReader, with its
// children.
#ifndef ORVSEPA_PLATFORM_XML_ELEMENT_H_
#define ORVSEPA_PLATFORM_XML_ELEMENT_H_

#include <memory>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/xml_data.h"

// An element: its local name, its namespace, its text and attributes
// (EXMLData) and its child elements in document order.
//
// Children are looked up by local name among those in the element's own
// namespace, whatever prefix binds it: under <p:Document xmlns:p="urn:x">,
// ["CstmrCdtTrfInitn"] finds <p:CstmrCdtTrfInitn>, not a child of another
// namespace with that name. A lookup that finds nothing gives an empty
// element (no name, text, attribute or child), so that lookups chain safely:
// doc["GrpHdr"]["MsgId"].Value(). Owned by the EXMLReader that read it;
// references stay valid until that reader reads again or is destroyed.
class ORVSEPA_EXPORT EXMLElement : public EXMLData {
 public:
  EXMLElement(const EXMLElement&) = delete;
  EXMLElement& operator=(const EXMLElement&) = delete;
  ~EXMLElement();

  // The local name, without prefix ("Document" for <p:Document>).
  const Chaine& Name() const { return name_; }
  // The namespace URI; empty for an element in no namespace.
  const Chaine& NamespaceURI() const { return *namespace_uri_; }

  // Whether the element has more than index children named name.
  bool Exist(const Chaine& name, unsigned int index = 0) const;
  // The first child named name, or the empty element.
  const EXMLElement& operator[](const Chaine& name) const;
  // The number of children named name.
  unsigned int Size(const Chaine& name) const;
  // The child named name at index among them, or the empty element when
  // index >= Size(name).
  const EXMLElement& Get(const Chaine& name, unsigned int index) const;

  // Every child element, whatever its namespace. REQUIRES: i < ChildCount().
  unsigned int ChildCount() const {
    return static_cast<unsigned int>(children_.size());
  }
  const EXMLElement& Child(unsigned int i) const { return *children_[i]; }

  // The element that lookups give when they find nothing.
  static const EXMLElement& EmptyElement();

 private:
  friend class orvsepa::XmlTreeAssembler;

  // The children of one name in the element's namespace, in document order,
  // so that Get() answers at once even among a million siblings. The groups
  // are sorted by name.
  struct NamedChildren {
    const Chaine* name;
    std::vector<const EXMLElement*> elements;
  };

  EXMLElement(const Chaine& name, const Chaine* namespace_uri);

  const NamedChildren* Find(const Chaine& name) const;

  Chaine name_;
  const Chaine* namespace_uri_;  // held by the reader's pool of namespaces
  std::vector<std::unique_ptr<EXMLElement>> children_;
  std::vector<NamedChildren> named_children_;
};

#endif  // ORVSEPA_PLATFORM_XML_ELEMENT_H_
