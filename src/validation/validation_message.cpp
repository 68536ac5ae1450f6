/*
 * Builds, copies, moves and prints one validation finding. Its code is either a heap Chaine the
 * finding owns or a pointer it borrows, and owns_code_ tells which. The constructors set flag and
 * pointer as a pair, copies duplicate only an owned code, moves hand it over, and ReleaseCode is
 * where it is deleted.
 */
#include "orvsepa/validation/validation_message.h"

#include <utility>

EBankingDataValidationMessage::EBankingDataValidationMessage(
    LevelCode level, const Chaine& description, const Chaine& context)
    : level_(level), description_(description), context_(context) {}

EBankingDataValidationMessage::EBankingDataValidationMessage(LevelCode level,
                                                             Chaine description,
                                                             Chaine context,
                                                             Chaine code)
    : level_(level),
      description_(std::move(description)),
      context_(std::move(context)) {
  // An empty code allocates nothing, so owns_code_ is set only along with a heap Chaine that has
  // to be deleted.
  if (!code.IsEmpty()) {
    code_ = new Chaine(std::move(code));
    owns_code_ = true;
  }
}

// Stores both pointers without copying the texts. They must outlive this finding and its copies,
// which point to the same texts.
EBankingDataValidationMessage::EBankingDataValidationMessage(
    LevelCode level, const Chaine* shared_description, Chaine description,
    Chaine context, const Chaine* shared_code)
    : level_(level),
      shared_description_(shared_description),
      code_(shared_code),
      description_(std::move(description)),
      context_(std::move(context)) {}

EBankingDataValidationMessage::EBankingDataValidationMessage(
    const EBankingDataValidationMessage& other)
    : level_(other.level_),
      shared_description_(other.shared_description_),
      description_(other.description_),
      context_(other.context_) {
  // Made last: nothing is left to fail once this finding owns its code.
  if (other.owns_code_) {
    // An owned code needs its own copy, or two destructors would delete the same Chaine.
    code_ = new Chaine(*other.code_);
    owns_code_ = true;
  } else {
    code_ = other.code_;
  }
}

EBankingDataValidationMessage& EBankingDataValidationMessage::operator=(
    const EBankingDataValidationMessage& other) {
  if (this == &other) return *this;
  // Every copy that may fail is made before this finding changes.
  EBankingDataValidationMessage copy(other);
  *this = std::move(copy);
  return *this;
}

EBankingDataValidationMessage::EBankingDataValidationMessage(
    EBankingDataValidationMessage&& other) noexcept
    : level_(other.level_),
      owns_code_(other.owns_code_),
      shared_description_(other.shared_description_),
      code_(other.code_),
      description_(std::move(other.description_)),
      context_(std::move(other.context_)) {
  // The source gives up the code, or its destructor would delete it under the new owner.
  other.owns_code_ = false;
  other.code_ = nullptr;
}

EBankingDataValidationMessage& EBankingDataValidationMessage::operator=(
    EBankingDataValidationMessage&& other) noexcept {
  // Moving onto itself must stop here, since ReleaseCode would delete the very code that is read
  // back below.
  if (this == &other) return *this;
  ReleaseCode();
  level_ = other.level_;
  owns_code_ = other.owns_code_;
  shared_description_ = other.shared_description_;
  code_ = other.code_;
  description_ = std::move(other.description_);
  context_ = std::move(other.context_);
  other.owns_code_ = false;
  other.code_ = nullptr;
  return *this;
}

EBankingDataValidationMessage::~EBankingDataValidationMessage() {
  ReleaseCode();
}

void EBankingDataValidationMessage::ReleaseCode() noexcept {
  if (owns_code_) delete code_;
  owns_code_ = false;
  code_ = nullptr;
}

const Chaine& EBankingDataValidationMessage::NoCode() {
  // Never deleted, so the reference stays valid even during static destruction.
  static const Chaine* const empty = new Chaine();
  return *empty;
}

// A context "Emetteur" and a description "absent" give "Emetteur: absent".
Chaine EBankingDataValidationMessage::Summary() const {
  if (context_.IsEmpty()) return Description();
  return Chaine::Format("%s: %s", context_.c_str(), Description().c_str());
}
