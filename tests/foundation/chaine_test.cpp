/*
 * Tests the text class Chaine: cutting, trimming, number reading, formatting, path joining and
 * conversion between Windows-1252 and UTF-8. Most tests walk a table of inputs and expected
 * results, with SCOPED_TRACE naming the row that fails. The last two target the change of storage
 * between short and long texts, one of them by running random operations on Chaine and std::string
 * side by side.
 */
#include "orvsepa/foundation/chaine.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "foundation/windows_1252.h"

namespace {

// Each row uses n for both calls and pos for Mid alone. Counts past the end are cut to what is
// there, a negative count gives an empty text, and so does a start at the length, as with position
// 6 of "ABCDEF".
TEST(Chaine, LeftAndMidFollowTheirBounds) {
  const Chaine text("ABCDEF");
  struct Case {
    long pos, n;
    const char* left;
    const char* mid;
  } cases[] = {
      {0, 0, "", ""},   {0, 3, "ABC", "ABC"}, {2, 10, "ABCDEF", "CDEF"},
      {5, 1, "A", "F"}, {6, 1, "A", ""},      {-1, -2, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pos << "," << c.n);
    EXPECT_EQ(text.Left(c.n), c.left);
    EXPECT_EQ(text.Mid(c.pos, c.n), c.mid);
  }
}

// Only the ends are touched: "000120300" loses its three leading zeros but keeps the inner and
// trailing ones. A text made of nothing but the trimmed character becomes empty.
TEST(Chaine, TrimRemovesEveryOccurrenceAtTheEnds) {
  Chaine amount("000120300");
  EXPECT_EQ(amount.TrimLeft('0'), "120300");
  Chaine name("  Dupont  ");
  EXPECT_EQ(name.TrimRight(' '), "  Dupont");
  EXPECT_EQ(name.Trim(' '), "Dupont");
  Chaine blanks("   ");
  EXPECT_EQ(blanks.Trim(' '), "");
}

// Spaces are skipped even between digits or after the sign, so "1 2" reads as 12 and "+ 5" as 5.
// Reading stops at the first other character, and a text without a number gives 0. The last row is
// the lowest 64-bit value, written as a subtraction because its magnitude does not fit in a long
// literal.
TEST(Chaine, ToLongIgnoresEverySpace) {
  struct Case {
    const char* text;
    long value;
  } cases[] = {{" 2 ", 2},
               {"x", 0},
               {"7", 7},
               {"1 2", 12},
               {"-42abc", -42},
               {"+ 5", 5},
               {"", 0},
               {"0000000123456", 123456},
               {"-9223372036854775808", -9223372036854775807L - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Chaine(c.text).ToLong(), c.value);
  }
}

TEST(Chaine, FormatsLikePrintf) {
  EXPECT_EQ(Chaine::Format("Paiement[%d]", 2), "Paiement[2]");
  EXPECT_EQ(Chaine::Format("%06d", 42), "000042");
  EXPECT_EQ(Chaine::Format("%6.6s", "1234567"), "123456");
  EXPECT_EQ(Chaine::Format("%016ld", 123456L), "0000000000123456");
  // A result of 1000 characters plus "!" must come out whole, which a fixed buffer of smaller size
  // would cut.
  const std::string long_text(1000, 'x');
  EXPECT_EQ(Chaine::Format("%s!", long_text.c_str()).Length(), 1001u);
}

// The rules resemble those of Windows paths. A segment with a drive or a server replaces the
// parent, "\\c" keeps only the parent's drive, and ".." removes the last part. Names that merely
// contain dots, such as "S.A.R.L." or "...", are ordinary segments, and a separator already ending
// the parent is not doubled.
TEST(Chaine, CombinePathJoinsContextSegments) {
  struct Case {
    const char* parent;
    const char* segment;
    const char* joined;
  } cases[] = {
      {"", "Identification", "Identification"},
      {"Emetteur", "Identification", "Emetteur\\Identification"},
      {"Emetteur", "", "Emetteur"},
      {"Export SEPA\\", "Dupont", "Export SEPA\\Dupont"},
      {"a/", "b", "a/b"},
      {"C:", "b", "C:b"},
      {"Export SEPA", "C:\\x", "C:\\x"},
      {"Export SEPA", "\\\\server\\x", "\\\\server\\x"},
      {"C:\\a\\b", "\\c", "C:\\c"},
      {"a\\b", "\\c", "\\c"},
      {"a\\b", "..", "a"},
      {"a\\b", "..\\c", "a\\c"},
      {"a", ".", "a"},
      {"a", "S.A.R.L.", "a\\S.A.R.L."},
      {"a", "...", "a\\..."},
      {"Paiement[1]", "Transaction[2]", "Paiement[1]\\Transaction[2]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parent << " + " << c.segment);
    EXPECT_EQ(Chaine(c.parent).CombinePath(c.segment), c.joined);
  }
}

TEST(Chaine, Utf8RoundTripsEveryWindows1252Character) {
  std::string all;
  // Starts at 1 because the text is passed through c_str(), where a zero byte would end it.
  for (int b = 1; b < 256; ++b) {
    // Windows-1252 assigns no character to these five bytes. Such a byte becomes "?" in UTF-8, as
    // checked below for 0x81, and could not come back.
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
    all += static_cast<char>(b);
  }
  const Chaine text(all.c_str());
  EXPECT_EQ(Chaine::FromUtf8(text.ToUtf8()), text);
  EXPECT_EQ(Chaine("\xE9\x80").ToUtf8(), "\xC3\xA9\xE2\x82\xAC");
  // U+0153 has the Windows-1252 byte 0x9C. The Chinese character has none and 0xFF is not valid
  // UTF-8, so each becomes one "?".
  EXPECT_EQ(Chaine::FromUtf8("\xC5\x93 \xE4\xB8\xAD \xFF"), "\x9C ? ?");
  EXPECT_EQ(Chaine("\x81").ToUtf8(), "?");
}

// In C++20 a u8 literal is made of char8_t, which selects the converting constructor instead of
// the one taking bytes as they are. Null pointers of either kind give an empty text.
TEST(Chaine, Utf8LiteralIsConverted) {
  const Chaine name = u8"Électricité Müller";
  EXPECT_EQ(name, "\xC9lectricit\xE9 M\xFCller");
  EXPECT_EQ(Chaine(u8"\u0153 \u4E2D"), "\x9C ?");
  EXPECT_TRUE(Chaine(static_cast<const char8_t*>(nullptr)).IsEmpty());
  EXPECT_TRUE(Chaine(nullptr).IsEmpty());
}

// Plain ASCII answers false, as it reads the same in both encodings. One invalid sequence makes
// the whole text false, even after valid ones.
TEST(LooksLikeUtf8, OnlyValidUtf8BeyondAscii) {
  struct Case {
    const char* text;
    bool utf8;
  };
  const Case cases[] = {
      {"", false},
      {"ACME SA", false},
      {"\xC9lectricit\xE9 M\xFCller", false},  // Windows-1252
      {"Soci\xE9t\xE9 G\xE9n\xE9rale", false},
      {"\xC3\x89lectricit\xC3\xA9", true},  // "Électricité" in UTF-8
      {"M\xC3\xBCller", true},
      {"\xE2\x82\xAC", true},    // the euro sign
      {"\xC3\xA9t\xE9", false},  // UTF-8, then Windows-1252
      {"\xC3", false},           // cut short
      {"\xC0\xA9", false},       // overlong
      {"\xEF\xBF\xBD", true},    // U+FFFD itself
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(orvsepa::LooksLikeUtf8(c.text), c.utf8);
  }
}

TEST(Chaine, PlaceInFieldCutsAndPads) {
  char field[8];
  Chaine("ABC").PlaceInField(field, 5, ' ');
  // Exactly five bytes are read back, because the field is not expected to carry a terminating
  // zero.
  EXPECT_EQ(std::string(field, 5), "ABC  ");
  Chaine("ABCDEFGH").PlaceInField(field, 5, '0');
  EXPECT_EQ(std::string(field, 5), "ABCDE");
}

TEST(Chaine, CopiesAreIndependent) {
  Chaine a("abc");
  Chaine b = a;
  b.ToUpper();
  EXPECT_EQ(a, "abc");
  EXPECT_EQ(b, "ABC");
  EXPECT_NE(a, b);
}

// Texts are held in the object up to 30 characters and on the heap beyond:
// every operation is checked against std::string on texts whose lengths cross
// that limit both ways, the texts taken from each other and from themselves.
TEST(Chaine, BehavesAsAStringOnEitherSideOfTheLengthHeldInPlace) {
  // The seed is fixed, so a failure at a printed step can be reproduced.
  std::mt19937 random(20270102);
  auto text_of = [&](size_t length) {
    std::string text(length, ' ');
    // Just four letters are drawn, so that the trimming steps often find something to remove.
    for (char& c : text) c = static_cast<char>('a' + random() % 4);
    return text;
  };
  const size_t lengths[] = {0, 1, 15, 16, 30, 31, 32, 33, 47, 62, 100};
  std::vector<Chaine> texts(4);
  std::vector<std::string> models(4);
  for (int step = 0; step < 20000; ++step) {
    const size_t to = random() % 4;
    const size_t from = random() % 4;
    Chaine& text = texts[to];
    std::string& model = models[to];
    switch (random() % 11) {
      case 0:
        model = text_of(lengths[random() % std::size(lengths)]);
        text = Chaine(model.c_str());
        break;
      case 1:
        text = texts[from];
        model = models[from];
        break;
      case 2:
        text = std::move(texts[from]);
        model = models[from];
        // The text left in a moved-from object is not prescribed, so the model adopts whatever is
        // there. Moving a text onto itself must however keep it, hence no adoption when to equals
        // from.
        if (to != from) models[from] = std::string(texts[from].View());
        break;
      case 3:
        text += texts[from];
        model += models[from];
        break;
      case 4:
        text += static_cast<char>('a' + random() % 4);
        // Reads the letter back from the text, since a second draw would give another one.
        model += text[text.Length() - 1];
        break;
      case 5: {
        const char c = static_cast<char>('a' + random() % 4);
        text.TrimLeft(c);
        // When every character is c, find_first_not_of returns npos, and the minimum turns that
        // into erasing the whole model.
        model.erase(0, std::min(model.find_first_not_of(c), model.size()));
        break;
      }
      case 6: {
        const char c = static_cast<char>('a' + random() % 4);
        text.TrimRight(c);
        const size_t last = model.find_last_not_of(c);
        model.erase(last == std::string::npos ? 0 : last + 1);
        break;
      }
      case 7: {
        const long at = static_cast<long>(random() % 40);
        const long n = static_cast<long>(random() % 40);
        text = texts[from].Mid(at, n);
        // substr throws when its start is past the end, while Mid is expected to give an empty
        // text.
        model = static_cast<size_t>(at) < models[from].size()
                    ? models[from].substr(static_cast<size_t>(at),
                                          static_cast<size_t>(n))
                    : "";
        break;
      }
      case 8: {
        Chaine copy(texts[from]);
        copy.ToUpper();
        text = copy;
        model = models[from];
        for (char& c : model) {
          if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        break;
      }
      case 9:
        if (!model.empty()) {
          const size_t at = random() % model.size();
          text[at] = 'z';
          model[at] = 'z';
        }
        break;
      case 10: {
        // A part of another text or of this one.
        const std::string_view source = texts[from].View();
        const size_t at = source.empty() ? 0 : random() % source.size();
        // Copied before Assign, because source may view the very text about to be overwritten.
        const std::string part(source.substr(at));
        text.Assign(source.substr(at));
        model = part;
        break;
      }
    }
    ASSERT_EQ(std::string(text.View()), model) << "step " << step;
    ASSERT_EQ(text.Length(), model.size());
    ASSERT_EQ(text.c_str()[text.Length()], '\0');
    // The source is checked too, so an operation that damages the text it reads from is caught.
    ASSERT_EQ(std::string(texts[from].View()), models[from]);
  }
}

TEST(Chaine, ComparesAndOrdersByBytesWhereverItsTextIsHeld) {
  // Thirty characters are the most held inside the object; one more moves the text to the heap.
  // The comparisons below therefore mix both kinds of storage.
  const std::string held(30, 'a');
  const std::string longer = held + "a";
  EXPECT_EQ(Chaine(held.c_str()), held.c_str());
  EXPECT_NE(Chaine(held.c_str()), Chaine(longer.c_str()));
  EXPECT_LT(Chaine(held.c_str()), Chaine(longer.c_str()));
  EXPECT_LT(Chaine(longer.c_str()), Chaine("b"));
  EXPECT_GT(Chaine("\xE9"), Chaine("z"));  // bytes compare unsigned
  // Grows across the limit by appending, then trims all 31 characters away.
  Chaine grown(held.c_str());
  grown += "a";
  EXPECT_EQ(grown, Chaine(longer.c_str()));
  grown.TrimRight('a');
  EXPECT_TRUE(grown.IsEmpty());
  EXPECT_EQ(grown, "");
}

}  // namespace
