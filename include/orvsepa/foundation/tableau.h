// PTableau: the ordered sequence of the interface, which the documents hold
// their repeated members in and the format registry returns its descriptors in.
#ifndef ORVSEPA_FOUNDATION_TABLEAU_H_
#define ORVSEPA_FOUNDATION_TABLEAU_H_

#include <cassert>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

// An ordered sequence of values with 0-based indexes. Stores copies; a copy of
// the sequence is independent of its original. Appending is amortised constant
// time. Index accessors do not test the index beyond a debug assertion.
template <typename T>
class PTableau {
 public:
  using value_type = T;
  using iterator = typename std::vector<T>::iterator;
  using const_iterator = typename std::vector<T>::const_iterator;

  PTableau() = default;
  PTableau(std::initializer_list<T> values) : items_(values) {}

  unsigned int Count() const {
    return static_cast<unsigned int>(items_.size());
  }
  bool IsEmpty() const { return items_.empty(); }

  // REQUIRES: i < Count().
  const T& operator[](size_t i) const {
    assert(i < items_.size());
    return items_[i];
  }
  T& operator[](size_t i) {
    assert(i < items_.size());
    return items_[i];
  }

  // Appends a copy at the end.
  void Add(const T& value) { items_.push_back(value); }
  void Add(T&& value) { items_.push_back(std::move(value)); }
  // Inserts before index i; i == Count() appends. REQUIRES: i <= Count().
  void Insert(size_t i, const T& value) {
    assert(i <= items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i), value);
  }
  void Insert(size_t i, T&& value) {
    assert(i <= items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(i),
                  std::move(value));
  }
  // Removes the element at index i. REQUIRES: i < Count().
  void Remove(size_t i) {
    assert(i < items_.size());
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // Removes every element.
  void RemoveAll() { items_.clear(); }
  // Prepares room for n elements, so that appending them allocates once.
  void Reserve(size_t n) { items_.reserve(n); }

  iterator begin() { return items_.begin(); }
  iterator end() { return items_.end(); }
  const_iterator begin() const { return items_.begin(); }
  const_iterator end() const { return items_.end(); }
  size_t size() const { return items_.size(); }

  friend bool operator==(const PTableau& a, const PTableau& b) {
    return a.items_ == b.items_;
  }

 private:
  std::vector<T> items_;
};

#endif  // ORVSEPA_FOUNDATION_TABLEAU_H_
