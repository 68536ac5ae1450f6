/*
 * Feeds XML bytes to an EXMLReader and examines the tree it returns or the error it keeps. Most
 * tests go through Parse; the reader holds the tree, so a root is good only until the next Parse.
 * A refused document gives a null result, a null Root and a French message in LastError, while an
 * exception from the stream itself passes to the caller. Values come out in Windows-1252 whatever
 * the encoding of the input.
 */
#include "orvsepa/platform/xml_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_memory_istream.h"

namespace {

constexpr char kPain001[] = "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03";

class XmlReaderTest : public ::testing::Test {
 protected:
  // The root of bytes read in chunks of chunk bytes, or null.
  const EXMLElement* Parse(
      const std::string& bytes,
      EInetEncodedBuffer::eType encoding = EInetEncodedBuffer::EncodingNone,
      size_t chunk = EInetIStream::kReceiveSize) {
    // The stream ends with this call while the tree lives on in reader_, so elements must not
    // point into the stream.
    EInetMemoryIStream stream(bytes, chunk);
    return reader_.Read(&stream, encoding);
  }

  EXMLReader reader_;
};

TEST_F(XmlReaderTest, BuildsTheTreeWithNamesValuesAndAttributes) {
  const EXMLElement* root = Parse(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<Document xmlns=\"urn:x\" xmlns:xsi=\"urn:xsi\" xsi:type=\"t\">\n"
      "  <Amt><InstdAmt Ccy=\"EUR\">12.50</InstdAmt></Amt>\n"
      "  <Ustrd>un</Ustrd><!-- ignored --><Ustrd>deux</Ustrd>\n"
      "  <Empty/>\n"
      "</Document>\n");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(reader_.Root(), root);
  EXPECT_TRUE(reader_.LastError().IsEmpty());
  EXPECT_EQ(root->Name(), "Document");
  EXPECT_EQ(root->NamespaceURI(), "urn:x");
  // Namespace declarations count as attributes, and attributes are looked up by the name as
  // written, prefix included.
  EXPECT_EQ(root->AttribCount(), 3u);
  EXPECT_EQ(root->Attrib("xmlns").AsChaine(), "urn:x");
  EXPECT_EQ(root->Attrib("xmlns:xsi").AsChaine(), "urn:xsi");
  EXPECT_EQ(root->Attrib("xsi:type").AsChaine(), "t");
  EXPECT_TRUE(root->HasAttrib("xsi:type"));
  EXPECT_FALSE(root->HasAttrib("type"));
  EXPECT_EQ(root->Attrib("absent").AsChaine(), "");

  const EXMLElement& amount = (*root)["Amt"]["InstdAmt"];
  EXPECT_EQ(amount.Name(), "InstdAmt");
  EXPECT_EQ(amount.NamespaceURI(), "urn:x");
  EXPECT_EQ(amount.Value().AsChaine(), "12.50");
  EXPECT_EQ(amount.Attrib("Ccy").AsChaine(), "EUR");

  // These are Amt, two Ustrd and Empty; the comment and the white space between elements are not
  // children.
  EXPECT_EQ(root->ChildCount(), 4u);
  EXPECT_EQ(root->Size("Ustrd"), 2u);
  EXPECT_TRUE(root->Exist("Ustrd"));
  EXPECT_TRUE(root->Exist("Ustrd", 1));
  EXPECT_FALSE(root->Exist("Ustrd", 2));
  EXPECT_EQ(root->Get("Ustrd", 0).Value().AsChaine(), "un");
  EXPECT_EQ(root->Get("Ustrd", 1).Value().AsChaine(), "deux");
  EXPECT_TRUE(root->Exist("Empty"));
  EXPECT_EQ((*root)["Empty"].Value().AsChaine(), "");
  EXPECT_EQ((*root)["Empty"].ChildCount(), 0u);
}

TEST_F(XmlReaderTest, MissingChildrenGiveTheEmptyElement) {
  const EXMLElement* root = Parse("<a><b>x</b></a>");
  ASSERT_NE(root, nullptr);
  // A missing name gives one shared empty element that can itself be indexed, so a deep path needs
  // no null checks.
  const EXMLElement& missing = (*root)["c"]["d"]["e"];
  EXPECT_EQ(&missing, &EXMLElement::EmptyElement());
  EXPECT_EQ(missing.Name(), "");
  EXPECT_EQ(missing.Value().AsChaine(), "");
  EXPECT_EQ(missing.Size("b"), 0u);
  EXPECT_EQ(&root->Get("b", 1), &EXMLElement::EmptyElement());
  EXPECT_EQ(root->Size("c"), 0u);
  EXPECT_FALSE(root->Exist("c"));
  EXPECT_EQ(root->NamespaceURI(), "");
}

// Lookup by name sees only children in the namespace of the element asked, so the three GrpHdr
// count as one by name but three by position. The prefix is left out of Name, and the child
// without one has no namespace, as no default is declared.
TEST_F(XmlReaderTest, ChildrenAreMatchedInTheElementsOwnNamespace) {
  const EXMLElement* root = Parse(
      "<p:Document xmlns:p=\"urn:pain\" xmlns:o=\"urn:other\">"
      "<o:GrpHdr>other</o:GrpHdr><p:GrpHdr>mine</p:GrpHdr>"
      "<GrpHdr>none</GrpHdr></p:Document>");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "Document");
  EXPECT_EQ(root->NamespaceURI(), "urn:pain");
  EXPECT_EQ(root->Size("GrpHdr"), 1u);
  EXPECT_EQ((*root)["GrpHdr"].Value().AsChaine(), "mine");
  EXPECT_EQ(root->ChildCount(), 3u);
  EXPECT_EQ(root->Child(0).NamespaceURI(), "urn:other");
  EXPECT_EQ(root->Child(2).NamespaceURI(), "");
}

