#include "orvsepa/serializers/payment_serializer_tools.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "serializers/cfonb_characters.h"
#include "serializers/sepa_characters.h"

namespace {

using ByteMap = std::array<unsigned char, 256>;
using ByteSet = std::array<bool, 256>;

// Marks a byte that a conversion removes. NUL is never kept, so it can serve.
constexpr unsigned char kDrop = 0;
// Marks a letter spelled with two letters; 0x01 is never kept either.
constexpr unsigned char kSpelled = 1;
// The conversion tells both apart from every character by one comparison.
static_assert(kDrop < kSpelled && kSpelled < ' ');

constexpr void MapRange(ByteMap& map, unsigned first, unsigned last, char to) {
  for (unsigned b = first; b <= last; ++b)
    map[b] = static_cast<unsigned char>(to);
}

constexpr void Map(ByteMap& map, char from, char to) {
  map[static_cast<unsigned char>(from)] = static_cast<unsigned char>(to);
}

constexpr ByteMap Identity() {
  ByteMap map{};
  for (unsigned b = 0; b < 256; ++b) map[b] = static_cast<unsigned char>(b);
  return map;
}

// Windows-1252 letters with a diacritic become their plain letter, so that no
// letter is lost; the letters spelled with two letters are in kSpellings.
constexpr void AddTransliteration(ByteMap& map) {
  MapRange(map, 0xC0, 0xC6, 'A');
  MapRange(map, 0xC7, 0xC7, 'C');
  MapRange(map, 0xC8, 0xCB, 'E');
  MapRange(map, 0xCC, 0xCF, 'I');
  MapRange(map, 0xD0, 0xD0, 'D');
  MapRange(map, 0xD1, 0xD1, 'N');
  MapRange(map, 0xD2, 0xD6, 'O');
  MapRange(map, 0xD8, 0xD8, 'O');
  MapRange(map, 0xD9, 0xDC, 'U');
  MapRange(map, 0xDD, 0xDD, 'Y');
  MapRange(map, 0xE0, 0xE6, 'a');
  MapRange(map, 0xE7, 0xE7, 'c');
  MapRange(map, 0xE8, 0xEB, 'e');
  MapRange(map, 0xEC, 0xEF, 'i');
  MapRange(map, 0xF0, 0xF0, 'd');
  MapRange(map, 0xF1, 0xF1, 'n');
  MapRange(map, 0xF2, 0xF6, 'o');
  MapRange(map, 0xF8, 0xF8, 'o');
  MapRange(map, 0xF9, 0xFC, 'u');
  MapRange(map, 0xFD, 0xFD, 'y');
  MapRange(map, 0xFF, 0xFF, 'y');
  MapRange(map, 0x8A, 0x8A, 'S');
  MapRange(map, 0x8E, 0x8E, 'Z');
  MapRange(map, 0x9A, 0x9A, 's');
  MapRange(map, 0x9E, 0x9E, 'z');
  MapRange(map, 0x9F, 0x9F, 'Y');
  MapRange(map, 0x83, 0x83, 'f');
  MapRange(map, 0xAA, 0xAA, 'a');
  MapRange(map, 0xBA, 0xBA, 'o');
}

using Spellings = std::array<std::string_view, 256>;

// Letters written with two letters in the usual spelling: sharp s, the
// ligatures of o and e, thorn.
constexpr Spellings LetterSpellings() {
  Spellings spellings{};
  spellings[0xDF] = "ss";
  spellings[0x8C] = "OE";
  spellings[0x9C] = "oe";
  spellings[0xDE] = "TH";
  spellings[0xFE] = "th";
  return spellings;
}

constexpr Spellings kSepaSpellings = LetterSpellings();

constexpr Spellings UpperCaseSpellings() {
  Spellings spellings = LetterSpellings();
  for (std::string_view& text : spellings) {
    if (text == "ss") text = "SS";
    if (text == "oe") text = "OE";
    if (text == "th") text = "TH";
  }
  return spellings;
}

constexpr Spellings kCfonbSpellings = UpperCaseSpellings();

// Signs the banks refuse but that have a near equivalent. The transliteration
// produces only letters, so applying these to the same table gives the same
// result as applying them after.
constexpr void AddSubstitutions(ByteMap& map) {
  Map(map, '\t', ' ');
  Map(map, '\\', '/');
  Map(map, '\'', ' ');
  Map(map, '"', ' ');
  Map(map, '&', ' ');
  Map(map, '|', ' ');
  Map(map, '[', '(');
  Map(map, '{', '(');
  Map(map, ']', ')');
  Map(map, '}', ')');
}

constexpr ByteMap AcceptedMap() {
  ByteMap map = Identity();
  AddTransliteration(map);
  AddSubstitutions(map);
  return map;
}

constexpr ByteSet SetOf(std::string_view chars) {
  ByteSet set{};
  for (char c : chars) set[static_cast<unsigned char>(c)] = true;
  return set;
}

constexpr ByteSet kSepaSet = SetOf(
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz/"
    "-?:().,'+ ");
constexpr ByteSet kCfonbSet =
    SetOf("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ*-./)( ");
// The CFONB test accepts lower-case letters too: the writers upper-case them.
constexpr ByteSet kCfonbAcceptedSet = SetOf(
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz*-./() ");

constexpr ByteMap kAcceptedMap = AcceptedMap();

// Each conversion in one table: the accepted character, the format's own
// replacements, and kDrop for what the format's set lacks.
constexpr ByteMap SepaMap() {
  ByteMap map = kAcceptedMap;
  for (unsigned b = 0; b < 256; ++b) {
    if (!kSepaSet[map[b]]) map[b] = kDrop;
    if (!kSepaSpellings[b].empty()) map[b] = kSpelled;
  }
  return map;
}

constexpr ByteMap CfonbMap() {
  ByteMap map = kAcceptedMap;
  for (unsigned b = 0; b < 256; ++b) {
    unsigned char c = map[b];
    if (c == '+') c = ' ';
    if (c == ':' || c == ',') c = '.';
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    map[b] = kCfonbSet[c] ? c : kDrop;
    if (!kCfonbSpellings[b].empty()) map[b] = kSpelled;
  }
  return map;
}

constexpr ByteMap kSepaMap = SepaMap();
constexpr ByteMap kCfonbMap = CfonbMap();

static_assert(kSepaMap[0xE9] == 'e' && kSepaMap[0xDF] == kSpelled &&
              kSepaMap['\''] == ' ' && kSepaMap[0x80] == kDrop);
// The SEPA writers put converted texts into their XML as they are: every
// byte the conversion gives is printable ASCII that XML does not escape.
constexpr bool WritesAsIs(unsigned char c) {
  return c >= 0x20 && c < 0x80 && c != '&' && c != '<' && c != '>' && c != '"';
}
constexpr bool SepaConversionWritesAsIs() {
  for (unsigned b = 0; b < 256; ++b) {
    const unsigned char mapped = kSepaMap[b];
    if (mapped != kDrop && mapped != kSpelled && !WritesAsIs(mapped))
      return false;
    for (const char c : kSepaSpellings[b])
      if (!WritesAsIs(static_cast<unsigned char>(c))) return false;
  }
  return true;
}
static_assert(SepaConversionWritesAsIs());

static_assert(kCfonbMap['a'] == 'A' && kCfonbMap[','] == '.' &&
              kCfonbMap['?'] == kDrop);

// Appends text to out with every byte mapped, the marked letters spelled out,
// the marked bytes dropped and each run of spaces of the result collapsed into
// one space (a run that forms only once a character between spaces is dropped
// collapses too). Spaces at the end of what out held before do not count.
// The length of the run that starts text and that the conversion leaves as it
// is: bytes mapped to themselves, no two spaces in a row. Most texts start
// with such a run, often the whole text.
size_t UnchangedStart(std::string_view text, const ByteMap& map) {
  size_t unchanged = 0;
  bool after_space = false;
  for (; unchanged < text.size(); ++unchanged) {
    const auto byte = static_cast<unsigned char>(text[unchanged]);
    const bool space = byte == ' ';
    // The markers are bytes of their own: a NUL maps to kDrop, itself.
    const unsigned char mapped = map[byte];
    if (mapped != byte || mapped <= kSpelled || (space && after_space)) break;
    after_space = space;
  }
  return unchanged;
}

// The few members of std::string that AppendConverted uses, over a buffer on
// the stack, for the texts whose conversion surely fits: a spelled letter
// takes two bytes at most.
class StackText {
 public:
  static constexpr size_t kCapacity = 512;
  static bool Fits(size_t text_length) { return text_length <= kCapacity / 2; }

  size_t size() const { return size_; }
  char* data() { return bytes_; }
  // REQUIRES: length <= kCapacity.
  void resize(size_t length) { size_ = length; }
  void append(std::string_view text) {
    if (text.empty()) return;
    std::memcpy(bytes_ + size_, text.data(), text.size());
    size_ += text.size();
  }

 private:
  char bytes_[kCapacity];
  size_t size_ = 0;
};

template <class Text>
void AppendConverted(Text& out, std::string_view text, const ByteMap& map,
                     const Spellings& spellings) {
  // The unchanged run is copied at once.
  const size_t unchanged = UnchangedStart(text, map);
  out.append(text.substr(0, unchanged));
  if (unchanged == text.size()) return;
  bool after_space = unchanged > 0 && text[unchanged - 1] == ' ';
  text.remove_prefix(unchanged);
  // Room for one byte per byte read; a spelled letter adds what it needs, so
  // the bytes still to read always fit.
  const size_t start = out.size();
  out.resize(start + text.size());
  char* end = out.data() + start;
  // Branch-free but for the rare dropped bytes and spelled letters: every
  // other byte is written, and the end advances over it unless it is a space
  // right after a kept space. The state is then the byte's own, so that the
  // only chain from one byte to the next is the end.
  for (char c : text) {
    const unsigned char mapped = map[static_cast<unsigned char>(c)];
    if (mapped <= kSpelled) {
      // A dropped byte leaves the state as it was.
      if (mapped == kDrop) continue;
      const std::string_view spelled = spellings[static_cast<unsigned char>(c)];
      const auto used = static_cast<size_t>(end - out.data());
      out.resize(out.size() + spelled.size() - 1);
      end = std::copy(spelled.begin(), spelled.end(), out.data() + used);
      after_space = false;
      continue;
    }
    const bool space = mapped == ' ';
    *end = static_cast<char>(mapped);
    end += !(space && after_space);
    after_space = space;
  }
  out.resize(static_cast<size_t>(end - out.data()));
}

Chaine Convert(const Chaine& text, const ByteMap& map,
               const Spellings& spellings) {
  if (UnchangedStart(text.View(), map) == text.Length()) return text;
  if (StackText::Fits(text.Length())) {
    StackText out;
    AppendConverted(out, text.View(), map, spellings);
    return Chaine(out.data(), out.size());
  }
  std::string out;
  AppendConverted(out, text.View(), map, spellings);
  return Chaine(out);
}

bool AllIn(const Chaine& text, const ByteSet& set) {
  for (char c : text.View()) {
    if (!set[static_cast<unsigned char>(c)]) return false;
  }
  return true;
}

}  // namespace

// The conversions below use tables built on the same map, so that each runs in
// one pass.
Chaine EPaymentSerializerTools::ToAcceptedChars(const Chaine& text) {
  std::string out;
  out.reserve(text.Length());
  for (char c : text.View()) {
    const auto byte = static_cast<unsigned char>(c);
    if (!kSepaSpellings[byte].empty()) {
      out += kSepaSpellings[byte];
    } else {
      out += static_cast<char>(kAcceptedMap[byte]);
    }
  }
  return Chaine(out);
}

namespace orvsepa::serializers {

void AppendSEPAChars(std::string& out, std::string_view text) {
  AppendConverted(out, text, kSepaMap, kSepaSpellings);
}

void AppendCFONBChars(std::string& out, std::string_view text) {
  AppendConverted(out, text, kCfonbMap, kCfonbSpellings);
}

}  // namespace orvsepa::serializers

Chaine EPaymentSerializerTools::ToSEPAChars(const Chaine& text) {
  return Convert(text, kSepaMap, kSepaSpellings);
}

Chaine EPaymentSerializerTools::ToCFONBChars(const Chaine& text) {
  return Convert(text, kCfonbMap, kCfonbSpellings);
}

bool EPaymentSerializerTools::IsSEPAAcceptedChars(const Chaine& text) {
  return AllIn(text, kSepaSet);
}

bool EPaymentSerializerTools::IsCFONBAcceptedChars(const Chaine& text) {
  return AllIn(text, kCfonbAcceptedSet);
}

Chaine EPaymentSerializerTools::Translate(const BDate& date, int length) {
  // The year's last digits as a remainder from 0 upward, so that a year before
  // the era still gives one or two digits.
  const auto last_digits = [&date](int modulus) {
    return static_cast<unsigned>((date.Year() % modulus + modulus) % modulus);
  };
  const auto day = static_cast<unsigned>(date.Day());
  const auto month = static_cast<unsigned>(date.Month());
  if (length == 5)
    return Chaine::Format("%02u%02u%01u", day, month, last_digits(10));
  return Chaine::Format("%02u%02u%02u", day, month, last_digits(100));
}
