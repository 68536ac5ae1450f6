/*
 * Turns the bytes of one XML document into a tree of EXMLElement held by the reader. Feed and
 * Finish push bytes through Parse, and expat calls the static handlers, which recover the builder
 * from the user data and forward to its methods. A start tag takes the namespace declarations
 * gathered just before it and opens an entry on open_; text collects in the top entry; the end tag
 * stores that text, pops the entry and groups the children by name. Once a refusal is set, the
 * element, text and namespace handlers do nothing more, and Error reports it ahead of expat's own
 * code.
 */
#include "platform/xml_tree_builder.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <new>

#include "foundation/windows_1252.h"

namespace orvsepa {
namespace {

// expat can also be built with a wide XML_Char, which the char-based handlers below could not
// take.
static_assert(sizeof(XML_Char) == 1, "expat must hand out UTF-8 text");

// A name returned here overrides the encoding the document declares. expat has no windows-1252
// decoder of its own, so that name makes it call OnUnknownEncoding, just as a document announcing
// it would.
const char* ExpatEncodingName(EInetEncodedBuffer::eType encoding) {
  switch (encoding) {
    case EInetEncodedBuffer::EncodingUTF8:
      return "UTF-8";
    case EInetEncodedBuffer::EncodingUTF16LE:
      return "UTF-16LE";
    case EInetEncodedBuffer::EncodingUTF16BE:
      return "UTF-16BE";
    case EInetEncodedBuffer::EncodingISO88591:
      return "ISO-8859-1";
    case EInetEncodedBuffer::EncodingWindows1252:
      return "windows-1252";
    default:
      return nullptr;  // what the document announces
  }
}

bool IsWindows1252Name(std::string_view name) {
  static constexpr std::string_view kNames[] = {"windows-1252", "cp1252",
                                                "x-cp1252"};
  // The known names are in lower case, so only the given name is lowered: "CP1252" matches,
  // "cp12520" fails on its length. The size test must come first, because std::equal reads as many
  // characters of known as name has.
  return std::any_of(std::begin(kNames), std::end(kNames), [&](auto known) {
    return name.size() == known.size() &&
           std::equal(name.begin(), name.end(), known.begin(),
                      [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) == b;
                      });
  });
}

// Most names and values are ASCII, which is the same text in Windows-1252.
Chaine FromUtf8(std::string_view utf8) {
  for (char c : utf8) {
    // In UTF-8 a byte from 0x80 up belongs to a multi-byte sequence, such as C3 A9 for U+00E9, and
    // needs a real conversion.
    if (static_cast<unsigned char>(c) >= 0x80) return Chaine::FromUtf8(utf8);
  }
  return Chaine(utf8);
}

// The parts of a name expat gives with namespace triplets:
// "uri\nlocal\nprefix", "uri\nlocal" (default namespace) or "local" (no
// namespace).
struct ExpandedName {
  std::string_view uri;
  std::string_view local;
  std::string_view prefix;
};

// The parts are views into name, so they last no longer than expat's string. For "u\nitem\np" the
// first separator is at 1, rest is "item\np" with its separator at 4, and the parts are u, item
// and p. Without a second separator, substr up to npos takes the whole of rest.
ExpandedName Split(std::string_view name) {
  ExpandedName parts;
  const size_t first = name.find(XmlTreeBuilder::kNamespaceSeparator);
  if (first == std::string_view::npos) {
    parts.local = name;
    return parts;
  }
  parts.uri = name.substr(0, first);
  const std::string_view rest = name.substr(first + 1);
  const size_t second = rest.find(XmlTreeBuilder::kNamespaceSeparator);
  parts.local = rest.substr(0, second);
  if (second != std::string_view::npos) parts.prefix = rest.substr(second + 1);
  return parts;
}

// An attribute's name as written: "prefix:local" or "local".
Chaine QualifiedName(std::string_view expanded) {
  // The URI is dropped here, so two prefixes bound to the same URI still give two different
  // attribute names.
  const ExpandedName parts = Split(expanded);
  if (parts.prefix.empty()) return FromUtf8(parts.local);
  std::string name(parts.prefix);
  name += ':';
  name += parts.local;
  return FromUtf8(name);
}

}  // namespace

