// orvsepa::model::PointerList, how the model holds a list of owned objects that
// most often has one (the entries of a remittance information).
#ifndef ORVSEPA_MODEL_POINTER_LIST_H_
#define ORVSEPA_MODEL_POINTER_LIST_H_

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace orvsepa::model {

// A list of owned objects: a single non-null one held in place, two or more (or
// a null one) in a vector behind a pointer. One object costs two pointers
// instead of a vector and its own allocation. The elements are contiguous in
// either form. Not copyable: the owner clones the elements.
template <typename T>
class PointerList {
 public:
  using Element = std::unique_ptr<T>;

  PointerList() = default;
  PointerList(const PointerList&) = delete;
  PointerList& operator=(const PointerList&) = delete;
  ~PointerList() = default;

  size_t size() const {
    if (more_) return more_->size();
    return one_ ? 1 : 0;
  }
  bool empty() const { return size() == 0; }
  // REQUIRES: i < size().
  const Element& operator[](size_t i) const { return begin()[i]; }
  const Element* begin() const { return more_ ? more_->data() : &one_; }
  const Element* end() const { return begin() + size(); }

  void reserve(size_t count) {
    if (count > 1) Spread().reserve(count);
  }
  void push_back(Element element) {
    if (!more_ && !one_ && element) {
      one_ = std::move(element);
    } else {
      Spread().push_back(std::move(element));
    }
  }
  void emplace_back(T* element) { push_back(Element(element)); }

 private:
  // Moves the list into the vector form.
  std::vector<Element>& Spread() {
    if (!more_) {
      auto more = std::make_unique<std::vector<Element>>();
      if (one_) more->push_back(std::move(one_));
      more_ = std::move(more);
    }
    return *more_;
  }

  Element one_;  // the only element, when more_ is null
  std::unique_ptr<std::vector<Element>> more_;
};

}  // namespace orvsepa::model

#endif  // ORVSEPA_MODEL_POINTER_LIST_H_
