// UTF-8 text brought into Windows-1252: Latin letters the code page lacks keep
// their letter, decomposed accents join their letter, other scripts give "?".
#include <gtest/gtest.h>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/serializers/payment_serializer_tools.h"

namespace {

TEST(ChaineFromUtf8, LatinLettersOutsideTheCodePageKeepTheirLetter) {
  struct Case {
    const char* utf8;
    const char* windows_1252;
  } cases[] = {
      {"Łódź Spółka",
       "L\xF3"
       "dz Sp\xF3lka"},
      {"Dvořák", "Dvor\xE1k"},
      {"Ősz Erzsébet",
       "Osz Erzs\xE9"
       "bet"},
      {"Ștefan Țepeș", "Stefan Tepes"},
      {"Đorđe İstanbul ı", "Dorde Istanbul i"},
      {"Nguyễn Thị Ánh", "Nguy\xEAn Thi \xC1nh"},  // accents the code page has
      {"ĳsselmeer Ǆ", "ijsselmeer D\x8E"},
      {"ﬁnance ﬄ", "finance ffl"},
      {"Straße GROẞ",
       "Stra\xDF"
       "e GROSS"},
      {"Œuvre Škoda", "\x8Cuvre \x8Akoda"},  // already in the code page
      {"€ 12 ?", "\x80 12 ?"},
      {"Москва 北京 😀", "?????? ?? ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Chaine::FromUtf8(c.utf8), c.windows_1252);
  }
}

TEST(ChaineFromUtf8, DecomposedAccentsJoinTheirLetter) {
  struct Case {
    const char* utf8;
    const char* windows_1252;
  } cases[] = {
      {"e\xCC\x81t\xC3\xA9", "\xE9t\xE9"},  // e + acute, then é
      {"A\xCC\x8A"
       "ngstr\xC3\xB6m",
       "\xC5ngstr\xF6m"},     // A + ring
      {"Z\xCC\x8C", "\x8E"},  // Z + caron gives Ž
      {"x\xCC\x81", "x"},     // no such letter: dropped
      {"\xCC\x81"
       "a",
       "a"},  // nothing to join
      {"1\xCC\x88", "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Chaine::FromUtf8(c.utf8), c.windows_1252);
  }
}

TEST(ChaineFromUtf8, TransliteratedTextReachesTheFilesWithoutLoss) {
  const Chaine name = Chaine::FromUtf8("Łódź Spółka Cœur Straße");
  EXPECT_EQ(EPaymentSerializerTools::ToSEPAChars(name),
            "Lodz Spolka Coeur Strasse");
  EXPECT_EQ(EPaymentSerializerTools::ToCFONBChars(name),
            "LODZ SPOLKA COEUR STRASSE");
}

}  // namespace