// References are resolved in text but not in CDATA, where the ampersand reference keeps its five
// characters. Text on both sides of a child is joined in order.
TEST_F(XmlReaderTest, TextKeepsWhiteSpaceAndResolvesReferences) {
  const EXMLElement* root = Parse(
      "<a><t> x &amp; y </t><r>&#39;&lt;&#xE9;</r>"
      "<c><![CDATA[<b>&amp;</b>]]></c><m>un<i/>deux</m></a>");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ((*root)["t"].Value().AsChaine(), " x & y ");
  EXPECT_EQ((*root)["r"].Value().AsChaine(), "'<\xE9");
  EXPECT_EQ((*root)["c"].Value().AsChaine(), "<b>&amp;</b>");
  EXPECT_EQ((*root)["m"].Value().AsChaine(), "undeux");
}

TEST_F(XmlReaderTest, DecodesEveryAcceptedEncodingToWindows1252) {
  const std::string utf16le_bom =
      "\xFF\xFE" + EInetEncodedBuffer::Encode(
                       "<a>\xE9\x80</a>", EInetEncodedBuffer::EncodingUTF16LE);
  // There is no byte-order mark here, so the byte order must be found from the first bytes before
  // the declaration can be read.
  const std::string utf16be = EInetEncodedBuffer::Encode(
      "<?xml version='1.0' encoding='UTF-16'?><a>\xE9\x80</a>",
      EInetEncodedBuffer::EncodingUTF16BE);
  // A character may change bytes on the way in: e acute is C3 A9 in UTF-8 and E9 in Windows-1252.
  // The last character of the final row has no Windows-1252 byte and becomes a question mark,
  // while the euro sign before it is kept as 80.
  const struct {
    const char* name;
    std::string bytes;
    const char* expected;
  } cases[] = {
      {"UTF-8 without declaration", "<a>\xC3\xA9\xE2\x82\xAC</a>", "\xE9\x80"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF<a>\xC3\xA9</a>", "\xE9"},
      {"UTF-8 lower case",
       "<?xml version='1.0' encoding='utf-8'?><a>\xC3\xA9</a>", "\xE9"},
      {"UTF-16LE byte-order mark", utf16le_bom, "\xE9\x80"},
      {"UTF-16BE declaration", utf16be, "\xE9\x80"},
      {"ISO-8859-1",
       "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE9\xFF</a>",
       "\xE9\xFF"},
      {"windows-1252",
       "<?xml version='1.0' encoding='windows-1252'?><a>\x80\x9C\xE9</a>",
       "\x80\x9C\xE9"},
      {"cp1252", "<?xml version='1.0' encoding='CP1252'?><a>\x8C</a>", "\x8C"},
      {"outside the code page", "<a>\xE2\x82\xAC\xE2\x98\x83</a>", "\x80?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const EXMLElement* root = Parse(c.bytes);
    ASSERT_NE(root, nullptr) << reader_.LastError().ToUtf8();
    EXPECT_EQ(root->Name(), "a");
    EXPECT_EQ(root->Value().AsChaine(), c.expected);
  }
}

// Byte 80 can't begin a UTF-8 character, so the text is readable only because the argument
// outweighs the declaration.
TEST_F(XmlReaderTest, AGivenEncodingOverridesTheDeclaration) {
  const std::string bytes =
      "<?xml version='1.0' encoding='UTF-8'?><a>\x80\xE9</a>";
  const EXMLElement* root =
      Parse(bytes, EInetEncodedBuffer::EncodingWindows1252);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Value().AsChaine(), "\x80\xE9");
  // Read as UTF-8 the same bytes are not text.
  EXPECT_EQ(Parse(bytes, EInetEncodedBuffer::EncodingUTF8), nullptr);
}

// Chunks of one byte split the pair C3 A9 as well as tags and names, so a partial character must
// be carried over to the next chunk.
TEST_F(XmlReaderTest, ReadsTheSameTreeWhateverTheChunks) {
  const std::string bytes =
      "<?xml version=\"1.0\"?><Document xmlns=\"urn:x\"><A k=\"v\">"
      "\xC3\xA9t\xC3\xA9</A><B/><A>2</A></Document>";
  for (size_t chunk : {size_t{1}, size_t{2}, size_t{7}, bytes.size()}) {
    SCOPED_TRACE(chunk);
    const EXMLElement* root =
        Parse(bytes, EInetEncodedBuffer::EncodingNone, chunk);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Size("A"), 2u);
    EXPECT_EQ(root->Get("A", 0).Value().AsChaine(), "\xE9t\xE9");
    EXPECT_EQ(root->Get("A", 0).Attrib("k").AsChaine(), "v");
    EXPECT_EQ(root->Get("A", 1).Value().AsChaine(), "2");
  }
}

