// orvsepa::model::SparseText, how the model holds a text that is most often
// empty (an instruction identification, a LEI, a UETR, an issuer).
#ifndef ORVSEPA_MODEL_SPARSE_TEXT_H_
#define ORVSEPA_MODEL_SPARSE_TEXT_H_

#include <cstddef>
#include <memory>
#include <string_view>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

namespace orvsepa::model {

// A text held as a pointer to its Chaine, null until a text is given: one
// pointer while empty instead of a whole Chaine in every object. It reads as
// the const Chaine& it holds, the empty text while none was given. Once given,
// the Chaine stays for the life of the object, an empty text included, so that
// a reference taken from it stays valid as a member's would. A value type: a
// copy copies the text.
class ORVSEPA_EXPORT SparseText {
 public:
  SparseText() = default;
  SparseText(const SparseText& other);
  SparseText& operator=(const SparseText& other);
  SparseText& operator=(const Chaine& text);
  ~SparseText();

  const Chaine& Get() const { return text_ ? *text_ : Empty(); }
  operator const Chaine&() const { return Get(); }  // NOLINT
  bool IsEmpty() const { return !text_ || text_->IsEmpty(); }
  size_t Length() const { return text_ ? text_->Length() : 0; }
  std::string_view View() const { return Get().View(); }

 private:
  static const Chaine& Empty();

  std::unique_ptr<Chaine> text_;
};

}  // namespace orvsepa::model

#endif  // ORVSEPA_MODEL_SPARSE_TEXT_H_
