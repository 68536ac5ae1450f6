/*
 * Builds small XML documents in memory and compares the exact bytes that come out, either straight
 * from EXMLDoc or through the compacting filter. Write is the common path: it sets up stream,
 * optional filter and document, runs a builder on the document, and reads the stream once document
 * and filter are destroyed, since the last bytes arrive only then. Builders are plain functions or
 * lambdas, so the same content can go through several configurations and be compared. Further
 * tests cover streams that throw and the filter used alone.
 */
#include "orvsepa/platform/xml_doc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/platform/xml_optimize_fostream.h"
#include "platform/xml_output.h"

namespace {

// Writes a small document through build, directly or through the compacting
// filter.
template <typename Build>
std::string Write(bool compact, bool utf8_in_header, Build build) {
  // The stream sits outside the inner scope because its content is complete only after the
  // document and the filter in that scope are gone.
  EInetMemoryOStream stream;
  {
    // Declared before the document, so it is destroyed after it and can still take the closing
    // tags the document writes at its end.
    std::unique_ptr<EXMLOptimizeFOStream> filter;
    // Option bit 1 drops indentation and bit 2 drops line breaks; 3 drops both.
    if (compact) filter = std::make_unique<EXMLOptimizeFOStream>(stream, 3);
    EXMLDoc doc("Document",
                compact ? filter.get() : static_cast<EInetOStream*>(&stream),
                utf8_in_header);
    build(doc);
  }
  return stream.Content();
}

void BuildSample(EXMLDoc& doc) {
  doc.SetAttrib("xmlns", "urn:example");
  // The three-argument form takes prefix, name and value, and comes out as xmlns:xsi.
  doc.SetAttrib("xmlns", "xsi", "http://www.w3.org/2001/XMLSchema-instance");
  EXMLGenElement& header = doc["Hdr"];
  header["Id"] <<= Chaine("MSG-1");
  header["Nb"] <<= EVariant(2ul);
  // Naming a child is enough to create it; without a value it is written as an empty element.
  header["Empty"];
  EXMLGenElement& first = doc.Add("Item");
  first["Amt"].SetAttrib("Ccy", "EUR");
  first["Amt"] <<= Chaine("1.50");
  doc.Add("Item")["Flag"] <<= EVariant(0l);
  // The brackets find the Item just added, so Txt joins Flag in the second Item instead of opening
  // a third.
  doc["Item"]["Txt"] <<= Chaine("  ");
}

TEST(EXMLDoc, WritesAnIndentedDocument) {
  EXPECT_EQ(Write(false, true, BuildSample),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
            "<Document xmlns=\"urn:example\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\r\n"
            "  <Hdr>\r\n"
            "    <Id>MSG-1</Id>\r\n"
            "    <Nb>2</Nb>\r\n"
            "    <Empty/>\r\n"
            "  </Hdr>\r\n"
            "  <Item>\r\n"
            "    <Amt Ccy=\"EUR\">1.50</Amt>\r\n"
            "  </Item>\r\n"
            "  <Item>\r\n"
            "    <Flag>0</Flag>\r\n"
            "    <Txt>  </Txt>\r\n"
            "  </Item>\r\n"
            "</Document>\r\n");
}

TEST(EXMLDoc, WritesACompactDocumentThroughTheFilter) {
  // The two blanks in Txt survive the filter: white space between a start tag and its own end tag
  // is a value, not layout.
  EXPECT_EQ(Write(true, false, BuildSample),
            "<?xml version=\"1.0\"?>"
            "<Document xmlns=\"urn:example\" "
            "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
            "<Hdr><Id>MSG-1</Id><Nb>2</Nb><Empty/></Hdr>"
            "<Item><Amt Ccy=\"EUR\">1.50</Amt></Item>"
            "<Item><Flag>0</Flag><Txt>  </Txt></Item>"
            "</Document>");
}

// Values after children, which only a host's document has, are the one place
// where the filter's reading of white space shows.
void BuildMixedContent(EXMLDoc& doc) {
  BuildSample(doc);
  // Blanks that follow a child look like layout to the filter and are dropped, whereas the "  x "
  // below keeps its outer blanks because it holds a letter.
  EXMLGenElement& blank = doc.Add("Mixed");
  blank["Child"];
  blank <<= Chaine(" \t\n ");
  EXMLGenElement& text = doc.Add("Mixed");
  text["Child"];
  text <<= Chaine("  x ");
  EXMLGenElement& reference = doc.Add("Mixed");
  reference["Child"];
  // The carriage return is written as a character reference, so the filter meets visible text here
  // and not just white space.
  reference <<= Chaine(" \r ");
}

TEST(EXMLDoc, WithoutLayoutWritesWhatTheFilterPassesOn) {
  for (const auto build : {BuildSample, BuildMixedContent}) {
    for (const bool utf8_in_header : {true, false}) {
      EInetMemoryOStream stream;
      {
        EXMLDoc doc("Document", &stream, utf8_in_header);
        // Layout is switched off before build adds the first element. The expected bytes come from
        // the other route, where layout is written and then filtered out.
        orvsepa::XmlOutput::Of(doc).SetLayout(false);
        build(doc);
      }
      EXPECT_EQ(stream.Content(), Write(true, utf8_in_header, build));
    }
  }
}

// The library's own writers build through XmlOutput: the same document as
// the public operators give, a value written at once included.
TEST(EXMLDoc, TheWritersPathBuildsWhatTheOperatorsBuild) {
  using orvsepa::XmlOutput;
  const auto through_operators = [](EXMLDoc& doc) {
    EXMLGenElement& header = doc["Hdr"];
    header["Id"] <<= Chaine("a&b \xE9");
    header["Empty"];
    header.Add("Line") <<= Chaine("1");
    header.Add("Line") <<= Chaine("2");
    header.Add("Line") <<= Chaine("3");
    doc["Hdr"]["Nb"] <<= Chaine("");
    EXMLGenElement& item = doc.Add("Item");
    item["Amt"].SetAttrib("Ccy", "EUR");
    item["Amt"] <<= Chaine("1.50");
    // A second value on the open Amt replaces the first, so 2.50 is written alone; the other
    // lambda must do the same through Leaf.
    item["Amt"] <<= Chaine("2.50");
    doc.Add("Item");
  };
  // Child and Leaf stand for the brackets, which reuse an open child of that name, while NewChild
  // and NewLeaf stand for Add, which starts another element each time.
  const auto through_the_writers_path = [](EXMLDoc& doc) {
    EXMLGenElement& header = XmlOutput::Child(doc, "Hdr");
    XmlOutput::Leaf(header, "Id", "a&b \xE9");
    XmlOutput::Child(header, "Empty");
    XmlOutput::NewLeaf(header, "Line", "1");
    XmlOutput::NewLeaf(header, "Line", "2");
    XmlOutput::NewLeaf(header, "Line", "3");
    XmlOutput::Leaf(XmlOutput::Child(doc, "Hdr"), "Nb", "");
    EXMLGenElement& item = XmlOutput::NewChild(doc, "Item");
    EXMLGenElement& amount = XmlOutput::Child(item, "Amt");
    EXPECT_EQ(amount.Name(), "Amt");
    amount.SetAttrib("Ccy", "EUR");
    // The open child of that name takes the value, as operator[] gives it.
    XmlOutput::Leaf(item, "Amt", "1.50");
    XmlOutput::Leaf(item, "Amt", "2.50");
    XmlOutput::NewChild(doc, "Item");
  };
  for (const bool compact : {false, true}) {
    SCOPED_TRACE(compact);
    EXPECT_EQ(Write(compact, true, through_the_writers_path),
              Write(compact, true, through_operators));
  }
}

// Values far beyond the output's chunk, escaped or not, with and without an
// attribute, whichever way they are written.
TEST(EXMLDoc, WritesLongValuesWhole) {
  using orvsepa::XmlOutput;
  std::string text;
  std::string escaped;
  // Each round adds 4 bytes to text and 12 to escaped, giving 240,000 and 720,000 bytes.
  for (int i = 0; i < 60000; ++i) {
    text += "a&<\xE9";
    escaped += "a&amp;&lt;\xC3\xA9";
  }
  const std::string plain(300000, 'p');
  const std::string written = Write(true, false, [&](EXMLDoc& doc) {
    doc["A"] <<= Chaine(text.c_str());
    XmlOutput::Leaf(doc, "B", text);
    XmlOutput::Leaf(doc, "C", plain, XmlOutput::ValueKind::kPlain);
    XmlOutput::AttributedLeaf(doc, "D", "v", text, text);
    // An empty value leaves the element without content, so E closes with "/>" after its
    // attribute.
    XmlOutput::AttributedLeaf(doc, "E", "v", text, "");
  });
  // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both strings of about 3.9
  // million bytes.
  EXPECT_TRUE(written == "<?xml version=\"1.0\"?><Document><A>" + escaped +
                             "</A><B>" + escaped + "</B><C>" + plain +
                             "</C><D v=\"" + escaped + "\">" + escaped +
                             "</D><E v=\"" + escaped + "\"/></Document>");
}

TEST(EXMLDoc, AnEmptyRootIsAnEmptyElement) {
  EXPECT_EQ(Write(false, false, [](EXMLDoc&) {}),
            "<?xml version=\"1.0\"?>\r\n<Document/>\r\n");
}

TEST(EXMLDoc, EscapesValuesAndWritesUtf8) {
  const std::string written = Write(true, true, [](EXMLDoc& doc) {
    // Tab and line feed become references in an attribute, where a parser would otherwise turn
    // them into spaces. The apostrophe can stay, as the value stands in double quotes.
    doc.SetAttrib("a", "<\"&'>\t\n\r");
    // In text only the carriage return needs a reference, since a parser would read a bare one as
    // a line feed; quotes, line feed and tab stay as they are.
    doc["T"] <<= Chaine("a<b & c>d \"q\" 'e'\r\n\t");
    // Input bytes are read as Windows-1252, so \x80 becomes the euro sign. \x81 has no character
    // there and \x01 is not allowed in XML 1.0; each becomes a question mark.
    doc["W"] <<= Chaine("\xC9t\xE9 \x80 \x9C \x81 \x01");
  });
  EXPECT_EQ(written,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
            "<Document a=\"&lt;&quot;&amp;'&gt;&#9;&#10;&#13;\">"
            "<T>a&lt;b &amp; c&gt;d \"q\" 'e'&#13;\n\t</T>"
            "<W>\xC3\x89t\xC3\xA9 \xE2\x82\xAC \xC5\x93 ? ?</W>"
            "</Document>");
}

TEST(EXMLDoc, SettingAnAttributeAgainReplacesItsValue) {
  const std::string written = Write(true, false, [](EXMLDoc& doc) {
    doc.SetAttrib("b", "1");
    doc.SetAttrib("a", "2");
    // The new value takes the old place: b stays ahead of a.
    doc.SetAttrib("b", "3");
  });
  EXPECT_EQ(written, "<?xml version=\"1.0\"?><Document b=\"3\" a=\"2\"/>");
}

TEST(EXMLDoc, NamedChildIsTheLastChildOfThatName) {
  const std::string written = Write(true, false, [](EXMLDoc& doc) {
    doc["A"] <<= Chaine("1");
    doc["A"] <<= Chaine("2");
    doc.Add("A") <<= Chaine("3");
    doc["B"];
    // Only the very last child is reused. B now follows the A holding 3, so this opens a new A,
    // whereas the second line above found A still last and replaced 1 with 2.
    doc["A"] <<= Chaine("4");
  });
  EXPECT_EQ(
      written,
      "<?xml "
      "version=\"1.0\"?><Document><A>2</A><A>3</A><B/><A>4</A></Document>");
}

TEST(EXMLDoc, WritesFinishedPartsBeforeTheEnd) {
  EInetMemoryOStream stream;
  size_t written_before_end = 0;
  {
    EXMLDoc doc("Document", &stream, true);
    for (int i = 0; i < 20000; ++i) doc.Add("Tx")["Id"] <<= EVariant(i);
    // Must be read while the document is still open: a size above 0 here shows that output does
    // not wait for the destructor.
    written_before_end = stream.Content().size();
  }
  EXPECT_GT(written_before_end, 0u);
  EXPECT_GT(stream.Content().size(), written_before_end);
}

// A stream whose writes fail once it has taken limit bytes.
class FailingStream : public EInetOStream {
 public:
  explicit FailingStream(size_t limit)
      : EInetOStream(EInetEncodedBuffer::EncodingUTF8), limit_(limit) {}

