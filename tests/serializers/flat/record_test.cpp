/*
 * Checks the fixed-width record behind the flat formats: the Put methods fill fields, and Get,
 * GetTrimmed, Holds and IsWhole read the result. A Field is a 1-based position and a width, and a
 * text that is too long for it is cut, so a record never changes length. The tables run each case
 * on a fresh record, so no case sees what another wrote. Where stray writes matter, the record
 * starts full of '#', which shows both a missing pad and a write outside the field. The last test
 * takes plain text and needs no record.
 */
#include "serializers/flat/record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "serializers/flat/efci_format.h"

namespace {

using orvsepa::flat::Field;
using orvsepa::flat::FitsIn;
using Record160 = orvsepa::flat::Record<160>;

// Positions 13 to 18, so Offset() is 12 and End() is 18. Text remains on both sides for
// ExpectOnlyFieldTouched to compare.
constexpr Field kField{13, 6};

// A record of '#' characters, so that a test sees every position a Put
// touched.
Record160 Filled() {
  Record160 record;
  record.Put(Field{1, 160}, std::string(160, '#'));
  return record;
}

// The record outside kField is still all '#'.
void ExpectOnlyFieldTouched(const Record160& record) {
  const std::string_view view = record.View();
  EXPECT_EQ(view.substr(0, kField.Offset()), std::string(kField.Offset(), '#'));
  EXPECT_EQ(view.substr(kField.End()), std::string(160 - kField.End(), '#'));
}

TEST(Record, StartsAsSpacesAndKeepsItsLength) {
  Record160 record;
  EXPECT_EQ(record.View(), std::string(160, ' '));
  // The field ends with the record, so four of the ten characters are dropped. The last 11
  // characters, positions 150 to 160, are then five spaces and ABCDEF.
  record.Put(Field{155, 6}, "ABCDEFGHIJ");
  record.PutNumber(Field{1, 2}, 123456);
  EXPECT_EQ(record.View().size(), 160u);
  EXPECT_EQ(record.View().substr(149), "     ABCDEF");
  EXPECT_EQ(record.Get(Field{1, 3}), "12 ");
  record.Clear();
  EXPECT_EQ(record.View(), std::string(160, ' '));
}

TEST(Record, PutWritesLeftAlignedCutAndPadded) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"", "      "},         {"AB", "AB    "},     {"ABCDEF", "ABCDEF"},
      {"ABCDEFGH", "ABCDEF"}, {" A  B ", " A  B "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Record160 record = Filled();
    record.Put(kField, c.text);
    EXPECT_EQ(record.Get(kField), c.field);
    ExpectOnlyFieldTouched(record);
  }
}

// Only the padding moves to the left. The cut is the same as for Put: 12345678 gives 123456, not
// 345678.
TEST(Record, PutRightKeepsTheFirstCharactersRightAligned) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"123", "   123"},
      {"12345678", "123456"},
      {"123456", "123456"},
      {"", "      "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Record160 record = Filled();
    record.PutRight(kField, c.text);
    EXPECT_EQ(record.Get(kField), c.field);
    ExpectOnlyFieldTouched(record);
  }
}

// Each accented letter is one byte here, 0xE9 being é, and comes out as a plain capital. An
// ampersand and the spaces around it shrink to one space.
TEST(Record, PutTextConvertsToTheCfonbSetBeforeCutting) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"Soci\xE9t\xE9 & Fils", "SOCIETE "},
      {"a  &  b", "A B     "},
      {"\x80\x80", "        "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Chaine(c.text).ToUtf8());
    Record160 record;
    record.PutText(Field{31, 8}, c.text);
    EXPECT_EQ(record.Get(Field{31, 8}), c.field);
  }
}

