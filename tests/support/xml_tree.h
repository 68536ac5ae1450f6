// A small XML tree for tests, parsed with expat independently of the
// library's own reader, so that a writer's output is checked by another
// parser: element paths, values and attributes, in document order.
//
//   orvsepa::test::XmlParse parsed = orvsepa::test::ParseXml(bytes);
//   ASSERT_TRUE(parsed.ok) << parsed.error;
//   const XmlNode* header = parsed.root.Find("CstmrCdtTrfInitn/GrpHdr");
//   EXPECT_EQ(Lines(*header), (std::vector<std::string>{"MsgId=MSG-0001",
//   ...}));
#ifndef ORVSEPA_TESTS_SUPPORT_XML_TREE_H_
#define ORVSEPA_TESTS_SUPPORT_XML_TREE_H_

#include <expat.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvsepa::test {

struct XmlNode {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  // The character data directly inside the element, in UTF-8.
  std::string text;
  std::vector<XmlNode> children;

  // The index-th child named name, or null.
  const XmlNode* Child(std::string_view child_name, size_t index = 0) const {
    for (const XmlNode& child : children) {
      if (child.name == child_name && index-- == 0) return &child;
    }
    return nullptr;
  }
  size_t Count(std::string_view child_name) const {
    size_t count = 0;
    for (const XmlNode& child : children) count += child.name == child_name;
    return count;
  }
  // The node at a "/"-separated path of first children below this one, or
  // null.
  const XmlNode* Find(std::string_view path) const {
    const XmlNode* node = this;
    while (node && !path.empty()) {
      const size_t slash = path.find('/');
      node = node->Child(path.substr(0, slash));
      path = slash == std::string_view::npos ? std::string_view()
                                             : path.substr(slash + 1);
    }
    return node;
  }
  // The names of the children, in order.
  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (const XmlNode& child : children) names.push_back(child.name);
    return names;
  }
};

// One line per attribute ("path@name=value") and per element without child
// elements ("path=text"), below node and in document order; paths are
// relative to node.
inline void AppendLines(const XmlNode& node, const std::string& path,
                        std::vector<std::string>& lines) {
  for (const auto& [name, value] : node.attributes)
    lines.push_back(path + "@" + name + "=" + value);
  if (node.children.empty() && !path.empty()) {
    lines.push_back(path + "=" + node.text);
    return;
  }
  for (const XmlNode& child : node.children)
    AppendLines(child, path.empty() ? child.name : path + "/" + child.name,
                lines);
}

inline std::vector<std::string> Lines(const XmlNode& node) {
  std::vector<std::string> lines;
  AppendLines(node, "", lines);
  return lines;
}

struct XmlParse {
  bool ok = false;
  std::string error;
  // The document element.
  XmlNode root;
};

// Parses a whole document given as bytes; ok is false for text that is not
// well-formed XML, with expat's reason in error.
inline XmlParse ParseXml(std::string_view bytes) {
  struct Builder {
    XmlNode top;
    std::vector<XmlNode*> open{&top};
    static void Start(void* data, const XML_Char* name,
                      const XML_Char** attributes) {
      auto* self = static_cast<Builder*>(data);
      XmlNode& child = self->open.back()->children.emplace_back();
      child.name = name;
      for (int i = 0; attributes[i]; i += 2)
        child.attributes.emplace_back(attributes[i], attributes[i + 1]);
      self->open.push_back(&child);
    }
    static void End(void* data, const XML_Char*) {
      static_cast<Builder*>(data)->open.pop_back();
    }
    static void Text(void* data, const XML_Char* text, int length) {
      static_cast<Builder*>(data)->open.back()->text.append(text, length);
    }
  };
  Builder builder;
  XML_Parser parser = XML_ParserCreate("UTF-8");
  XML_SetUserData(parser, &builder);
  XML_SetElementHandler(parser, &Builder::Start, &Builder::End);
  XML_SetCharacterDataHandler(parser, &Builder::Text);
  XmlParse result;
  result.ok = XML_Parse(parser, bytes.data(), static_cast<int>(bytes.size()),
                        XML_TRUE) == XML_STATUS_OK;
  if (!result.ok) {
    result.error = std::string(XML_ErrorString(XML_GetErrorCode(parser))) +
                   " at line " +
                   std::to_string(XML_GetCurrentLineNumber(parser));
  }
  XML_ParserFree(parser);
  if (result.ok && builder.top.children.size() == 1)
    result.root = std::move(builder.top.children.front());
  return result;
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SUPPORT_XML_TREE_H_
