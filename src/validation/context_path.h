// ContextPath: the context of a finding, held as the parent's path and one
// segment, and built into its text only when a finding is reported, so that a
// check that reports nothing builds no text at all.
#ifndef ORVSEPA_SRC_VALIDATION_CONTEXT_PATH_H_
#define ORVSEPA_SRC_VALIDATION_CONTEXT_PATH_H_

#include <cstddef>
#include <string>

#include "orvsepa/foundation/chaine.h"

namespace orvsepa::validation {

// A path refers to its parent and to the texts it is given: it lives on the
// stack of the check it is made for, no longer than they do. Its text is the
// parent's text joined with the segment by Chaine::CombinePath, as eager
// joining would have built it.
//
// Example:
//   const ContextPath transaction(block, transfer.Creditor().Name());
//   CheckParty(transfer.Creditor(), messages,
//              ContextPath(transaction, "Cr\xE9" "diteur"));
class ContextPath {
 public:
  // The path whose text is root.
  explicit ContextPath(const Chaine& root) : root_(&root) {}
  // parent joined with the literal segment.
  ContextPath(const ContextPath& parent, const char* segment)
      : parent_(&parent), word_(segment) {}
  // parent joined with segment.
  ContextPath(const ContextPath& parent, const Chaine& segment)
      : parent_(&parent), root_(&segment) {}
  // parent joined with the list member's segment "word[index + 1]".
  ContextPath(const ContextPath& parent, const char* word, size_t index)
      : parent_(&parent), word_(word), index_(index), indexed_(true) {}
  // parent joined with the segment of a list member known by a name: the
  // name, or "word[index + 1]" when the name is empty.
  ContextPath(const ContextPath& parent, const Chaine& name, const char* word,
              size_t index);

  // A path never refers to a text that dies before it.
  explicit ContextPath(Chaine&&) = delete;
  ContextPath(const ContextPath&, Chaine&&) = delete;
  ContextPath(const ContextPath&, Chaine&&, const char*, size_t) = delete;

  ContextPath(const ContextPath&) = delete;
  ContextPath& operator=(const ContextPath&) = delete;

  // The text of the path.
  Chaine Text() const;

 private:
  // Appends the path's text to text when every join of it only appends its
  // segment; false, text being unusable, otherwise.
  bool AppendTo(std::string& text) const;
  Chaine Segment() const;

  const ContextPath* parent_ = nullptr;
  // The root's text, or the segment when it is a Chaine.
  const Chaine* root_ = nullptr;
  // The literal segment, or the word of an indexed one.
  const char* word_ = nullptr;
  size_t index_ = 0;
  bool indexed_ = false;
};

}  // namespace orvsepa::validation

#endif  // ORVSEPA_SRC_VALIDATION_CONTEXT_PATH_H_