// The sign counts in the width and comes before the zeros: -12 needs three characters, and in five
// it becomes -0012.
TEST(Record, PutNumberPadsWithZeros) {
  const struct {
    int64_t value;
    size_t width;
    const char* field;
    bool fits;
  } cases[] = {
      {123456, 16, "0000000000123456", true},
      {0, 16, "0000000000000000", true},
      {2147483648, 16, "0000002147483648", true},
      {15000, 12, "000000015000", true},
      {999999999999, 12, "999999999999", true},
      {2, 2, "02", true},
      {-12, 5, "-0012", true},
      {-12, 3, "-12", true},
      {std::numeric_limits<int64_t>::min(), 20, "-9223372036854775808", true},
      // What does not fit is cut like a text: an operation code above 99
      // keeps its first two characters.
      {123, 2, "12", false},
      {1000000000000, 12, "100000000000", false},
      {-12, 2, "-1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " in " << c.width);
    const Field field{3, c.width};
    Record160 record;
    record.PutNumber(field, c.value);
    EXPECT_EQ(record.Get(field), c.field);
    // Digits that were cut must not spill over: 123 at position 3 with width 2 leaves position 5 a
    // space.
    EXPECT_EQ(record.View().substr(field.End()),
              std::string(160 - field.End(), ' '));
    EXPECT_EQ(FitsIn(c.value, field), c.fits);
  }
}

TEST(Record, GetTrimmedRemovesOuterSpacesOnly) {
  const struct {
    const char* field;
    const char* trimmed;
  } cases[] = {{"  A B ", "A B"},
               {"      ", ""},
               {"ABCDEF", "ABCDEF"},
               {"   123", "123"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Record160 record;
    record.Put(kField, c.field);
    EXPECT_EQ(record.GetTrimmed(kField), c.trimmed);
  }
}

TEST(Record, HoldsComparesTheWholeField) {
  Record160 record;
  record.Put(Field{1, 2}, "03");
  EXPECT_TRUE(record.Holds(Field{1, 2}, "03"));
  EXPECT_FALSE(record.Holds(Field{1, 2}, "0"));
  EXPECT_FALSE(record.Holds(Field{1, 2}, "06"));
}

TEST(Record, DataGivesTheBytesToFill) {
  Record160 record;
  // 2 + 158 characters fill the 160 bytes exactly, and copy adds no terminating null.
  const std::string bytes = "06" + std::string(158, 'x');
  bytes.copy(record.Data(), bytes.size());
  EXPECT_TRUE(record.Holds(Field{1, 2}, "06"));
  EXPECT_EQ(record.View(), bytes);
}

// A line end at any place makes a record of either length not whole; other
// control characters do not.
template <size_t Length>
void ExpectWholeUnlessALineEnd() {
  for (size_t at = 0; at < Length; ++at) {
    // 0x0B and 0x0E directly follow LF (0x0A) and CR (0x0D), so a check by range instead of by the
    // two values fails here.
    for (const char c : {'\r', '\n', '\t', '\0', '\x0B', '\x0E'}) {
      SCOPED_TRACE(testing::Message()
                   << Length << " " << at << " " << static_cast<int>(c));
      orvsepa::flat::Record<Length> record;
      record.Data()[at] = c;
      EXPECT_EQ(record.IsWhole(), c != '\r' && c != '\n');
    }
  }
}

TEST(Record, IsWholeUnlessALineEndStandsAnywhere) {
  ExpectWholeUnlessALineEnd<160>();
  ExpectWholeUnlessALineEnd<240>();
  EXPECT_TRUE(Record160().IsWhole());
}

// The fifth character is lost, not moved, and the form stops at 11 characters. An account shorter
// than five gets the letter at its end.
TEST(EfciAccountForm, PutsTheLetterInPlaceOfTheFifthCharacter) {
  const struct {
    const char* account;
    const char* form;
  } cases[] = {
      {"12345678901", "1234L678901"},
      {"1234567890123", "1234L678901"},
      {"123456", "1234L6"},
      {"12345", "1234L"},
      {"12", "12L"},
      {"", "L"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.account);
    EXPECT_EQ(orvsepa::flat::efci::AccountForm(c.account), c.form);
  }
}

}  // namespace