// Lines and columns count from 1. The mismatched tag is placed at the name after the slash, column
// 8, and input cut short just past its end, column 7 for six characters. A document type
// declaration is refused at its opening bracket, column 13, before an entity in it is declared.
TEST_F(XmlReaderTest, RefusesMalformedAndHostileDocumentsWithTheirPlace) {
  const struct {
    const char* name;
    std::string bytes;
    // Some messages are split into two literals because a hex escape takes all the hex digits that
    // follow: the c of claration would otherwise be read as part of E9.
    const char* error;
  } cases[] = {
      {"empty", "",
       "Le fichier XML est mal form\xE9 (ligne 1, colonne 1) : no element "
       "found"},
      {"mismatched tag", "<a>\n  <b></a>",
       "Le fichier XML est mal form\xE9 (ligne 2, colonne 8) : mismatched "
       "tag"},
      {"cut short", "<a><b>",
       "Le fichier XML est mal form\xE9 (ligne 1, colonne 7) : no element "
       "found"},
      {"junk after the root", "<a/><b/>",
       "Le fichier XML est mal form\xE9 (ligne 1, colonne 5) : junk after "
       "document element"},
      {"unbound prefix", "<p:a/>",
       "Le fichier XML est mal form\xE9 (ligne 1, colonne 1) : unbound "
       "prefix"},
      {"unknown encoding", "<?xml version='1.0' encoding='EBCDIC'?><a/>",
       "Le fichier XML est mal form\xE9 (ligne 1, colonne 31) : unknown "
       "encoding"},
      {"external entity",
       "<?xml version='1.0'?>\n<!DOCTYPE a [<!ENTITY x SYSTEM "
       "'file:///etc/passwd'>]><a>&x;</a>",
       "Le fichier XML contient une d\xE9"
       "claration de type de document, "
       "qui n'est pas accept\xE9"
       "e (ligne 2, colonne 13)"},
      {"entity expansion",
       "<!DOCTYPE a [<!ENTITY x 'xxxxxxxx'><!ENTITY y '&x;&x;&x;&x;'>]>"
       "<a>&y;&y;</a>",
       "Le fichier XML contient une d\xE9"
       "claration de type de document, "
       "qui n'est pas accept\xE9"
       "e (ligne 1, colonne 13)"},
      {"undeclared entity", "<a>&x;</a>",
       "Le fichier XML est mal form\xE9 (ligne 1, colonne 4) : undefined "
       "entity"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Parse(c.bytes), nullptr);
    EXPECT_EQ(reader_.Root(), nullptr);
    EXPECT_EQ(reader_.LastError(), c.error) << reader_.LastError().ToUtf8();
  }
}

std::string Nested(unsigned int depth) {
  std::string bytes;
  for (unsigned int i = 0; i < depth; ++i) bytes += "<e>";
  for (unsigned int i = 0; i < depth; ++i) bytes += "</e>";
  return bytes;
}

// An opening tag is three characters, so with 256 levels allowed the 257th starts at column 256 x
// 3 + 1 = 769, where the document is refused.
TEST_F(XmlReaderTest, NestingIsBounded) {
  EXPECT_NE(Parse(Nested(EXMLReader::kMaxDepth)), nullptr);
  EXPECT_EQ(Parse(Nested(EXMLReader::kMaxDepth + 1)), nullptr);
  EXPECT_EQ(reader_.LastError(),
            "Le fichier XML imbrique plus de 256 \xE9l\xE9ments (ligne 1, "
            "colonne 769)");
  // Far deeper input is refused the same way, without exhausting anything.
  EXPECT_EQ(Parse(Nested(1000000)), nullptr);
}

