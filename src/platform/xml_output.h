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
  // The depth up to which Indent() writes its text in one copy.
  static constexpr unsigned kIndentedDepth = 16;

  explicit XmlOutput(EInetOStream* stream);

  // The output of the document element belongs to.
  static XmlOutput& Of(EXMLGenElement& element) { return *element.output_; }

  // The library's own writers build their documents with these rather than
  // with texts made for each name and value. Names are plain ASCII in static
  // storage (literals), kept as views.
  // parent[name], and parent.Add(name).
  static EXMLGenElement& Child(EXMLGenElement& parent, std::string_view name) {
    return parent.Child(name, false, EXMLGenElement::NameKind::kStatic);
  }
  static EXMLGenElement& NewChild(EXMLGenElement& parent,
                                  std::string_view name) {
    return parent.Child(name, true, EXMLGenElement::NameKind::kStatic);
  }
  // How a value is written: escaped as every Windows-1252 text, or as it is,
  // for a value known to hold only ASCII characters that need no escaping
  // (neither control characters nor & < > ").
  enum class ValueKind { kEscaped, kPlain };
  // parent[name] <<= value, and parent.Add(name) <<= value, for a child that
  // gets no attribute, child or other value: written at once.
  static void Leaf(EXMLGenElement& parent, std::string_view name,
                   std::string_view value,
                   ValueKind kind = ValueKind::kEscaped) {
    parent.WriteLeaf(name, value, false, kind == ValueKind::kPlain);
  }
  static void NewLeaf(EXMLGenElement& parent, std::string_view name,
                      std::string_view value,
                      ValueKind kind = ValueKind::kEscaped) {
    parent.WriteLeaf(name, value, true, kind == ValueKind::kPlain);
  }
  // parent[name] with the attribute set and the value, written at once.
  static void AttributedLeaf(EXMLGenElement& parent, std::string_view name,
                             std::string_view attribute,
                             std::string_view attribute_value,
                             std::string_view value) {
    parent.WriteAttributedLeaf(name, attribute, attribute_value, value);
  }
  // A buffer that callers build a value in before they write it, so that the
  // values of a document reuse one allocation.
  std::string& ValueBuffer() { return value_buffer_; }

  // Without layout, no indentation or line end is written between tags: the
  // document comes out as an EXMLOptimizeFOStream with both options would
  // pass it on, without the cost of writing the layout and filtering it out.
  // REQUIRES: set before the root's start tag is written.
  void SetLayout(bool layout) { layout_ = layout; }
  bool Layout() const { return layout_; }

  // The element object for the open element at depth (1 for the root's
  // children): one object per depth, since only one element per depth is open
  // at a time.
  EXMLGenElement& ElementAt(unsigned depth) {
    if (depth > pool_.size()) AddElementsUpTo(depth);
    return *pool_[depth - 1];
  }

  // Markup of the writer's own (ASCII).
  void Append(std::string_view markup) {
    char* out = Room(markup.size());
    markup.copy(out, markup.size());
    size_ += markup.size();
  }
  void Append(char c) {
    *Room(1) = c;
    ++size_;
  }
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
  // Tags at depth, indented; the name escaped unless plain. A start tag,
  // empty or not; the opening of a start tag ("<name") that attributes
  // follow; an end tag, indented only when asked.
  void AppendStartTag(unsigned depth, std::string_view name, bool plain_name,
                      bool empty);
  void AppendTagOpening(unsigned depth, std::string_view name, bool plain_name);
  void AppendEndTag(bool indented, unsigned depth, std::string_view name,
                    bool plain_name);
  // A whole element at depth with the text value, empty when the value is,
  // the value written as it is when plain. REQUIRES: name is plain ASCII.
  void AppendLeaf(unsigned depth, std::string_view name, std::string_view value,
                  bool plain_value);
  // The same with one attribute of a plain ASCII name, its value escaped.
  void AppendAttributedLeaf(unsigned depth, std::string_view name,
                            std::string_view attribute,
                            std::string_view attribute_value,
                            std::string_view value);
  // The line end that closes the document; nothing without layout.
  void EndLine() {
    if (layout_) Append(EInetOStream::kEndOfLine);
  }

  // The bytes of the document so far, sent or held.
  size_t BytesWritten() const { return sent_ + size_; }
  // Tells the stream that about bytes more are coming, after those held.
  void ExpectMore(size_t bytes) {
    if (stream_ != nullptr) stream_->Reserve(size_ + bytes);
  }

  // Sends what is held once it reaches a chunk.
  void SendFullChunks() {
    if (size_ >= kChunkSize) SendAll();
  }
  void SendAll();

 private:
  // Room for size more bytes after those held; the caller writes there and
  // adds what it wrote to size_.
  char* Room(size_t size) {
    if (capacity_ - size_ < size) Grow(size);
    return buffer_.get() + size_;
  }
  void Grow(size_t size);
  void AppendEscaped(std::string_view text, bool attribute);
  void AddElementsUpTo(unsigned depth);
  // The room the line end and indentation of depth take at most.
  static size_t IndentationRoom(unsigned depth);
  // Where the line end and indentation of depth end, written from out, which
  // has IndentationRoom(depth) bytes.
  static char* WriteIndentation(char* out, unsigned depth);
  // Where "<name" or "</name" ends, written from out, with the room the name
  // takes escaped.
  char* WriteName(char* out, std::string_view name, bool plain) const;
  void AppendIndentation(unsigned depth);

  EInetOStream* stream_;
  bool layout_ = true;
  // The bytes not yet sent are the first size_ of capacity_.
  std::unique_ptr<char[]> buffer_;
  size_t capacity_;
  size_t size_ = 0;
  size_t sent_ = 0;
  std::string value_buffer_;
  std::vector<std::unique_ptr<EXMLGenElement>> pool_;
};

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_XML_OUTPUT_H_
