#include "validation/finding_catalogue.h"

#include <functional>
#include <iterator>
#include <utility>

#include "orvsepa/foundation/process_dictionary.h"

namespace orvsepa::validation {
namespace {

// The language of the innermost LanguageScope of the thread: 1 English, 0
// French, -1 none.
thread_local int scoped_english = -1;

bool DictionaryAsksEnglish() {
  const Chaine language = EProcessDictionary::Get("App.Language").Trim();
  if (language.Length() < 2) return false;
  if ((language[0] != 'e' && language[0] != 'E') ||
      (language[1] != 'n' && language[1] != 'N'))
    return false;
  return language.Length() == 2 || language[2] == '_' || language[2] == '-';
}

// The texts of one kind as the findings share them.
struct SharedTexts {
  Chaine french;
  Chaine english;
  Chaine code;
};

// The shared texts of every kind, in the catalogue's order. Made on first use
// and never destroyed, so that a finding stays whole as long as the process
// runs, in the destructors of static objects too.
const SharedTexts* CatalogueTexts() {
  static const SharedTexts* const texts = [] {
    auto* made = new SharedTexts[std::size(kFindingKinds)];
    for (size_t i = 0; i < std::size(kFindingKinds); ++i) {
      made[i].french = Chaine(kFindingKinds[i].french);
      made[i].english = Chaine(kFindingKinds[i].english);
      made[i].code = Chaine(kFindingKinds[i].code);
    }
    return made;
  }();
  return texts;
}

// The shared texts of the kind, or null for a kind outside the catalogue.
const SharedTexts* TextsOf(const FindingKind& kind) {
  const std::less<const FindingKind*> before;
  if (before(&kind, std::begin(kFindingKinds)) ||
      !before(&kind, std::end(kFindingKinds)))
    return nullptr;
  return CatalogueTexts() + (&kind - std::begin(kFindingKinds));
}

}  // namespace

EBankingDataValidationMessage FindingMaker::Fixed(const FindingKind& kind,
                                                  bool english,
                                                  Chaine context) {
  const SharedTexts* texts = TextsOf(kind);
  if (texts == nullptr) {
    return EBankingDataValidationMessage(
        kind.level, Chaine(english ? kind.english : kind.french),
        std::move(context), Chaine(kind.code));
  }
  return EBankingDataValidationMessage(
      kind.level, english ? &texts->english : &texts->french, Chaine(),
      std::move(context), &texts->code);
}

EBankingDataValidationMessage FindingMaker::Filled(const FindingKind& kind,
                                                   Chaine description,
                                                   Chaine context) {
  const SharedTexts* texts = TextsOf(kind);
  if (texts == nullptr) {
    return EBankingDataValidationMessage(kind.level, std::move(description),
                                         std::move(context), Chaine(kind.code));
  }
  return EBankingDataValidationMessage(kind.level, nullptr,
                                       std::move(description),
                                       std::move(context), &texts->code);
}

bool EnglishWanted() {
  if (scoped_english >= 0) return scoped_english == 1;
  return DictionaryAsksEnglish();
}

LanguageScope::LanguageScope() : previous_(scoped_english) {
  scoped_english = DictionaryAsksEnglish() ? 1 : 0;
}

LanguageScope::~LanguageScope() { scoped_english = previous_; }

}  // namespace orvsepa::validation
