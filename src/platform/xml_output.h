// The byte side of the XML writer: escaping, layout and buffering of a
// document's UTF-8 text, and the pool of elements reused from one part of the
// document to the next.
#ifndef ORVSEPA_SRC_PLATFORM_XML_OUTPUT_H_
#define ORVSEPA_SRC_PLATFORM_XML_OUTPUT_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/platform/xml_gen_element.h"

namespace orvsepa {

class XmlOutput {
 public:
  // Bytes held before they are sent to the stream.
  static constexpr size_t kChunkSize = 64 * 1024;
  static constexpr std::string_view kIndentation = "  ";
  // The depth up to which Indent() writes its text in one append.
  static constexpr unsigned kIndentedDepth = 16;

  explicit XmlOutput(EInetOStream* stream) : stream_(stream) {
    buffer_.reserve(kChunkSize * 2);
  }

  // The output of the document root belongs to.
  static XmlOutput& Of(EXMLGenElement& root) { return *root.output_; }

  // Without layout, no indentation or line end is written between tags: the
  // document comes out as an EXMLOptimizeFOStream with both options would
  // pass it on, without the cost of writing the layout and filtering it out.
  // REQUIRES: set before the root's start tag is written.
  void SetLayout(bool layout) { layout_ = layout; }
  bool Layout() const { return layout_; }

  // The element object for the open element at depth (1 for the root's
  // children): one object per depth, since only one element per depth is open
  // at a time.
  EXMLGenElement& ElementAt(unsigned depth, const Chaine& name);

  // Markup of the writer's own (ASCII).
  void Append(std::string_view markup) { buffer_ += markup; }
  void Append(char c) { buffer_ += c; }
  // A Windows-1252 name, in UTF-8.
  void AppendName(std::string_view name);
  // A Windows-1252 text value or attribute value, escaped, in UTF-8.
  void AppendText(std::string_view text);
  void AppendAttributeValue(std::string_view value);
  // The text value of an element after its children. Without layout, one of
  // spaces, tabs and line feeds only is left out: between two tags it reads as
  // layout, which the compacting filter takes out too.
  void AppendTextAfterChildren(std::string_view text);
  // A line end and the indentation of depth; nothing without layout.
  void Indent(unsigned depth) {
    if (layout_) AppendIndentation(depth);
  }
  // The line end that closes the document; nothing without layout.
  void EndLine() {
    if (layout_) Append(EInetOStream::kEndOfLine);
  }

  // Sends what is held once it reaches a chunk.
  void SendFullChunks() {
    if (buffer_.size() >= kChunkSize) SendAll();
  }
  void SendAll();

 private:
  void AppendIndentation(unsigned depth);

  EInetOStream* stream_;
  bool layout_ = true;
  std::string buffer_;
  std::vector<std::unique_ptr<EXMLGenElement>> pool_;
};

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_XML_OUTPUT_H_