// The failed read in the middle must drop the earlier tree, and the next good one must clear the
// error. A null stream is reported through LastError as well.
TEST_F(XmlReaderTest, ReadingAgainReplacesTheTree) {
  ASSERT_NE(Parse("<a/>"), nullptr);
  EXPECT_EQ(Parse("<a>"), nullptr);
  EXPECT_EQ(reader_.Root(), nullptr);
  const EXMLElement* root = Parse("<b/>");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Name(), "b");
  EXPECT_TRUE(reader_.LastError().IsEmpty());
  EXPECT_EQ(reader_.Read(nullptr), nullptr);
  EXPECT_EQ(reader_.LastError(), "Aucun flux XML \xE0 lire");
}

TEST_F(XmlReaderTest, ManySiblingsAreReachedByIndex) {
  std::string bytes = "<r>";
  constexpr unsigned int kCount = 30000;
  // With an o after each t, the t of index i is child 2i of the root, so Get must count only
  // children of the name asked for.
  for (unsigned int i = 0; i < kCount; ++i) {
    bytes += "<t>" + std::to_string(i) + "</t><o/>";
  }
  bytes += "</r>";
  const EXMLElement* root = Parse(bytes);
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(root->Size("t"), kCount);
  EXPECT_EQ(root->Size("o"), kCount);
  for (unsigned int i = 0; i < kCount; i += 2999) {
    EXPECT_EQ(root->Get("t", i).Value().AsChaine(), Chaine(std::to_string(i)));
  }
}

TEST_F(XmlReaderTest, NamedChildrenKeepDocumentOrderWhateverTheirNumber) {
  const char* names[] = {"z", "b", "y", "a"};
  for (unsigned int count : {3u, 32u, 33u, 400u}) {
    SCOPED_TRACE(count);
    std::string bytes = "<r xmlns=\"urn:x\" xmlns:o=\"urn:o\">";
    for (unsigned int i = 0; i < count; ++i) {
      const std::string name = names[i % 4];
      bytes += "<" + name + ">" + std::to_string(i) + "</" + name + ">";
      // This twin in another namespace doubles ChildCount but must not show in Size or Get.
      bytes += "<o:" + name + "/>";
    }
    bytes += "</r>";
    const EXMLElement* root = Parse(bytes);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->ChildCount(), 2 * count);
    for (unsigned int n = 0; n < 4; ++n) {
      // Names repeat every 4 steps, so this counts the i below count with i % 4 equal to n. For
      // count 33 it gives 36 / 4 = 9 for z and 8 for the others; for count 3 it gives 0 for a.
      const unsigned int expected = (count + 3 - n) / 4;
      ASSERT_EQ(root->Size(names[n]), expected);
      for (unsigned int k = 0; k < expected; ++k) {
        // The element k of name n was written at step 4k + n, so the second y holds 6.
        EXPECT_EQ(root->Get(names[n], k).Value().AsChaine(),
                  Chaine(std::to_string(4 * k + n)));
      }
    }
    EXPECT_FALSE(root->Exist("c"));
  }
}

// A stream whose source fails after its first bytes.
class FailingStream : public EInetIStream {
 protected:
  size_t ReadSome(char* data, size_t size) override {
    // The first call delivers the start of a document with its tags still open and later calls
    // throw, so the failure comes in the middle of a read.
    if (calls_++ > 0) throw EInetException("lecture impossible");
    const std::string start = "<a><b>";
    const size_t n = std::min(size, start.size());
    start.copy(data, n);
    return n;
  }

 private:
  int calls_ = 0;
};

TEST_F(XmlReaderTest, StreamFailuresPassThrough) {
  FailingStream stream;
  try {
    reader_.Read(&stream);
    FAIL() << "no exception";
  } catch (EInetException e) {
    EXPECT_EQ(e.Message(), "lecture impossible");
  }
  EXPECT_EQ(reader_.Root(), nullptr);
}

// The two documents hold the same elements, one through a default namespace and one through a
// prefix, so Name, NamespaceURI and Exist must agree for both.
TEST_F(XmlReaderTest, ReadsASepaRootBoundToAnyPrefix) {
  for (const std::string& document :
       {std::string("<Document xmlns=\"") + kPain001 +
            "\"><CstmrCdtTrfInitn/></Document>",
        std::string("<p:Document xmlns:p=\"") + kPain001 +
            "\"><p:CstmrCdtTrfInitn/></p:Document>"}) {
    SCOPED_TRACE(document);
    const EXMLElement* root = Parse(document);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "Document");
    EXPECT_EQ(root->NamespaceURI(), kPain001);
    EXPECT_TRUE(root->Exist("CstmrCdtTrfInitn"));
  }
}

}  // namespace
