/*
 * Checks the text conversions, accepted-character tests and date writing of
 * EPaymentSerializerTools for the SEPA and CFONB character sets. Tables of worked texts fix the
 * visible results, then two loops over all 256 byte values compare the tools with a second model
 * written here: ExpectedAccepted maps one byte, and ExpectedSepa and ExpectedCfonb filter the
 * result through the two sets. Since that model handles single bytes, the collapsing of spaces is
 * tested apart, on whole texts. A change to a set or a mapping has to be made in the tools and in
 * this model together.
 */
#include "orvsepa/serializers/payment_serializer_tools.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>

namespace {

using Tools = EPaymentSerializerTools;

constexpr std::string_view kSepaSet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz/-?:().,'+ ";
constexpr std::string_view kCfonbSet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ*-./)( ";

// A zero byte is looked up like any other, because the view's length, not a terminator, bounds the
// search; neither set contains it, so the answer for it is false.
bool InSet(std::string_view set, char c) {
  return set.find(c) != std::string_view::npos;
}

struct Conversion {
  const char* input;  // Windows-1252
  const char* output;
};

// N is deduced from the array, so a table can grow without a count to update. The converter comes
// in as a function pointer, which lets the same loop serve both character sets.
template <size_t N>
void ExpectConversions(Chaine (*convert)(const Chaine&),
                       const Conversion (&cases)[N]) {
  for (const Conversion& c : cases) {
    // The inputs hold Windows-1252 bytes, so the trace converts them to UTF-8 to stay readable in
    // the test output.
    SCOPED_TRACE(testing::Message() << "[" << Chaine(c.input).ToUtf8() << "]");
    EXPECT_EQ(convert(c.input), c.output);
  }
}

TEST(EPaymentSerializerTools, ToSEPACharsUnaccentsSubstitutesAndFilters) {
  // A hex escape in C++ swallows every hex digit after it, so a literal is split where the next
  // letter is one: "\xDF" "e" would otherwise be read as a single escape. The first row shows the
  // order of the work: the ampersand turns into a space, and the three spaces now in a row become
  // one.
  const Conversion cases[] = {
      {"Soci\xE9t\xE9 G\xE9n\xE9rale & Fils", "Societe Generale Fils"},
      // The SEPA set holds the apostrophe, yet it becomes a space.
      {"l'\xE9t\xE9", "l ete"},
      {"a\tb", "a b"},
      {"a\\b", "a/b"},
      {"[x]{y}", "(x)(y)"},
      {"\"Dupont\" | Cie", " Dupont Cie"},
      // No letter is lost: those spelled with two letters, and those of the
      // code page without an accented equivalent.
      {"Stra\xDF"
       "e",
       "Strasse"},
      {"\x8Cuvre \x9Cuf", "OEuvre oeuf"},
      {"\xDEingvellir \xFEorn", "THingvellir thorn"},
      {"\x8Akoda \x9A"
       "parta \x8Eupa \x9E"
       "ena",
       "Skoda sparta Zupa zena"},
      {"\x9F\xFF \x83 n\xBA 1\xAA", "Yy f no 1a"},
      {"\x80", ""},
      {"M\xFCller+Co: 50%", "Muller+Co: 50"},
      {"\xC6\xD8\xC5 \xE6\xF8\xE5 \xDD\xFD \xD0\xF0 \xD1\xF1 \xC7\xE7",
       "AOA aoa Yy Dd Nn Cc"},
      {"\xC0\xC1\xC2\xC3\xC4 \xC8\xC9\xCA\xCB \xCC\xCD\xCE\xCF "
       "\xD2\xD3\xD4\xD5\xD6 \xD9\xDA\xDB\xDC",
       "AAAAA EEEE IIII OOOOO UUUU"},
      {"\xE0\xE1\xE2\xE3\xE4 \xE8\xE9\xEA\xEB \xEC\xED\xEE\xEF "
       "\xF2\xF3\xF4\xF5\xF6 \xF9\xFA\xFB\xFC",
       "aaaaa eeee iiii ooooo uuuu"},
      {"\xD7\xF7\xB5\xA9", ""},
      {"Dupont (Paris) 75/01-A?'+ ", "Dupont (Paris) 75/01-A? + "},
      {"", ""},
  };
  ExpectConversions(&Tools::ToSEPAChars, cases);
}

TEST(EPaymentSerializerTools, ToCFONBCharsAlsoUpperCasesAndReplacesSigns) {
  // Commas and colons become full stops and a plus becomes a space, where SEPA keeps all three.
  // For example "M\xFCller+Co: 50%" loses its accent, gets a space for the plus and a full stop
  // for the colon, drops the percent sign and ends as "MULLER CO. 50".
  const Conversion cases[] = {
      {"Dupont & Fils, S.A.", "DUPONT FILS. S.A."},
      {"M\xFCller+Co: 50%", "MULLER CO. 50"},
      {"Quoi? l'an", "QUOI L AN"},
      {"[x]{y}", "(X)(Y)"},
      {"a\\b", "A/B"},
      {"lot*12_#;=@!", "LOT*12"},
      {"Soci\xE9t\xE9 G\xE9n\xE9rale", "SOCIETE GENERALE"},
      {"Stra\xDF"
       "e",
       "STRASSE"},
      {"C\x9Cur \xFEor", "COEUR THOR"},
      {"\xFF\x80", "Y"},
      {"", ""},
  };
  ExpectConversions(&Tools::ToCFONBChars, cases);
}

TEST(EPaymentSerializerTools, RunsOfSpacesCollapseButOuterSpacesStay) {
  // Collapsing is not trimming: a text of three spaces still gives one space, and one space
  // survives at either end. In the last row CFONB also drops the question mark, so the spaces stay
  // on both sides of the X.
  const struct {
    const char* input;
    const char* sepa;
    const char* cfonb;
  } cases[] = {
      {" a  b ", " a b ", " A B "},
      {"   ", " ", " "},
      {"a \t& b", "a b", "A B"},
      // Spaces that meet once the characters between them are removed
      // collapse too.
      {"A \x80 \x80 B", "A B", "A B"},
      {"  x?  ", " x? ", " X "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Chaine(c.input).ToUtf8());
    EXPECT_EQ(Tools::ToSEPAChars(c.input), c.sepa);
    EXPECT_EQ(Tools::ToCFONBChars(c.input), c.cfonb);
  }
}

TEST(EPaymentSerializerTools, AcceptedCharTests) {
  // These tests look at the text as given, before any conversion. A tab is therefore refused
  // although ToSEPAChars would turn it into a space, and the apostrophe passes for SEPA although
  // the conversion replaces it. Lower case passes for CFONB, and an empty text passes for both.
  const struct {
    const char* text;
    bool sepa;
    bool cfonb;
  } cases[] = {
      {"", true, true},
      {"Dupont (Paris) 75/01-A?'+ ", true, false},
      {"dupont-paris", true, true},
      {"LOT*12", false, true},
      {"Soci\xE9t\xE9", false, false},
      {"Dupont & Fils", false, false},
      {"a\tb", false, false},
      {"a,b", true, false},
      {"a+b", true, false},
      {"a:b", true, false},
      {"\xE9", false, false},
      {"(X) ./-", true, true},
      {"a_b", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Chaine(c.text).ToUtf8());
    EXPECT_EQ(Tools::IsSEPAAcceptedChars(c.text), c.sepa);
    EXPECT_EQ(Tools::IsCFONBAcceptedChars(c.text), c.cfonb);
  }
}

// What a byte becomes before the set filters: the unaccented letters, the
// letters spelled with two, then the substituted signs.
std::string ExpectedAccepted(unsigned char byte) {
  // Both bounds are included. The ranges step over 0xD7 and 0xF7, which are signs and not letters:
  // they fall through to the last return unchanged, and both sets then drop them.
  const struct {
    unsigned char first, last;
    char to;
  } letters[] = {
      {0xC0, 0xC6, 'A'}, {0xC7, 0xC7, 'C'}, {0xC8, 0xCB, 'E'},
      {0xCC, 0xCF, 'I'}, {0xD0, 0xD0, 'D'}, {0xD1, 0xD1, 'N'},
      {0xD2, 0xD6, 'O'}, {0xD8, 0xD8, 'O'}, {0xD9, 0xDC, 'U'},
      {0xDD, 0xDD, 'Y'}, {0xE0, 0xE6, 'a'}, {0xE7, 0xE7, 'c'},
      {0xE8, 0xEB, 'e'}, {0xEC, 0xEF, 'i'}, {0xF0, 0xF0, 'd'},
      {0xF1, 0xF1, 'n'}, {0xF2, 0xF6, 'o'}, {0xF8, 0xF8, 'o'},
      {0xF9, 0xFC, 'u'}, {0xFD, 0xFD, 'y'}, {0xFF, 0xFF, 'y'},
      {0x8A, 0x8A, 'S'}, {0x8E, 0x8E, 'Z'}, {0x9A, 0x9A, 's'},
      {0x9E, 0x9E, 'z'}, {0x9F, 0x9F, 'Y'}, {0x83, 0x83, 'f'},
      {0xAA, 0xAA, 'a'}, {0xBA, 0xBA, 'o'},
  };
  for (const auto& row : letters) {
    if (byte >= row.first && byte <= row.last) return std::string(1, row.to);
  }
  const struct {
    unsigned char from;
    const char* to;
  } spelled[] = {
      {0xDF, "ss"}, {0x8C, "OE"}, {0x9C, "oe"}, {0xDE, "TH"}, {0xFE, "th"}};
  for (const auto& row : spelled) {
    if (byte == row.from) return row.to;
  }
  const struct {
    char from, to;
  } signs[] = {{'\t', ' '}, {'\\', '/'}, {'\'', ' '}, {'"', ' '}, {'&', ' '},
               {'|', ' '},  {'[', '('},  {'{', '('},  {']', ')'}, {'}', ')'}};
  for (const auto& row : signs) {
    if (static_cast<char>(byte) == row.from) return std::string(1, row.to);
  }
  return std::string(1, static_cast<char>(byte));
}

std::string ExpectedSepa(unsigned char byte) {
  std::string out;
  // One byte may give two characters, as 0xDF gives "ss", so each is filtered on its own; a byte
  // outside the set gives an empty string.
  for (char c : ExpectedAccepted(byte)) {
    if (InSet(kSepaSet, c)) out += c;
  }
  return out;
}

std::string ExpectedCfonb(unsigned char byte) {
  std::string out;
  for (char c : ExpectedAccepted(byte)) {
    // The replacements must come before the filter, since the CFONB set has no plus, colon, comma
    // or lower-case letter: 'e' is raised to 'E' first and only then found in the set.
    if (c == '+') c = ' ';
    if (c == ':' || c == ',') c = '.';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (InSet(kCfonbSet, c)) out += c;
  }
  return out;
}

TEST(EPaymentSerializerTools, EveryByteConvertsAsTheTablesSay) {
  // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
  // end.
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << b);
    const char byte = static_cast<char>(b);
    // Giving the length lets the zero byte through as a text of one character; as a C string it
    // would be empty.
    const Chaine text(&byte, 1);
    EXPECT_EQ(Tools::ToSEPAChars(text).str(), ExpectedSepa(byte));
    EXPECT_EQ(Tools::ToCFONBChars(text).str(), ExpectedCfonb(byte));
  }
}