 protected:
  void Write(const char*, size_t size) override {
    // Throwing before the subtraction keeps the unsigned limit_ from wrapping below zero.
    if (size > limit_) throw EInetException("disque plein");
    limit_ -= size;
  }

 private:
  size_t limit_;
};

TEST(EXMLDoc, StreamFailuresReachTheCaller) {
  struct Case {
    const char* name;
    size_t elements;
    bool compact;
  } cases[] = {{"while writing", 100000, false},
               {"at the end", 1, false},
               {"through the filter", 100000, true},
               {"through the filter at the end", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FailingStream stream(10);
    // Needed because the check in the handler does not run at all when nothing is thrown.
    bool raised = false;
    try {
      // Filter and document live inside the try block, so a failure raised while they are
      // destroyed also reaches the handler. The stream outside outlives both.
      std::unique_ptr<EXMLOptimizeFOStream> filter;
      if (c.compact) filter = std::make_unique<EXMLOptimizeFOStream>(stream, 3);
      EXMLDoc doc(
          "Document",
          c.compact ? filter.get() : static_cast<EInetOStream*>(&stream), true);
      for (size_t i = 0; i < c.elements; ++i) doc.Add("Tx") <<= Chaine("x");
    } catch (EInetException e) {
      raised = true;
      EXPECT_EQ(e.Message(), "disque plein");
    }
    EXPECT_TRUE(raised);
  }
}

TEST(EXMLOptimizeFOStream, OptionsChooseWhatLayoutGoes) {
  const std::string indented =
      "<?xml version=\"1.0\"?>\r\n<a>\r\n  <b> </b>\r\n  <c/>\r\n</a>\r\n";
  struct Case {
    int options;
    const char* filtered;
  } cases[] = {
      {0, "<?xml version=\"1.0\"?>\r\n<a>\r\n  <b> </b>\r\n  <c/>\r\n</a>\r\n"},
      {1, "<?xml version=\"1.0\"?>\r\n<a>\r\n<b> </b>\r\n<c/>\r\n</a>\r\n"},
      {3, "<?xml version=\"1.0\"?><a><b> </b><c/></a>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    EInetMemoryOStream target;
    {
      EXMLOptimizeFOStream filter(target, c.options);
      // Sent in pieces of one byte: the decisions do not depend on how the text
      // arrives.
      for (char byte : indented) filter.SendRaw(std::string_view(&byte, 1));
    }
    EXPECT_EQ(target.Content(), c.filtered);
  }
}

TEST(EXMLOptimizeFOStream, KeepsTextAndQuotedMarkup) {
  EInetMemoryOStream target;
  {
    EXMLOptimizeFOStream filter(target, 3);
    // The blank between b and c is layout and goes, while the line break inside c is its value and
    // stays. Angle brackets within quotes do not end the tag.
    filter.Send(
        "<a x=\"> <\" y='\"'>\r\n  <b>  two  words </b> <c>\r\n</c></a>");
  }
  EXPECT_EQ(target.Content(),
            "<a x=\"> <\" y='\"'><b>  two  words </b><c>\r\n</c></a>");
}

}  // namespace
