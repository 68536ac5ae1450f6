// EBankingDataValidationMessage: one finding of a validation, with its level,
// its text, the context path of the node it is about and its stable code.
#ifndef ORVSEPA_VALIDATION_VALIDATION_MESSAGE_H_
#define ORVSEPA_VALIDATION_VALIDATION_MESSAGE_H_

#include <cstdint>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

namespace orvsepa::validation {
struct FindingMaker;
}

// A finding: a level, a description (a fixed sentence in Windows-1252, French
// unless the process dictionary's "App.Language" is "en"), a context (the
// backslash-separated path of the node, empty for the document root) and a
// code that names its kind. A value type.
class ORVSEPA_EXPORT EBankingDataValidationMessage {
 public:
  enum LevelCode : int32_t {
    LevelCriticalError = 0,  // the data cannot be used at all
    LevelError = 1,    // the data breaks a rule of the model or of the format
    LevelWarning = 2,  // the data will be used but altered, or is doubtful
  };

  // An empty finding. Its level is LevelWarning, the mildest one, so that a
  // finding nobody filled in never blocks an export.
  EBankingDataValidationMessage() = default;
  EBankingDataValidationMessage(LevelCode level, const Chaine& description,
                                const Chaine& context);
  // A finding of a known kind: code is its stable name ("CT.AMOUNT.TOO_LARGE"),
  // the same whatever the language of the description.
  EBankingDataValidationMessage(LevelCode level, Chaine description,
                                Chaine context, Chaine code);
  EBankingDataValidationMessage(const EBankingDataValidationMessage& other);
  EBankingDataValidationMessage& operator=(
      const EBankingDataValidationMessage& other);
  // A moved-from finding has an empty code.
  EBankingDataValidationMessage(EBankingDataValidationMessage&& other) noexcept;
  EBankingDataValidationMessage& operator=(
      EBankingDataValidationMessage&& other) noexcept;
  virtual ~EBankingDataValidationMessage();

  LevelCode Level() const { return level_; }
  const Chaine& Description() const {
    return shared_description_ != nullptr ? *shared_description_ : description_;
  }
  const Chaine& Context() const { return context_; }
  // The stable code of the kind of finding, listed in docs/findings.md; empty
  // for a finding built without one.
  const Chaine& Code() const { return code_ != nullptr ? *code_ : NoCode(); }

  bool IsCriticalError() const { return level_ == LevelCriticalError; }
  // A critical error is also an error.
  bool IsError() const {
    return level_ == LevelCriticalError || level_ == LevelError;
  }

  // "context: description", or the description alone when the context is empty.
  Chaine Summary() const;

 private:
  friend struct orvsepa::validation::FindingMaker;

  // A finding of the library's catalogue whose description and code are
  // texts the catalogue keeps for the life of the process and never changes.
  EBankingDataValidationMessage(LevelCode level,
                                const Chaine* shared_description,
                                Chaine description, Chaine context,
                                const Chaine* shared_code);

  // The empty code of a finding without one, never destroyed.
  static const Chaine& NoCode();
  // Frees the code when this finding owns it.
  void ReleaseCode() noexcept;

  LevelCode level_ = LevelWarning;
  // True when code_ is a text of this finding's own, made for it and freed
  // with it; false when it is shared or null.
  bool owns_code_ = false;
  // The description is the shared text when it is set, description_
  // otherwise: a copy shares it as its original does.
  const Chaine* shared_description_ = nullptr;
  // The code: a text of the catalogue, one of this finding's own, or null for
  // none.
  const Chaine* code_ = nullptr;
  Chaine description_;
  Chaine context_;
};

#endif  // ORVSEPA_VALIDATION_VALIDATION_MESSAGE_H_