XmlTreeBuilder::XmlTreeBuilder(EXMLReader& reader,
                               EInetEncodedBuffer::eType encoding)
    : reader_(reader),
      parser_(XML_ParserCreateNS(ExpatEncodingName(encoding),
                                 kNamespaceSeparator)) {
  // expat returns null when it cannot allocate the parser.
  if (!parser_) throw std::bad_alloc();
  XML_Parser parser = parser_.get();
  // The static handlers cast this pointer back to the builder, so the builder must stay at one
  // address while it parses.
  XML_SetUserData(parser, this);
  // Without triplets expat leaves the prefix out, and QualifiedName could not rebuild "p:x".
  XML_SetReturnNSTriplet(parser, XML_TRUE);
  XML_SetElementHandler(parser, OnStartElement, OnEndElement);
  XML_SetCharacterDataHandler(parser, OnCharacterData);
  XML_SetStartNamespaceDeclHandler(parser, OnStartNamespace);
  // A document type declaration is where entities are declared: refusing it
  // keeps out both external entities and entity expansion bombs.
  XML_SetStartDoctypeDeclHandler(parser, OnStartDoctype);
  XML_SetEntityDeclHandler(parser, OnEntityDeclaration);
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  XML_SetUnknownEncodingHandler(parser, OnUnknownEncoding, nullptr);
}

XmlTreeBuilder::~XmlTreeBuilder() = default;

bool XmlTreeBuilder::Feed(std::string_view bytes) {
  return Parse(bytes.data(), bytes.size(), false);
}

// The empty final call lets expat report a document cut short, for instance with an element still
// open, which Feed cannot tell from a pause between pieces.
bool XmlTreeBuilder::Finish() { return Parse(nullptr, 0, true); }

