#include "validation/context_path.h"

namespace orvsepa::validation {

ContextPath::ContextPath(const ContextPath& parent, const Chaine& name,
                         const char* word, size_t index)
    : parent_(&parent) {
  if (name.IsEmpty()) {
    word_ = word;
    index_ = index;
    indexed_ = true;
  } else {
    root_ = &name;
  }
}

Chaine ContextPath::Text() const {
  if (parent_ == nullptr) return *root_;
  return parent_->Text().CombinePath(Segment());
}

Chaine ContextPath::Segment() const {
  if (indexed_)
    return Chaine::Format("%s[%d]", word_, static_cast<int>(index_ + 1));
  if (word_ != nullptr) return Chaine(word_);
  return *root_;
}

}  // namespace orvsepa::validation
