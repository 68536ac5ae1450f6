#include <gtest/gtest.h>

#include "orvsepa/foundation/process_dictionary.h"
#include "validation/finding_catalogue.h"

namespace {

using orvsepa::validation::EnglishWanted;
using orvsepa::validation::LanguageScope;

// A scope keeps the language the process asked for as it was made; without
// one, each finding asks the process.
TEST(LanguageScope, KeepsTheLanguageAskedAsItIsMade) {
  EProcessDictionary::Set("App.Language", "en");
  {
    const LanguageScope scope;
    EProcessDictionary::Set("App.Language", "fr");
    EXPECT_TRUE(EnglishWanted());
    {
      const LanguageScope inner;
      EXPECT_FALSE(EnglishWanted());
    }
    EXPECT_TRUE(EnglishWanted());
  }
  EXPECT_FALSE(EnglishWanted());
  EProcessDictionary::Set("App.Language", "en-US");
  EXPECT_TRUE(EnglishWanted());
  EProcessDictionary::Remove("App.Language");
  EXPECT_FALSE(EnglishWanted());
}

}  // namespace
