#include "platform/xml_tree_assembler.h"

#include <algorithm>
#include <cstddef>

namespace orvsepa {
namespace {

// An attribute's name as written: "prefix:local" or "local".
Chaine QualifiedName(std::string_view expanded) {
  const XmlName parts = XmlEventParser::SplitName(expanded);
  if (parts.prefix.empty()) return XmlText(parts.local);
  std::string name(parts.prefix);
  name += ':';
  name += parts.local;
  return XmlText(name);
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  });
}

// Whether the UTF-8 text gives held: an element taken back often holds the
// text of the element of the same place in the tree before, which is then
// kept rather than converted and copied again.
bool IsSameText(const Chaine& held, std::string_view utf8) {
  return held.View() == utf8 && IsAscii(utf8);
}

void SetText(Chaine& held, std::string_view utf8) {
  if (!IsSameText(held, utf8)) held = XmlText(utf8);
}

}  // namespace

XmlTreeAssembler::XmlTreeAssembler(std::deque<Chaine>& namespaces)
    : namespaces_(namespaces) {}

XmlTreeAssembler::~XmlTreeAssembler() = default;

std::unique_ptr<EXMLElement> XmlTreeAssembler::TakeRoot() {
  open_count_ = 0;
  declarations_.clear();
  return std::move(root_);
}

void XmlTreeAssembler::Recycle(std::unique_ptr<EXMLElement> tree) {
  // The elements are kept with the memory of their vectors and texts, in
  // the order a tree of the same shape takes them back from the end of the
  // spares: each element then finds its own texts' memory again.
  if (!tree) return;
  const size_t first = spare_.size();
  pending_.push_back(std::move(tree));
  while (!pending_.empty()) {
    std::unique_ptr<EXMLElement> element = std::move(pending_.back());
    pending_.pop_back();
    auto& children = element->children_;
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
      pending_.push_back(std::move(*child));
    }
    children.clear();
    for (auto& group : element->named_children_) {
      group.elements.clear();
      spare_groups_.push_back(std::move(group.elements));
    }
    element->named_children_.clear();
    element->attributes_.clear();
    spare_.push_back(std::move(element));
  }
  std::reverse(spare_.begin() + static_cast<std::ptrdiff_t>(first),
               spare_.end());
}

std::unique_ptr<EXMLElement> XmlTreeAssembler::NewElement(
    std::string_view local, const Chaine* namespace_uri) {
  if (spare_.empty()) {
    return std::unique_ptr<EXMLElement>(
        new EXMLElement(XmlText(local), namespace_uri));
  }
  std::unique_ptr<EXMLElement> element = std::move(spare_.back());
  spare_.pop_back();
  SetText(element->name_, local);
  element->namespace_uri_ = namespace_uri != nullptr
                                ? namespace_uri
                                : &EXMLElement::EmptyElement().NamespaceURI();
  return element;
}

void XmlTreeAssembler::ClearNamespaces() {
  namespaces_.clear();
  known_namespaces_.clear();
  last_namespace_ = nullptr;
  last_namespace_utf8_.clear();
}

const Chaine* XmlTreeAssembler::Intern(std::string_view namespace_uri) {
  if (namespace_uri.empty()) return nullptr;
  // Most elements share the namespace of the element before them.
  if (last_namespace_ != nullptr && namespace_uri == last_namespace_utf8_) {
    return last_namespace_;
  }
  // The others are found by their text, so that a document of many
  // namespaces is read in linear time.
  const Chaine uri = XmlText(namespace_uri);
  const auto [known, added] = known_namespaces_.try_emplace(uri.str(), nullptr);
  if (added) {
    namespaces_.push_back(uri);
    known->second = &namespaces_.back();
  }
  last_namespace_ = known->second;
  last_namespace_utf8_.assign(namespace_uri);
  return last_namespace_;
}

void XmlTreeAssembler::StartElement(const XmlName& name,
                                    const char** attributes) {
  std::unique_ptr<EXMLElement> element =
      NewElement(name.local, Intern(name.uri));
  auto& element_attributes = element->attributes_;
  for (auto& declaration : declarations_) {
    element_attributes.emplace_back(std::move(declaration.first),
                                    EVariant(declaration.second));
  }
  declarations_.clear();
  for (const char** a = attributes; a[0] != nullptr; a += 2) {
    element_attributes.emplace_back(QualifiedName(a[0]),
                                    EVariant(XmlText(a[1])));
  }
  EXMLElement* raw = element.get();
  if (open_count_ == 0) {
    root_ = std::move(element);
  } else {
    open_[open_count_ - 1].element->children_.push_back(std::move(element));
  }
  // The entries of the elements closed are reused with their texts' memory.
  if (open_count_ == open_.size()) open_.emplace_back();
  Open& open = open_[open_count_++];
  open.element = raw;
  open.text.clear();
}

void XmlTreeAssembler::EndElement() {
  if (open_count_ == 0) return;
  const Open& open = open_[--open_count_];
  EXMLElement& element = *open.element;
  if (!IsSameText(element.value_.AsChaine(), open.text)) {
    element.value_ = EVariant(XmlText(open.text));
  }

  GroupChildren(element);
}

EXMLElement::NamedChildren XmlTreeAssembler::NewGroup(const Chaine& name) {
  if (spare_groups_.empty()) return {&name, {}};
  EXMLElement::NamedChildren group{&name, std::move(spare_groups_.back())};
  spare_groups_.pop_back();
  return group;
}

void XmlTreeAssembler::GroupChildren(EXMLElement& element) {
  // The groups of the children of the element's namespace, sorted by name,
  // each in document order.
  auto& groups = element.named_children_;
  const auto by_name = [](const EXMLElement::NamedChildren& group,
                          const Chaine& name) { return *group.name < name; };
  if (element.children_.size() <= kFewChildren) {
    // Few children: each goes straight into its group.
    for (const auto& child : element.children_) {
      if (child->NamespaceURI() != element.NamespaceURI()) continue;
      auto group = std::lower_bound(groups.begin(), groups.end(), child->Name(),
                                    by_name);
      if (group == groups.end() || *group->name != child->Name()) {
        group = groups.insert(group, NewGroup(child->Name()));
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
    if (groups.empty() || *groups.back().name != child->Name()) {
      groups.push_back(NewGroup(child->Name()));
    }
    groups.back().elements.push_back(child);
  }
}

void XmlTreeAssembler::Text(std::string_view piece) {
  if (open_count_ != 0) open_[open_count_ - 1].text.append(piece);
}

void XmlTreeAssembler::StartNamespace(std::string_view prefix,
                                      std::string_view uri) {
  Chaine name("xmlns");
  if (!prefix.empty()) name += ":" + XmlText(prefix);
  declarations_.emplace_back(std::move(name), XmlText(uri));
}

}  // namespace orvsepa