TEST(EPaymentSerializerTools, AcceptedCharTestsFollowTheSetsForEveryByte) {
  for (int b = 0; b < 256; ++b) {
    SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << b);
    const char byte = static_cast<char>(b);
    const Chaine text(&byte, 1);
    // Lower-case letters are missing from kCfonbSet yet accepted, as the conversion raises them to
    // upper case.
    const bool lower = b >= 'a' && b <= 'z';
    EXPECT_EQ(Tools::IsSEPAAcceptedChars(text), InSet(kSepaSet, byte));
    EXPECT_EQ(Tools::IsCFONBAcceptedChars(text),
              lower || InSet(kCfonbSet, byte));
  }
}

TEST(EPaymentSerializerTools, ConvertedTextsAreAcceptedAndStable) {
  std::string all;
  // Going down through the bytes puts long runs of spaces and dropped characters side by side:
  // from 0x27 to 0x00 each byte is either turned into a space or removed, so the whole stretch
  // must shrink to one space. Three rounds also test the joins between them.
  for (int round = 0; round < 3; ++round) {
    for (int b = 255; b >= 0; --b) all.push_back(static_cast<char>(b));
  }
  const Chaine text(all);
  const Chaine sepa = Tools::ToSEPAChars(text);
  const Chaine cfonb = Tools::ToCFONBChars(text);
  EXPECT_TRUE(Tools::IsSEPAAcceptedChars(sepa));
  EXPECT_TRUE(Tools::IsCFONBAcceptedChars(cfonb));
  EXPECT_EQ(sepa.View().find("  "), std::string_view::npos);
  EXPECT_EQ(cfonb.View().find("  "), std::string_view::npos);
  EXPECT_EQ(Tools::ToCFONBChars(cfonb), cfonb);
}

