#include "platform/iso7064.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The remainder taken one character at a time, as the standard defines it.
int ReferenceMod97(const std::string& text, int remainder) {
  int value = remainder;
  for (const char c : text) {
    if (c >= '0' && c <= '9') {
      value = (value * 10 + (c - '0')) % 97;
    } else if (c >= 'A' && c <= 'Z') {
      value = (value * 100 + (c - 'A' + 10)) % 97;
    } else {
      return -1;
    }
  }
  return value;
}

TEST(Mod97, GivesTheRemaindersOfKnownNumbers) {
  EXPECT_EQ(orvsepa::Mod97("30006000011234567890189FR76"), 1);
  EXPECT_EQ(orvsepa::Mod97(""), 0);
  EXPECT_EQ(orvsepa::Mod97("", 42), 42);
  EXPECT_EQ(orvsepa::Mod97("97"), 0);
  EXPECT_EQ(orvsepa::Mod97("99999999999999999999999999999999999999"),
            ReferenceMod97("99999999999999999999999999999999999999", 0));
}

// Texts of every length up to 40, mostly digits so that runs of eight and
// their ends fall at every place, with letters and foreign characters among
// them, continued from every remainder.
TEST(Mod97, AgreesWithTheDefinitionOnMixedTexts) {
  const std::string alphabet = "0123456789012345678901234567890123456789AZM";
  const std::string foreign = " a/:@[\xE9";
  std::mt19937 random(20270102);
  for (int round = 0; round < 20000; ++round) {
    std::string text(random() % 41, '0');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    if (!text.empty() && random() % 8 == 0)
      text[random() % text.size()] = foreign[random() % foreign.size()];
    const int remainder = static_cast<int>(random() % 97);
    ASSERT_EQ(orvsepa::Mod97(text, remainder), ReferenceMod97(text, remainder))
        << '"' << text << "\" from " << remainder;
  }
}

}  // namespace
