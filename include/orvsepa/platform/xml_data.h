// EXMLData: the text value and the attributes of an element read from an XML
// document.
#ifndef ORVSEPA_PLATFORM_XML_DATA_H_
#define ORVSEPA_PLATFORM_XML_DATA_H_

#include <utility>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/variant.h"

namespace orvsepa {
class XmlTreeAssembler;
class XmlTreeBuilder;
}  // namespace orvsepa

// What an element holds besides its children: its text (the character data
// directly inside it, CDATA sections included, references resolved) and its
// attributes, both as Windows-1252 texts (characters outside the code page
// as Chaine::FromUtf8 converts them). Attributes are known by their name as
// written ("Ccy", "xsi:schemaLocation"); the namespace declarations of the
// element are among them ("xmlns", "xmlns:p"). Owned by the EXMLReader that
// read it.
class ORVSEPA_EXPORT EXMLData {
 public:
  EXMLData(const EXMLData&) = delete;
  EXMLData& operator=(const EXMLData&) = delete;

  // The text, unchanged (white space included); empty when there is none.
  const EVariant& Value() const { return value_; }

  bool HasAttrib(const Chaine& name) const;
  // The attribute's value; the empty text when the element has none of that
  // name.
  EVariant Attrib(const Chaine& name) const;
  unsigned int AttribCount() const {
    return static_cast<unsigned int>(attributes_.size());
  }

 protected:
  EXMLData() = default;
  ~EXMLData() = default;

 private:
  friend class orvsepa::XmlTreeAssembler;

  EVariant value_;
  std::vector<std::pair<Chaine, EVariant>> attributes_;  // in document order
};

#endif  // ORVSEPA_PLATFORM_XML_DATA_H_
