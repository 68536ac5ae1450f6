#include "validation/finding_catalogue.h"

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

}  // namespace

bool EnglishWanted() {
  if (scoped_english >= 0) return scoped_english == 1;
  return DictionaryAsksEnglish();
}

LanguageScope::LanguageScope() : previous_(scoped_english) {
  scoped_english = DictionaryAsksEnglish() ? 1 : 0;
}

LanguageScope::~LanguageScope() { scoped_english = previous_; }

}  // namespace orvsepa::validation
