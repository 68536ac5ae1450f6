#include "platform/xml_output.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "foundation/windows_1252.h"

namespace orvsepa {
namespace {

// What each Windows-1252 byte becomes in the output: itself when plain, else a
// short sequence (UTF-8 bytes, an entity or a character reference).
struct EscapeTable {
  struct Entry {
    char bytes[7];
    unsigned char length;
  };
  std::array<bool, 256> plain{};
  std::array<Entry, 256> replacement{};
};

std::string ReplacementOf(unsigned byte, bool attribute) {
  switch (byte) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    // A parser turns a raw carriage return into a line feed, and a raw tab or
    // line end in an attribute into a space: references keep them.
    case '\r':
      return "&#13;";
    case '"':
      return attribute ? "&quot;" : "\"";
    case '\t':
      return attribute ? "&#9;" : "\t";
    case '\n':
      return attribute ? "&#10;" : "\n";
    default:
      break;
  }
  // XML 1.0 cannot carry the other control characters, not even as references.
  if (byte < 0x20) return "?";
  std::string out;
  const char32_t cp = Windows1252ToCodePoint(static_cast<unsigned char>(byte));
  AppendUtf8(out, cp == 0 ? U'?' : cp);
  return out;
}

EscapeTable MakeTable(bool attribute) {
  EscapeTable table;
  for (unsigned byte = 0; byte < 256; ++byte) {
    const std::string out = ReplacementOf(byte, attribute);
    EscapeTable::Entry& entry = table.replacement[byte];
    out.copy(entry.bytes, sizeof entry.bytes);
    entry.length = static_cast<unsigned char>(out.size());
    table.plain[byte] = out.size() == 1 && out[0] == static_cast<char>(byte);
  }
  return table;
}

// The most bytes one byte becomes.
constexpr size_t kLongestReplacement = 6;

// Writes text escaped from out, which has room for kLongestReplacement bytes
// per byte of text; returns where the text ends.
char* WriteEscaped(char* out, std::string_view text, const EscapeTable& table) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (table.plain[byte]) {
      *out++ = c;
    } else {
      const EscapeTable::Entry& entry = table.replacement[byte];
      std::memcpy(out, entry.bytes, entry.length);
      out += entry.length;
    }
  }
  return out;
}

// Copies bytes to out and returns where they end. Names and values are a few
// bytes long: two overlapping copies of a fixed size cost less than a call.
char* CopyBytes(char* out, std::string_view bytes) {
  const size_t size = bytes.size();
  const char* from = bytes.data();
  if (size >= 8 && size <= 16) {
    std::memcpy(out, from, 8);
    std::memcpy(out + size - 8, from + size - 8, 8);
  } else if (size >= 4 && size < 8) {
    std::memcpy(out, from, 4);
    std::memcpy(out + size - 4, from + size - 4, 4);
  } else if (size < 4) {
    for (size_t i = 0; i < size; ++i) out[i] = from[i];
  } else {
    std::memcpy(out, from, size);
  }
  return out + size;
}

// A line end and the indentation of the deepest usual element, copied whole
// so that the copy has a fixed size; deeper elements add the rest.
constexpr size_t kLineStartSize =
    EInetOStream::kEndOfLine.size() +
    XmlOutput::kIndentedDepth * XmlOutput::kIndentation.size();
constexpr std::array<char, kLineStartSize> LineStart() {
  std::array<char, kLineStartSize> text{};
  size_t at = 0;
  for (const char c : EInetOStream::kEndOfLine) text[at++] = c;
  while (at < kLineStartSize) text[at++] = ' ';
  return text;
}
constexpr std::array<char, kLineStartSize> kLineStart = LineStart();
static_assert(XmlOutput::kIndentation == "  ");

const EscapeTable& TextTable() {
  static const EscapeTable table = MakeTable(false);
  return table;
}

const EscapeTable& AttributeTable() {
  static const EscapeTable table = MakeTable(true);
  return table;
}

}  // namespace

XmlOutput::XmlOutput(EInetOStream* stream)
    : stream_(stream),
      buffer_(new char[kChunkSize * 2]),
      capacity_(kChunkSize * 2) {}

void XmlOutput::Grow(size_t size) {
  // Only a value far beyond a chunk gets here.
  const size_t capacity = std::max(capacity_ * 2, size_ + size);
  std::unique_ptr<char[]> buffer(new char[capacity]);
  std::memcpy(buffer.get(), buffer_.get(), size_);
  buffer_ = std::move(buffer);
  capacity_ = capacity;
}

void XmlOutput::AddElementsUpTo(unsigned depth) {
  while (pool_.size() < depth) {
    const auto next_depth = static_cast<unsigned>(pool_.size() + 1);
    pool_.emplace_back(new EXMLGenElement(this, next_depth, Chaine()));
  }
}

size_t XmlOutput::IndentationRoom(unsigned depth) {
  return kLineStartSize + depth * kIndentation.size();
}

char* XmlOutput::WriteIndentation(char* out, unsigned depth) {
  const unsigned first = depth < kIndentedDepth ? depth : kIndentedDepth;
  std::memcpy(out, kLineStart.data(), kLineStartSize);
  out += EInetOStream::kEndOfLine.size() + first * kIndentation.size();
  for (unsigned i = first; i < depth; ++i) out = CopyBytes(out, kIndentation);
  return out;
}

char* XmlOutput::WriteName(char* out, std::string_view name, bool plain) const {
  return plain ? CopyBytes(out, name) : WriteEscaped(out, name, TextTable());
}

