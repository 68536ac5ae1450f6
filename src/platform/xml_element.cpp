#include "orvsepa/platform/xml_element.h"

#include <algorithm>
#include <cstddef>

namespace {

const Chaine kNoNamespace;
// Up to this many names of children are looked through one by one.
constexpr size_t kFewNames = 8;

}  // namespace

bool EXMLData::HasAttrib(const Chaine& name) const {
  return std::any_of(attributes_.begin(), attributes_.end(),
                     [&](const auto& a) { return a.first == name; });
}

// The first match wins. A missing attribute gives a default value, which only HasAttrib can tell
// from a real one.
EVariant EXMLData::Attrib(const Chaine& name) const {
  for (const auto& attribute : attributes_) {
    if (attribute.first == name) return attribute.second;
  }
  return EVariant();
}

// Keeps the pointer to the namespace, not a copy, so that string has to outlive the element.
EXMLElement::EXMLElement(const Chaine& name, const Chaine* namespace_uri)
    : name_(name),
      namespace_uri_(namespace_uri == nullptr ? &kNoNamespace : namespace_uri) {
}

EXMLElement::~EXMLElement() = default;

const EXMLElement& EXMLElement::EmptyElement() {
  static const EXMLElement empty(Chaine(), nullptr);
  return empty;
}

const EXMLElement::NamedChildren* EXMLElement::Find(const Chaine& name) const {
  // Most elements have children of a few names, told apart by their lengths
  // before any byte is compared; more are searched by halves, the groups
  // being sorted by name.
  if (named_children_.size() <= kFewNames) {
    for (const NamedChildren& group : named_children_) {
      if (*group.name == name) return &group;
    }
    return nullptr;
  }
  const auto group = std::lower_bound(
      named_children_.begin(), named_children_.end(), name,
      [](const NamedChildren& g, const Chaine& n) { return *g.name < n; });
  if (group == named_children_.end() || *group->name != name) return nullptr;
  return &*group;
}

bool EXMLElement::Exist(const Chaine& name, unsigned int index) const {
  return index < Size(name);
}

const EXMLElement& EXMLElement::operator[](const Chaine& name) const {
  return Get(name, 0);
}

unsigned int EXMLElement::Size(const Chaine& name) const {
  const NamedChildren* group = Find(name);
  return group == nullptr ? 0
                          : static_cast<unsigned int>(group->elements.size());
}

const EXMLElement& EXMLElement::Get(const Chaine& name,
                                    unsigned int index) const {
  const NamedChildren* group = Find(name);
  if (group == nullptr || index >= group->elements.size()) {
    return EmptyElement();
  }
  return *group->elements[index];
}
