#include "validation/context_path.h"

#include <string>
#include <string_view>

namespace orvsepa::validation {
namespace {

// True when a segment of path (between backslashes) is "." or "..", which
// Chaine::CombinePath resolves.
bool HasDotSegment(std::string_view path) {
  if (path.find('.') == std::string_view::npos) return false;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\') {
      const std::string_view segment = path.substr(start, i - start);
      if (segment == "." || segment == "..") return true;
      start = i + 1;
    }
  }
  return false;
}

}  // namespace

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

// Joined in one text when every join only appends its segment and the result
// has no dot segment: each step of Chaine::CombinePath would then have
// appended it too, and its resolution of dots left each step as it was. Any
// other path is joined step by step.
Chaine ContextPath::Text() const {
  if (parent_ == nullptr) return *root_;
  // Joined in a buffer that keeps its room from one finding to the next, then
  // copied at its length.
  thread_local std::string joined;
  joined.clear();
  if (AppendTo(joined) && !HasDotSegment(joined))
    return Chaine(std::string_view(joined));
  return parent_->Text().CombinePath(Segment());
}

bool ContextPath::AppendTo(std::string& text) const {
  if (parent_ == nullptr) {
    text.append(root_->View());
    return true;
  }
  if (!parent_->AppendTo(text)) return false;
  std::string formatted;
  std::string_view segment;
  if (indexed_) {
    formatted = Segment().str();
    segment = formatted;
  } else if (word_ != nullptr) {
    segment = word_;
  } else {
    segment = root_->View();
  }
  // An empty segment leaves the path as it is.
  if (segment.empty()) return true;
  // A segment that replaces the path or joins its root ("C:\...", "\\...",
  // "\...") is left to CombinePath, as any drive-like "X:" start.
  if (segment[0] == '\\' || (segment.size() >= 2 && segment[1] == ':'))
    return false;
  if (!text.empty()) {
    const char last = text.back();
    if (last != '\\' && last != '/' && last != ':') text += '\\';
  }
  text.append(segment);
  return true;
}

Chaine ContextPath::Segment() const {
  if (indexed_)
    return Chaine::Format("%s[%d]", word_, static_cast<int>(index_ + 1));
  if (word_ != nullptr) return Chaine(word_);
  return *root_;
}

}  // namespace orvsepa::validation
