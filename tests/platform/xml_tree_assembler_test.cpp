#include "platform/xml_tree_assembler.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "orvsepa/platform/xml_reader.h"
#include "platform/xml_event_parser.h"

namespace {

using orvsepa::XmlTreeAssembler;

// Builds the tree of a document with an assembler, giving it back first the
// trees built before it, when there are any.
class Builder : private orvsepa::XmlEventHandler {
 public:
  explicit Builder(XmlTreeAssembler& assembler) : assembler_(assembler) {}

  std::unique_ptr<EXMLElement> Build(std::string_view document) {
    orvsepa::XmlEventParser parser(*this, EInetEncodedBuffer::EncodingNone,
                                   EXMLReader::kMaxDepth);
    EXPECT_TRUE(parser.Feed(document) && parser.Finish())
        << parser.Error().str();
    EXPECT_FALSE(assembler_.IsOpen());
    return assembler_.TakeRoot();
  }

 private:
  void StartElement(const orvsepa::XmlName& name,
                    const char** attributes) override {
    assembler_.StartElement(name, attributes);
  }
  void EndElement() override { assembler_.EndElement(); }
  void Text(std::string_view piece) override { assembler_.Text(piece); }
  void StartNamespace(std::string_view prefix, std::string_view uri) override {
    assembler_.StartNamespace(prefix, uri);
  }

  XmlTreeAssembler& assembler_;
};

// Everything a reader can ask of an element and its descendants, in a text.
std::string Dump(const EXMLElement& element) {
  std::string dump = "<" + element.Name().str() +
                     " ns=" + element.NamespaceURI().str() +
                     " attributes=" + std::to_string(element.AttribCount());
  for (const char* name : {"xmlns", "xmlns:p", "Ccy"}) {
    if (element.HasAttrib(name)) {
      dump +=
          std::string(" ") + name + "=" + element.Attrib(name).AsChaine().str();
    }
  }
  dump += " text=[" + element.Value().AsChaine().str() + "]";
  for (unsigned int i = 0; i < element.ChildCount(); ++i) {
    const EXMLElement& child = element.Child(i);
    dump += " " + child.Name().str() + "#" +
            std::to_string(element.Size(child.Name()));
    dump += Dump(child);
  }
  return dump + ">";
}

// More children than are grouped one at a time, of a few names.
std::string ManyChildren() {
  std::string document = "<A xmlns=\"urn:a\">";
  for (int i = 0; i < 40; ++i) {
    const char* name = i % 3 == 0 ? "B" : i % 3 == 1 ? "C" : "D";
    document +=
        "<" + std::string(name) + ">" + std::to_string(i) + "</" + name + ">";
  }
  return document + "</A>";
}

// Children of many namespaces, a few of them their parent's.
std::string ManyNamespaces() {
  std::string document = "<A xmlns=\"urn:a\">";
  for (int i = 0; i < 40; ++i) {
    document += i % 10 == 0 ? "<B>" + std::to_string(i) + "</B>"
                            : "<x:B xmlns:x=\"urn:n" + std::to_string(i) +
                                  "\">" + std::to_string(i) + "</x:B>";
  }
  return document + "</A>";
}

const std::string kDocuments[] = {
    "<A xmlns=\"urn:a\"><B>un</B><B>deux</B><C Ccy=\"EUR\">3</C>"
    "<D><E>texte \xC3\xA9t\xC3\xA9</E></D></A>",
    // Another shape: fewer children, other names, the same texts elsewhere.
    "<A xmlns=\"urn:a\"><C>un</C><B Ccy=\"CHF\">deux</B></A>",
    // Deeper, with another namespace, a prefix and mixed text.
    "<p:A xmlns:p=\"urn:a\" xmlns=\"urn:b\"><p:B>un<X/>deux</p:B><B>autre</B>"
    "<p:D><p:E><p:F>six</p:F></p:E></p:D></p:A>",
    // Non-ASCII names and texts where ASCII ones were.
    "<A xmlns=\"urn:a\"><B>\xC3\xA9</B><\xC3\xA9l\xC3\xA9ment>un"
    "</\xC3\xA9l\xC3\xA9ment></A>",
    // A name and a text whose Windows-1252 bytes are those of the UTF-8 of
    // the next document's, which must still be converted.
    "<A "
    "xmlns=\"urn:a\"><\xC3\x83\xC5\xA0>\xC3\x83\xC5\xA0</\xC3\x83\xC5\xA0></A>",
    "<A xmlns=\"urn:a\"><\xC3\x8A>\xC3\x8A</\xC3\x8A></A>",
    ManyChildren(),
    ManyNamespaces(),
    // Few again, then none.
    "<A xmlns=\"urn:a\"><B>1</B><B>2</B><C>3</C></A>",
    "<A xmlns=\"urn:a\"/>",
};

TEST(XmlTreeAssembler, TreesBuiltFromElementsTakenBackAreAsNewOnes) {
  std::deque<Chaine> recycled_namespaces;
  XmlTreeAssembler recycled(recycled_namespaces);
  Builder recycling(recycled);
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::string& document : kDocuments) {
      SCOPED_TRACE(document);
      std::deque<Chaine> namespaces;
      XmlTreeAssembler fresh(namespaces);
      const std::unique_ptr<EXMLElement> expected =
          Builder(fresh).Build(document);
      std::unique_ptr<EXMLElement> tree = recycling.Build(document);
      ASSERT_TRUE(expected && tree);
      EXPECT_EQ(Dump(*tree), Dump(*expected));
      recycled.Recycle(std::move(tree));
    }
    // Emptying the pool between trees leaves the spares usable.
    recycled.ClearNamespaces();
  }
}

}  // namespace
