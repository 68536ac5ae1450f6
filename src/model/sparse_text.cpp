/*
 * Keeps a text on the heap and allocates it only when a non-empty one is first assigned or copied.
 */
#include "orvsepa/model/sparse_text.h"

namespace orvsepa::model {

SparseText::SparseText(const SparseText& other)
    : text_(other.IsEmpty() ? nullptr
                            : std::make_unique<Chaine>(*other.text_)) {}

SparseText& SparseText::operator=(const SparseText& other) {
  if (this != &other) *this = other.Get();
  return *this;
}

SparseText& SparseText::operator=(const Chaine& text) {
  // Once allocated, the object is reused, even when the new text is empty.
  if (text_) {
    *text_ = text;
  } else if (!text.IsEmpty()) {
    text_ = std::make_unique<Chaine>(text);
  }
  return *this;
}

SparseText::~SparseText() = default;

const Chaine& SparseText::Empty() {
  static const Chaine empty;
  return empty;
}

}  // namespace orvsepa::model
