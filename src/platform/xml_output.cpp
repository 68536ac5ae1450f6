#include "platform/xml_output.h"

#include <array>
#include <cstdint>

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

void AppendEscaped(std::string& buffer, std::string_view text,
                   const EscapeTable& table) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char* run = p;
    while (p < end && table.plain[static_cast<unsigned char>(*p)]) ++p;
    buffer.append(run, static_cast<size_t>(p - run));
    if (p < end) {
      const EscapeTable::Entry& entry =
          table.replacement[static_cast<unsigned char>(*p++)];
      buffer.append(entry.bytes, entry.length);
    }
  }
}

const EscapeTable& TextTable() {
  static const EscapeTable table = MakeTable(false);
  return table;
}

const EscapeTable& AttributeTable() {
  static const EscapeTable table = MakeTable(true);
  return table;
}

}  // namespace

EXMLGenElement& XmlOutput::ElementAt(unsigned depth, const Chaine& name) {
  while (pool_.size() < depth) {
    const auto next_depth = static_cast<unsigned>(pool_.size() + 1);
    pool_.emplace_back(new EXMLGenElement(this, next_depth, Chaine()));
  }
  EXMLGenElement& element = *pool_[depth - 1];
  element.Reset(name);
  return element;
}

void XmlOutput::AppendName(std::string_view name) {
  AppendEscaped(buffer_, name, TextTable());
}

void XmlOutput::AppendText(std::string_view text) {
  AppendEscaped(buffer_, text, TextTable());
}

void XmlOutput::AppendTextAfterChildren(std::string_view text) {
  // A carriage return is written as a reference, which is not white space.
  if (!layout_ && text.find_first_not_of(" \t\n") == std::string_view::npos)
    return;
  AppendText(text);
}

void XmlOutput::AppendAttributeValue(std::string_view value) {
  AppendEscaped(buffer_, value, AttributeTable());
}

void XmlOutput::AppendIndentation(unsigned depth) {
  // A line end followed by the indentation of the deepest usual element, of
  // which one append takes the start; deeper elements add the rest.
  static const std::string kLineStart = [] {
    std::string text(EInetOStream::kEndOfLine);
    for (unsigned i = 0; i < kIndentedDepth; ++i) text += kIndentation;
    return text;
  }();
  const unsigned first = depth < kIndentedDepth ? depth : kIndentedDepth;
  buffer_.append(kLineStart, 0,
                 EInetOStream::kEndOfLine.size() + first * kIndentation.size());
  for (unsigned i = first; i < depth; ++i) buffer_ += kIndentation;
}

void XmlOutput::SendAll() {
  if (buffer_.empty()) return;
  if (stream_ != nullptr) stream_->SendRaw(buffer_);
  buffer_.clear();
}

}  // namespace orvsepa