TEST(EPaymentSerializerTools, TranslateGivesTheDateOfFlatRecords) {
  // Length 5 writes day, month and the last digit of the year, so 31/12/2013 gives "31123"; the
  // other lengths here, 0 and 8 included, give two digits of the year. An unset date gives zeros.
  // A negative year counts back from the century: -5 is written as 95.
  const struct {
    BDate date;
    int length;
    const char* text;
  } cases[] = {
      {BDate(31, 12, 2013), 5, "31123"},
      {BDate(31, 12, 2013), 6, "311213"},
      {BDate(5, 1, 2008), 6, "050108"},
      {BDate(9, 3, 2005), 5, "09035"},
      {BDate(9, 3, 2005), 6, "090305"},
      {BDate(9, 3, 2005), 0, "090305"},
      {BDate(9, 3, 2005), 8, "090305"},
      {BDate(1, 1, 2000), 5, "01010"},
      {BDate(), 5, "00000"},
      {BDate(), 6, "000000"},
      // No validity check: the values are written as they are.
      {BDate(31, 2, 2019), 6, "310219"},
      {BDate(0, 13, 1999), 6, "001399"},
      {BDate(1, 1, -5), 6, "010195"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.date.Day() << "/" << c.date.Month() << "/"
                 << c.date.Year() << " in " << c.length);
    EXPECT_EQ(Tools::Translate(c.date, c.length), c.text);
  }
}

}  // namespace