bool XmlTreeBuilder::Parse(const char* data, size_t size, bool last) {
  // expat counts bytes in an int: larger inputs go in pieces.
  constexpr size_t kPiece = INT_MAX / 2;
  // The body runs once even for a size of 0, which Finish relies on. With a 32-bit int,
  // 1,500,000,000 bytes go as 1,073,741,823 and then 426,258,177, and only the piece that uses up
  // size may carry the final flag.
  do {
    const size_t piece = std::min(size, kPiece);
    const bool final_piece = last && piece == size;
    if (XML_Parse(parser_.get(), data, static_cast<int>(piece),
                  final_piece ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
      return false;
    }
    data += piece;
    size -= piece;
  } while (size > 0);
  return refusal_ == Refusal::kNone;
}

// Keeps the first refusal, with the position read while expat still stands at the construct
// refused. A stopped parser can still deliver a few callbacks, such as the end of an empty
// element, which is why the handlers test refusal_ before touching the tree.
void XmlTreeBuilder::Refuse(Refusal refusal) {
  if (refusal_ != Refusal::kNone) return;
  refusal_ = refusal;
  refusal_line_ = XML_GetCurrentLineNumber(parser_.get());
  // expat counts columns from 0 but lines from 1.
  refusal_column_ = XML_GetCurrentColumnNumber(parser_.get()) + 1;
  // XML_FALSE makes the stop final: XML_Parse then reports an error and Parse returns false.
  XML_StopParser(parser_.get(), XML_FALSE);
}

Chaine XmlTreeBuilder::Error() const {
  // A refusal is looked at first, since expat's own code would then say only that parsing was
  // aborted.
  switch (refusal_) {
    case Refusal::kDocumentType:
      // The literals are split after \xE9 because a hexadecimal escape takes in every hex digit
      // that follows: the c of "claration" would become part of it.
      return Chaine::Format(
          "Le fichier XML contient une d\xE9"
          "claration de type de document, qui n'est pas accept\xE9"
          "e (ligne %lu, colonne %lu)",
          refusal_line_, refusal_column_);
    case Refusal::kTooDeep:
      return Chaine::Format(
          "Le fichier XML imbrique plus de %u \xE9l\xE9ments (ligne %lu, "
          "colonne %lu)",
          EXMLReader::kMaxDepth, refusal_line_, refusal_column_);
    case Refusal::kNone:
      break;
  }
  XML_Parser parser = parser_.get();
  const XML_Error code = XML_GetErrorCode(parser);
  const char* reason = XML_ErrorString(code);
  return Chaine::Format(
      "Le fichier XML est mal form\xE9 (ligne %lu, colonne %lu) : %s",
      static_cast<unsigned long>(XML_GetCurrentLineNumber(parser)),
      static_cast<unsigned long>(XML_GetCurrentColumnNumber(parser) + 1),
      reason == nullptr ? "erreur inconnue" : reason);
}

// Gives one Chaine per distinct URI, or null for no namespace. The pointer leads into the reader's
// list, so it holds only while that entry stays in place.
const Chaine* XmlTreeBuilder::Intern(std::string_view namespace_uri) {
  if (namespace_uri.empty()) return nullptr;
  // Most elements share the namespace of the element before them.
  if (last_namespace_ != nullptr && namespace_uri == last_namespace_utf8_) {
    return last_namespace_;
  }
  const Chaine uri = FromUtf8(namespace_uri);
  // Cleared before the search, so that a URI absent from the list ends as null and is added,
  // instead of passing for the previous element's namespace.
  last_namespace_ = nullptr;
  for (const Chaine& known : reader_.namespaces_) {
    if (known == uri) last_namespace_ = &known;
  }
  if (last_namespace_ == nullptr) {
    reader_.namespaces_.push_back(uri);
    last_namespace_ = &reader_.namespaces_.back();
  }
  last_namespace_utf8_.assign(namespace_uri);
  return last_namespace_;
}

void XmlTreeBuilder::StartElement(const char* name, const char** attributes) {
  if (refusal_ != Refusal::kNone) return;
  // open_ holds the ancestors of the new element, so kMaxDepth levels are accepted and the next
  // one is refused.
  if (open_.size() >= EXMLReader::kMaxDepth) {
    Refuse(Refusal::kTooDeep);
    return;
  }
  const ExpandedName parts = Split(name);
  auto element = std::unique_ptr<EXMLElement>(
      new EXMLElement(FromUtf8(parts.local), Intern(parts.uri)));
  auto& element_attributes = element->attributes_;
  // In namespace mode expat leaves the xmlns attributes out of its list. They are put back here,
  // ahead of the others: a tag with xmlns:p="u" and p:x="1" gets xmlns:p, then p:x.
  for (auto& declaration : declarations_) {
    element_attributes.emplace_back(std::move(declaration.first),
                                    EVariant(declaration.second));
  }
  // Without this the next element would receive the same declarations, with names already moved
  // from.
  declarations_.clear();
  // expat's array alternates names and values and ends with a null name.
  for (const char** a = attributes; a[0] != nullptr; a += 2) {
    element_attributes.emplace_back(QualifiedName(a[0]),
                                    EVariant(FromUtf8(a[1])));
  }
  // Taken before ownership moves into the tree. The address stays good when children_ grows, since
  // only the owning pointers move, not the elements.
  EXMLElement* raw = element.get();
  if (open_.empty()) {
    reader_.root_ = std::move(element);
  } else {
    open_.back().element->children_.push_back(std::move(element));
  }
  open_.push_back(Open{raw, std::string()});
}

void XmlTreeBuilder::EndElement() {
  if (refusal_ != Refusal::kNone || open_.empty()) return;
  EXMLElement& element = *open_.back().element;
  // Text on both sides of a child is joined: x, a child, then y gives "xy". It must be read before
  // pop_back destroys it; the element itself belongs to the tree and survives.
  element.value_ = EVariant(FromUtf8(open_.back().text));
  open_.pop_back();

  GroupChildren(element);
}

// Runs at the end tag, when no more children can come. Children of another namespace stay in
// children_ but enter no group. Both paths below must give the same result: children b, a, b yield
// a with the second child, then b with the first and third. Each group's name points into its
// first child.
void XmlTreeBuilder::GroupChildren(EXMLElement& element) {
  // The groups of the children of the element's namespace, sorted by name,
  // each in document order.
  auto& groups = element.named_children_;
  const auto by_name = [](const EXMLElement::NamedChildren& group,
                          const Chaine& name) { return *group.name < name; };
  if (element.children_.size() <= kFewChildren) {
    // Few children: each goes straight into its group.
    for (const auto& child : element.children_) {
      if (child->NamespaceURI() != element.NamespaceURI()) continue;
      // The search needs groups sorted by name, and inserting at the place it finds keeps them so.
      auto group = std::lower_bound(groups.begin(), groups.end(), child->Name(),
                                    by_name);
      if (group == groups.end() || *group->name != child->Name()) {
        group = groups.insert(group, {&child->Name(), {}});
      }
      group->elements.push_back(child.get());
    }
    return;
  }
  // Many children: a stable sort keeps each name's children in document
  // order, in n log n whatever the number of names.
  std::vector<const EXMLElement*> named;
  named.reserve(element.children_.size());
  for (const auto& child : element.children_) {
    if (child->NamespaceURI() == element.NamespaceURI()) {
      named.push_back(child.get());
    }
  }
  std::stable_sort(named.begin(), named.end(),
                   [](const EXMLElement* a, const EXMLElement* b) {
                     return a->Name() < b->Name();
                   });
  for (const EXMLElement* child : named) {
    // After the sort equal names are neighbours, so comparing with the last group is enough.
    if (groups.empty() || *groups.back().name != child->Name()) {
      groups.push_back({&child->Name(), {}});
    }
    groups.back().elements.push_back(child);
  }
}

void XmlTreeBuilder::CharacterData(const char* data, int length) {
  if (refusal_ != Refusal::kNone || open_.empty() || length <= 0) return;
  // expat may deliver one text in several runs, without a terminating null, so each run is
  // appended by its length.
  open_.back().text.append(data, static_cast<size_t>(length));
}

void XmlTreeBuilder::StartNamespace(const char* prefix, const char* uri) {
  if (refusal_ != Refusal::kNone) return;
  // A null prefix means the default namespace, and a null URI means its declaration is being
  // undone, recorded as xmlns with an empty value.
  Chaine name("xmlns");
  if (prefix != nullptr) name += ":" + FromUtf8(prefix);
  declarations_.emplace_back(std::move(name),
                             FromUtf8(uri == nullptr ? "" : uri));
}

void XMLCALL XmlTreeBuilder::OnStartElement(void* self, const XML_Char* name,
                                            const XML_Char** attributes) {
  static_cast<XmlTreeBuilder*>(self)->StartElement(name, attributes);
}

void XMLCALL XmlTreeBuilder::OnEndElement(void* self, const XML_Char*) {
  static_cast<XmlTreeBuilder*>(self)->EndElement();
}

void XMLCALL XmlTreeBuilder::OnCharacterData(void* self, const XML_Char* data,
                                             int length) {
  static_cast<XmlTreeBuilder*>(self)->CharacterData(data, length);
}

void XMLCALL XmlTreeBuilder::OnStartNamespace(void* self,
                                              const XML_Char* prefix,
                                              const XML_Char* uri) {
  static_cast<XmlTreeBuilder*>(self)->StartNamespace(prefix, uri);
}

void XMLCALL XmlTreeBuilder::OnStartDoctype(void* self, const XML_Char*,
                                            const XML_Char*, const XML_Char*,
                                            int) {
  static_cast<XmlTreeBuilder*>(self)->Refuse(Refusal::kDocumentType);
}

void XMLCALL XmlTreeBuilder::OnEntityDeclaration(
    void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
    const XML_Char*, const XML_Char*, const XML_Char*) {
  static_cast<XmlTreeBuilder*>(self)->Refuse(Refusal::kDocumentType);
}

int XMLCALL XmlTreeBuilder::OnUnknownEncoding(void*, const XML_Char* name,
                                              XML_Encoding* info) {
  // expat decodes UTF-8, UTF-16, ISO-8859-1 and US-ASCII itself; windows-1252
  // is one byte a character, given here by its table. The five bytes the
  // code page leaves undefined stand for the code points of the same value.
  if (name == nullptr || !IsWindows1252Name(name)) return XML_STATUS_ERROR;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t code_point =
        Windows1252ToCodePoint(static_cast<unsigned char>(byte));
    // Byte 0x80 maps to 0x20AC, the euro sign, while 0x81 has no character, comes back as 0 and
    // stays 0x81.
    info->map[byte] = code_point == 0 ? byte : static_cast<int>(code_point);
  }
  info->data = nullptr;
  // No entry of the map is negative, so no byte opens a longer sequence and expat needs no
  // conversion function.
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

}  // namespace orvsepa
