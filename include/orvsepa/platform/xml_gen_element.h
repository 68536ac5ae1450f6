// EXMLGenElement: an element of an XML document being written.
#ifndef ORVSEPA_PLATFORM_XML_GEN_ELEMENT_H_
#define ORVSEPA_PLATFORM_XML_GEN_ELEMENT_H_

#include <string_view>
#include <utility>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/variant.h"

namespace orvsepa {
class XmlOutput;
}

// An element of the document an EXMLDoc writes, with attributes, a text value
// and children. Names, attributes and values are Windows-1252 texts; values are
// escaped when written.
//
// The document is written as it is built, so that its size does not bound the
// memory used: starting a child (Add, or operator[] with a name the last child
// does not have) writes out the previous child with everything inside it. Build
// the document in its order. REQUIRES: an element is used only while it is the
// last child of its parent and every ancestor is the last child of its own
// parent, and its attributes are set before its first child is started. The
// document owns its elements; their references stay usable as elements, but an
// element no longer in use may be reused for a later one.
class ORVSEPA_EXPORT EXMLGenElement {
 public:
  EXMLGenElement(const EXMLGenElement&) = delete;
  EXMLGenElement& operator=(const EXMLGenElement&) = delete;
  ~EXMLGenElement();

  const Chaine& Name() const;

  // The last child when it has this name; otherwise a new child after the
  // others. A child left without value or child is written as an empty element.
  EXMLGenElement& operator[](const Chaine& name);
  // Always a new child after the others.
  EXMLGenElement& Add(const Chaine& name);

  // Attributes are written in the order first set; setting a name again
  // replaces its value. With a prefix the attribute is written prefix:name
  // (xmlns:xsi).
  void SetAttrib(const Chaine& name, const EVariant& value);
  void SetAttrib(const Chaine& prefix, const Chaine& name,
                 const EVariant& value);

  // Sets the element's text value.
  EXMLGenElement& operator<<=(const EVariant& value);

 protected:
  EXMLGenElement(orvsepa::XmlOutput* output, unsigned depth,
                 const Chaine& name);

  orvsepa::XmlOutput* Output() const { return output_; }
  // Writes this element, and what is still open inside it, to the output.
  void Finish();

 private:
  friend class orvsepa::XmlOutput;

  // How an element holds its name: a copy of a text, or a view of plain ASCII
  // in static storage (the library's own writers' names), neither copied nor
  // escaped.
  enum class NameKind : unsigned char { kCopied, kStatic };

  // operator[] (new_child false) or Add (true); the library's own writers
  // reach them through XmlOutput with names of the static kind.
  EXMLGenElement& Child(std::string_view name, bool new_child, NameKind kind);
  // As Child with the text value set, when the child gets no attribute, child
  // or other value: written at once, without an element object; a plain value
  // is one with nothing to escape. REQUIRES: a name of the static kind.
  void WriteLeaf(std::string_view name, std::string_view value, bool new_child,
                 bool plain_value);
  // The same with one attribute, of a static name and an escaped value.
  void WriteAttributedLeaf(std::string_view name, std::string_view attribute,
                           std::string_view attribute_value,
                           std::string_view value);

  // Finishes the open child, or writes the start tag before the first one.
  void CloseOpenChild();
  EXMLGenElement& StartChild(std::string_view name, NameKind kind);
  void Reset(std::string_view name, NameKind kind);
  void WriteStartTag(bool empty);

  orvsepa::XmlOutput* output_;
  unsigned depth_;
  // The name as written: name_'s text, or a view of static storage.
  std::string_view written_name_;
  NameKind name_kind_ = NameKind::kCopied;
  // The name as a text, for a static name made when Name() first asks.
  mutable Chaine name_;
  mutable bool name_made_ = true;
  // The first attribute_count_ entries are this element's (qualified name,
  // value); the others keep their storage for reuse.
  std::vector<std::pair<Chaine, Chaine>> attributes_;
  size_t attribute_count_ = 0;
  Chaine value_;
  bool start_written_ = false;
  bool finished_ = false;
  EXMLGenElement* open_child_ = nullptr;
};

#endif  // ORVSEPA_PLATFORM_XML_GEN_ELEMENT_H_
