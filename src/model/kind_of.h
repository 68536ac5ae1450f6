// Quick tests of the kind of a polymorphic node, for the checks that ask it
// of every transaction: the answers of typeid and dynamic_cast, found by
// comparing type_info objects by address in the common cases.
#ifndef ORVSEPA_SRC_MODEL_KIND_OF_H_
#define ORVSEPA_SRC_MODEL_KIND_OF_H_

#include <type_traits>
#include <typeinfo>

namespace orvsepa::model {

// True when node is exactly a T. The same type_info object is the same
// class; a class known through another object (across shared libraries)
// answers false, which the callers take as a host's own kind.
template <class T, class Node>
bool IsExactly(const Node& node) {
  return &typeid(node) == &typeid(T);
}

// dynamic_cast<const T*>(node), at once when node is exactly a T, or exactly
// an Other, a class that is no T.
template <class T, class Other, class Node>
const T* KindOf(const Node* node) {
  static_assert(!std::is_base_of_v<T, Other>);
  if (node == nullptr) return nullptr;
  const std::type_info& type = typeid(*node);
  if (&type == &typeid(T)) return static_cast<const T*>(node);
  if (&type == &typeid(Other)) return nullptr;
  return dynamic_cast<const T*>(node);
}

// dynamic_cast<const T*>(node), at once when node is exactly a T.
template <class T, class Node>
const T* KindOf(const Node* node) {
  if (node == nullptr) return nullptr;
  if (&typeid(*node) == &typeid(T)) return static_cast<const T*>(node);
  return dynamic_cast<const T*>(node);
}

}  // namespace orvsepa::model

#endif  // ORVSEPA_SRC_MODEL_KIND_OF_H_