void XmlOutput::AppendTagOpening(unsigned depth, std::string_view name,
                                 bool plain_name) {
  char* out =
      Room(IndentationRoom(depth) + 1 + kLongestReplacement * name.size());
  if (layout_) out = WriteIndentation(out, depth);
  *out++ = '<';
  out = WriteName(out, name, plain_name);
  size_ = static_cast<size_t>(out - buffer_.get());
}

void XmlOutput::AppendStartTag(unsigned depth, std::string_view name,
                               bool plain_name, bool empty) {
  char* out =
      Room(IndentationRoom(depth) + 3 + kLongestReplacement * name.size());
  if (layout_) out = WriteIndentation(out, depth);
  *out++ = '<';
  out = WriteName(out, name, plain_name);
  if (empty) *out++ = '/';
  *out++ = '>';
  size_ = static_cast<size_t>(out - buffer_.get());
}

void XmlOutput::AppendEndTag(bool indented, unsigned depth,
                             std::string_view name, bool plain_name) {
  char* out =
      Room(IndentationRoom(depth) + 3 + kLongestReplacement * name.size());
  if (layout_ && indented) out = WriteIndentation(out, depth);
  *out++ = '<';
  *out++ = '/';
  out = WriteName(out, name, plain_name);
  *out++ = '>';
  size_ = static_cast<size_t>(out - buffer_.get());
}

void XmlOutput::AppendLeaf(unsigned depth, std::string_view name,
                           std::string_view value, bool plain_value) {
  if (value.size() > kChunkSize) {
    // A long value in slices.
    AppendStartTag(depth, name, true, false);
    if (plain_value)
      Append(value);
    else
      AppendText(value);
    AppendEndTag(false, depth, name, true);
    return;
  }
  // The indentation, "<name>", the value at its longest and "</name>".
  const size_t longest = IndentationRoom(depth) + 2 * name.size() + 5 +
                         kLongestReplacement * value.size();
  char* out = Room(longest);
  if (layout_) out = WriteIndentation(out, depth);
  *out++ = '<';
  out = CopyBytes(out, name);
  if (value.empty()) {
    *out++ = '/';
    *out++ = '>';
  } else {
    *out++ = '>';
    out = plain_value ? CopyBytes(out, value)
                      : WriteEscaped(out, value, TextTable());
    *out++ = '<';
    *out++ = '/';
    out = CopyBytes(out, name);
    *out++ = '>';
  }
  size_ = static_cast<size_t>(out - buffer_.get());
}

void XmlOutput::AppendAttributedLeaf(unsigned depth, std::string_view name,
                                     std::string_view attribute,
                                     std::string_view attribute_value,
                                     std::string_view value) {
  if (attribute_value.size() + value.size() > kChunkSize) {
    // Long values in slices.
    AppendTagOpening(depth, name, true);
    Append(' ');
    Append(attribute);
    Append("=\"");
    AppendAttributeValue(attribute_value);
    Append('"');
    if (value.empty()) {
      Append("/>");
      return;
    }
    Append('>');
    AppendText(value);
    AppendEndTag(false, depth, name, true);
    return;
  }
  // The indentation, "<name attribute=\"value\">", the value at its longest
  // and "</name>".
  const size_t longest =
      IndentationRoom(depth) + 2 * name.size() + attribute.size() + 9 +
      kLongestReplacement * (attribute_value.size() + value.size());
  char* out = Room(longest);
  if (layout_) out = WriteIndentation(out, depth);
  *out++ = '<';
  out = CopyBytes(out, name);
  *out++ = ' ';
  out = CopyBytes(out, attribute);
  *out++ = '=';
  *out++ = '"';
  out = WriteEscaped(out, attribute_value, AttributeTable());
  *out++ = '"';
  if (value.empty()) {
    *out++ = '/';
    *out++ = '>';
  } else {
    *out++ = '>';
    out = WriteEscaped(out, value, TextTable());
    *out++ = '<';
    *out++ = '/';
    out = CopyBytes(out, name);
    *out++ = '>';
  }
  size_ = static_cast<size_t>(out - buffer_.get());
}

void XmlOutput::AppendEscaped(std::string_view text, bool attribute) {
  const EscapeTable& table = attribute ? AttributeTable() : TextTable();
  // In slices, so that the room asked for a long text stays near what it
  // takes escaped rather than its longest form.
  while (!text.empty()) {
    const std::string_view slice = text.substr(0, kChunkSize);
    char* out = Room(kLongestReplacement * slice.size());
    size_ =
        static_cast<size_t>(WriteEscaped(out, slice, table) - buffer_.get());
    text.remove_prefix(slice.size());
  }
}

void XmlOutput::AppendName(std::string_view name) {
  AppendEscaped(name, false);
}

void XmlOutput::AppendText(std::string_view text) {
  AppendEscaped(text, false);
}

void XmlOutput::AppendTextAfterChildren(std::string_view text) {
  // A carriage return is written as a reference, which is not white space.
  if (!layout_ && text.find_first_not_of(" \t\n") == std::string_view::npos)
    return;
  AppendText(text);
}

void XmlOutput::AppendAttributeValue(std::string_view value) {
  AppendEscaped(value, true);
}

void XmlOutput::AppendIndentation(unsigned depth) {
  char* out = Room(IndentationRoom(depth));
  size_ = static_cast<size_t>(WriteIndentation(out, depth) - buffer_.get());
}

void XmlOutput::SendAll() {
  if (size_ == 0) return;
  if (stream_ != nullptr)
    stream_->SendRaw(std::string_view(buffer_.get(), size_));
  sent_ += size_;
  size_ = 0;
}

}  // namespace orvsepa
