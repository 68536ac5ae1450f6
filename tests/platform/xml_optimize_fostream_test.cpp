#include "orvsepa/platform/xml_optimize_fostream.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "orvsepa/platform/inet_memory_ostream.h"

namespace {

// Filters text sent in the pieces that start at the given offsets.
std::string Filter(std::string_view text, int options,
                   const std::vector<size_t>& cuts) {
  EInetMemoryOStream target;
  {
    EXMLOptimizeFOStream filter(target, options);
    size_t from = 0;
    for (size_t cut : cuts) {
      filter.SendRaw(text.substr(from, cut - from));
      from = cut;
    }
    filter.SendRaw(text.substr(from));
  }
  return target.Content();
}

// The result does not depend on where the pieces begin: every cut in one or two
// places gives the same bytes as the whole text at once.
TEST(EXMLOptimizeFOStream, SameResultWhereverPiecesBegin) {
  struct Case {
    const char* text;
    int options;
    const char* filtered;
  } cases[] = {
      {"<?xml version=\"1.0\"?>\r\n<a>\r\n  <b>x</b>\r\n</a>\r\n", 3,
       "<?xml version=\"1.0\"?><a><b>x</b></a>"},
      {"<a>\r\n  <b>x</b>\r\n</a>", 1, "<a>\r\n<b>x</b>\r\n</a>"},
      {"<a>\r\n  <b>x</b>\r\n</a>", 2, "<a>  <b>x</b></a>"},
      {"<a>\r\n  <b>x</b>\r\n</a>", 0, "<a>\r\n  <b>x</b>\r\n</a>"},
      // White space between a start tag and its own end tag is a value.
      {"<a>\t\r\n </a>", 3, "<a>\t\r\n </a>"},
      {"<a>\r\n <b/> </a>", 3, "<a><b/></a>"},
      // A text keeps its leading, inner and trailing white space.
      {"<a>\r\n  <b>  two  words </b> </a>", 3, "<a><b>  two  words </b></a>"},
      // Quoted '>', '<' and quotes of the other kind stay in the markup.
      {"<a x=\"> <\" y='\"'>\r\n  <c>\r\n</c></a>", 3,
       "<a x=\"> <\" y='\"'><c>\r\n</c></a>"},
      {"  <a>x</a>  \r\n", 3, "<a>x</a>"},
      {"  <a>x</a>  \r\n", 0, "  <a>x</a>  \r\n"},
      // A text cut short at a '<': the layout before it comes first.
      {"<a>\r\n  <", 0, "<a>\r\n  <"},
      {"<a>\r\n  <", 3, "<a><"},
      {"<a>x<", 3, "<a>x<"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SCOPED_TRACE(c.options);
    const std::string_view text = c.text;
    EXPECT_EQ(Filter(text, c.options, {}), c.filtered);
    for (size_t first = 0; first <= text.size(); ++first) {
      for (size_t second = first; second <= text.size(); ++second) {
        ASSERT_EQ(Filter(text, c.options, {first, second}), c.filtered)
            << "pieces from " << first << " and " << second;
      }
    }
  }
}

// A long laid-out document, whose tags and layout runs fall anywhere in the
// filter's windows of bytes and across them: the same result whole, in small
// pieces and in pieces about a window long.
TEST(EXMLOptimizeFOStream, LongDocumentSameInEveryPieceSize) {
  const std::string long_name(80, 'N');
  const std::string deep(70, ' ');
  struct Element {
    std::string laid_out;
    std::string compact;
  };
  const Element elements[] = {
      {"\r\n    <EndToEndId>FACT-000123</EndToEndId>",
       "<EndToEndId>FACT-000123</EndToEndId>"},
      {"\r\n  <InstdAmt Ccy=\"EUR\">1.50</InstdAmt>",
       "<InstdAmt Ccy=\"EUR\">1.50</InstdAmt>"},
      {"\r\n" + deep + "<Deep/>", "<Deep/>"},
      {"\r\n <" + long_name + " a='x > \"y\"'>v</" + long_name + ">",
       "<" + long_name + " a='x > \"y\"'>v</" + long_name + ">"},
      {"\r\n  <Nm>  two  words </Nm>", "<Nm>  two  words </Nm>"},
      {"\r\n  <Empty>\r\n  </Empty>", "<Empty>\r\n  </Empty>"},
      {"\r\n  <Cdtr>\r\n    <Nm>A&amp;B</Nm>\r\n  </Cdtr>",
       "<Cdtr><Nm>A&amp;B</Nm></Cdtr>"},
      {"\t<Q x=\"'\" y='\"'/>", "<Q x=\"'\" y='\"'/>"},
  };
  std::string laid_out = "<?xml version=\"1.0\"?>\r\n<Document>";
  std::string compact = "<?xml version=\"1.0\"?><Document>";
  for (size_t i = 0; i < 300; ++i) {
    const Element& element = elements[(i * 5 + i / 8) % std::size(elements)];
    laid_out += element.laid_out;
    compact += element.compact;
  }
  laid_out += "\r\n</Document>\r\n";
  compact += "</Document>";
  for (size_t piece : {laid_out.size(), size_t{1}, size_t{7}, size_t{64},
                       size_t{65}, size_t{1000}}) {
    SCOPED_TRACE(piece);
    std::vector<size_t> cuts;
    for (size_t at = piece; at < laid_out.size(); at += piece) {
      cuts.push_back(at);
    }
    EXPECT_EQ(Filter(laid_out, 3, cuts), compact);
  }
}

// Layout held at the end of a piece goes on once the next piece decides it,
// and a flush passes on everything decided so far.
TEST(EXMLOptimizeFOStream, FlushPassesOnWhatIsDecided) {
  EInetMemoryOStream target;
  EXMLOptimizeFOStream filter(target, 3);
  filter.SendRaw("<a>x</a>\r\n  ");
  filter.Flush();
  EXPECT_EQ(target.Content(), "<a>x</a>");
  filter.SendRaw(" <b/>");
  filter.Flush();
  EXPECT_EQ(target.Content(), "<a>x</a><b/>");
}

}  // namespace
