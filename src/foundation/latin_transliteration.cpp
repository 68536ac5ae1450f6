/*
 * Finds what to write in Windows-1252 for a code point the code page lacks. Combining accents are
 * tried first and change the text already written; other code points are looked up in a sorted
 * table of spellings, and whatever is not found becomes a question mark.
 */
#include "foundation/latin_transliteration.h"

#include <algorithm>
#include <iterator>

namespace orvsepa {
namespace {

struct LetterSpelling {
  char16_t code_point;
  // At most three characters fit before the NUL, at which the append stops.
  char text[4];  // Windows-1252, NUL-terminated
};

struct AccentedLetter {
  char16_t accent;  // a combining mark of U+0300..U+036F
  char letter;
  char accented;
};

#include "foundation/latin_transliteration_table.inc"

constexpr char32_t kFirstAccent = 0x0300;
constexpr char32_t kLastAccent = 0x036F;

static_assert(
    std::is_sorted(std::begin(kLetterSpellings), std::end(kLetterSpellings),
                   [](const LetterSpelling& a, const LetterSpelling& b) {
                     return a.code_point < b.code_point;
                   }),
    "the letters are searched by halves");

const LetterSpelling* FindLetter(char32_t code_point) {
  const auto* found = std::lower_bound(
      std::begin(kLetterSpellings), std::end(kLetterSpellings), code_point,
      [](const LetterSpelling& entry, char32_t wanted) {
        return entry.code_point < wanted;
      });
  // The search gives the first entry not below the wanted code point, which may be a different
  // letter, so equality is tested as well.
  if (found == std::end(kLetterSpellings) || found->code_point != code_point)
    return nullptr;
  return found;
}

// Text decomposed into letters and accents (as some systems keep it) would
// otherwise show an unknown sign after each accented letter.
void JoinAccent(std::string& out, char32_t accent) {
  if (out.empty()) return;
  for (const AccentedLetter& entry : kAccentedLetters) {
    // The letter is replaced in place, so a second accent is matched against the already accented
    // letter.
    if (entry.accent == accent && entry.letter == out.back()) {
      out.back() = entry.accented;
      return;
    }
  }
}

}  // namespace

void AppendTransliterated(std::string& out, char32_t code_point) {
  if (code_point >= kFirstAccent && code_point <= kLastAccent) {
    JoinAccent(out, code_point);
    return;
  }
  if (const LetterSpelling* letter = FindLetter(code_point)) {
    out += letter->text;
    return;
  }
  out += '?';
}

}  // namespace orvsepa
