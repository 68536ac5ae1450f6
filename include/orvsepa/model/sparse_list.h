// orvsepa::model::SparseList, how the model holds a list that is most often
// empty (the regulatory reportings of a transaction).
#ifndef ORVSEPA_MODEL_SPARSE_LIST_H_
#define ORVSEPA_MODEL_SPARSE_LIST_H_

#include <cstddef>
#include <memory>
#include <vector>

namespace orvsepa::model {

// A list of values held as a pointer to its vector, null until a value is
// added: one pointer while empty instead of a whole vector in every object. A
// value type: a copy copies the values. T may be incomplete where the list is
// declared, as with a vector.
template <typename T>
class SparseList {
 public:
  SparseList() = default;
  SparseList(const SparseList& other)
      : items_(other.empty()
                   ? nullptr
                   : std::make_unique<std::vector<T>>(*other.items_)) {}
  SparseList& operator=(const SparseList& other) {
    if (this != &other) {
      items_ = other.empty() ? nullptr
                             : std::make_unique<std::vector<T>>(*other.items_);
    }
    return *this;
  }
  ~SparseList() = default;

  size_t size() const { return items_ ? items_->size() : 0; }
  bool empty() const { return size() == 0; }
  // REQUIRES: i < size().
  const T& operator[](size_t i) const { return (*items_)[i]; }
  const T* begin() const { return items_ ? items_->data() : nullptr; }
  const T* end() const {
    return items_ ? items_->data() + items_->size() : nullptr;
  }
  void push_back(const T& value) {
    if (!items_) items_ = std::make_unique<std::vector<T>>();
    items_->push_back(value);
  }
  void clear() { items_.reset(); }

 private:
  std::unique_ptr<std::vector<T>> items_;
};

}  // namespace orvsepa::model

#endif  // ORVSEPA_MODEL_SPARSE_LIST_H_
