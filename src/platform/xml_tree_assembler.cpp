#include "platform/xml_tree_assembler.h"

#include <algorithm>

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

}  // namespace

XmlTreeAssembler::XmlTreeAssembler(std::deque<Chaine>& namespaces)
    : namespaces_(namespaces) {}

XmlTreeAssembler::~XmlTreeAssembler() = default;

std::unique_ptr<EXMLElement> XmlTreeAssembler::TakeRoot() {
  open_.clear();
  declarations_.clear();
  return std::move(root_);
}

void XmlTreeAssembler::ClearNamespaces() {
  namespaces_.clear();
  last_namespace_ = nullptr;
  last_namespace_utf8_.clear();
}

const Chaine* XmlTreeAssembler::Intern(std::string_view namespace_uri) {
  if (namespace_uri.empty()) return nullptr;
  // Most elements share the namespace of the element before them.
  if (last_namespace_ != nullptr && namespace_uri == last_namespace_utf8_) {
    return last_namespace_;
  }
  const Chaine uri = XmlText(namespace_uri);
  last_namespace_ = nullptr;
  for (const Chaine& known : namespaces_) {
    if (known == uri) last_namespace_ = &known;
  }
  if (last_namespace_ == nullptr) {
    namespaces_.push_back(uri);
    last_namespace_ = &namespaces_.back();
  }
  last_namespace_utf8_.assign(namespace_uri);
  return last_namespace_;
}

void XmlTreeAssembler::StartElement(const XmlName& name,
                                    const char** attributes) {
  auto element = std::unique_ptr<EXMLElement>(
      new EXMLElement(XmlText(name.local), Intern(name.uri)));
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
  if (open_.empty()) {
    root_ = std::move(element);
  } else {
    open_.back().element->children_.push_back(std::move(element));
  }
  open_.push_back(Open{raw, std::string()});
}

void XmlTreeAssembler::EndElement() {
  if (open_.empty()) return;
  EXMLElement& element = *open_.back().element;
  element.value_ = EVariant(XmlText(open_.back().text));
  open_.pop_back();

  GroupChildren(element);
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
        group = groups.insert(group, {&child->Name(), {}});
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
      groups.push_back({&child->Name(), {}});
    }
    groups.back().elements.push_back(child);
  }
}

void XmlTreeAssembler::Text(std::string_view piece) {
  if (!open_.empty()) open_.back().text.append(piece);
}

void XmlTreeAssembler::StartNamespace(std::string_view prefix,
                                      std::string_view uri) {
  Chaine name("xmlns");
  if (!prefix.empty()) name += ":" + XmlText(prefix);
  declarations_.emplace_back(std::move(name), XmlText(uri));
}

}  // namespace orvsepa
