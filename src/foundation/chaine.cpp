/*
 * Implements Chaine, a Windows-1252 text that keeps its characters either inside the object or in
 * a heap block it owns, a tag byte marking the heap form. The writing methods share one order: get
 * room through Prepare or Adopt, copy the bytes, then set the length, which on the heap also ends
 * the text with a zero. AssignBytes and Append accept a source lying inside the text being
 * changed, and TrimLeft relies on that. The rest builds on this storage: slicing, number and
 * fixed-width field conversion, and joining of backslash-separated paths.
 */
#include "orvsepa/foundation/chaine.h"

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/windows_1252.h"

// A null pointer gives the empty text.
Chaine::Chaine(const char* text) : Chaine() {
  if (text != nullptr) AssignBytes(text, std::strlen(text));
}

Chaine::Chaine(const char* text, size_t length) : Chaine() {
  AssignBytes(text, length);
}

Chaine::Chaine(std::string_view text) : Chaine() {
  AssignBytes(text.data(), text.size());
}

size_t Chaine::GrownCapacity(size_t length) const {
  // Half as much again at least, so that appending character by character
  // stays linear.
  const size_t capacity = Capacity();
  return std::max(length, capacity + capacity / 2);
}

// Takes ownership of block, which must have room for capacity + 1 characters, the extra one for
// the final zero. The old block is freed here, so whatever is still needed from it must be copied
// first. The length is left unset: the caller sets it afterwards.
void Chaine::Adopt(char* block, size_t capacity) {
  if (IsOnHeap()) Release();
  std::memcpy(bytes_ + kDataAt, &block, sizeof block);
  std::memcpy(bytes_ + kCapacityAt, &capacity, sizeof capacity);
  bytes_[0] = static_cast<char>(kHeapTag);
}

// Makes room for length characters without keeping the old ones when it has to grow; Append, which
// needs them, allocates for itself.
char* Chaine::Prepare(size_t length) {
  if (length <= Capacity()) return Data();
  const size_t capacity = GrownCapacity(length);
  char* block = new char[capacity + 1];
  Adopt(block, capacity);
  return block;
}

void Chaine::SetHeapLength(size_t length) {
  HeapData()[length] = '\0';
  std::memcpy(bytes_ + kLengthAt, &length, sizeof length);
}

void Chaine::SetLength(size_t length) {
  if (IsOnHeap()) {
    SetHeapLength(length);
  } else {
    SetInlineLength(length);
  }
}

namespace {

// Copies length bytes, 1 to 32, in at most two moves of a fixed width that
// may overlap, every byte read before any is written: the two texts may
// overlap as well. Short texts are most of a document's, and a call to
// memmove costs more than their copy.
void MoveShort(char* out, const char* text, size_t length) {
  // The first and the last kWidth bytes together cover the text when length is between kWidth and
  // twice that. For 11 bytes, two 8-byte words start at 0 and 3 and share 5 bytes.
  auto move_two = [&](auto word) {
    constexpr size_t kWidth = sizeof word;
    decltype(word) last;
    std::memcpy(&word, text, kWidth);
    std::memcpy(&last, text + length - kWidth, kWidth);
    std::memcpy(out, &word, kWidth);
    std::memcpy(out + length - kWidth, &last, kWidth);
  };
  struct Wide {
    char bytes[16];
  };
  if (length >= 16) {
    move_two(Wide{});
  } else if (length >= 8) {
    move_two(uint64_t{});
  } else if (length >= 4) {
    move_two(uint32_t{});
  } else {
    // Three reads cover lengths 1 to 3: the indexes are 0, 0, 0 for one byte, 0, 1, 1 for two and
    // 0, 1, 2 for three.
    const char first = text[0];
    const char middle = text[length / 2];
    const char last = text[length - 1];
    out[0] = first;
    out[length / 2] = middle;
    out[length - 1] = last;
  }
}

}  // namespace

void Chaine::AssignBytes(const char* text, size_t length) {
  // MoveShort needs at least one byte, so the empty text is handled here; text may then be null. A
  // heap block is kept for reuse.
  if (length == 0) {
    SetLength(0);
    return;
  }
  // Moved, not copied: the text may be part of this one. A text longer than
  // the capacity cannot be, so Prepare may free the old block first.
  char* const out = Prepare(length);
  if (length <= 32) {
    MoveShort(out, text, length);
  } else {
    std::memmove(out, text, length);
  }
  // Set after the move: with a source further along in the same heap block, writing the final zero
  // first could overwrite a byte not yet moved.
  SetLength(length);
}

void Chaine::Append(const char* text, size_t length) {
  if (length == 0) return;
  const size_t old_length = Length();
  const size_t new_length = old_length + length;
  if (new_length <= Capacity()) {
    std::memmove(Data() + old_length, text, length);
  } else {
    const size_t capacity = GrownCapacity(new_length);
    char* block = new char[capacity + 1];
    std::memcpy(block, Data(), old_length);
    // Copied before the old block is freed: the text may lie in it.
    std::memcpy(block + old_length, text, length);
    Adopt(block, capacity);
  }
  SetLength(new_length);
}

Chaine Chaine::Format(const char* format, ...) {
  char small[256];
  va_list args;
  va_start(args, format);
  // The first vsnprintf uses up args, so a second pass over the arguments needs its own copy.
  va_list again;
  va_copy(again, args);
  const int needed = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  Chaine result;
  // A formatting error gives the empty text.
  if (needed < 0) {
    va_end(again);
    return result;
  }
  const auto length = static_cast<size_t>(needed);
  // Up to 255 characters fit beside the final zero; from 256 on the text is formatted again,
  // straight into its block.
  if (length < sizeof small) {
    result.AssignBytes(small, length);
  } else {
    // Longer than the small buffer, so on the heap.
    std::vsnprintf(result.Prepare(length), length + 1, format, again);
    result.SetHeapLength(length);
  }
  va_end(again);
  return result;
}

#if defined(__cpp_char8_t)
Chaine::Chaine(const char8_t* utf8)
    : Chaine(utf8 != nullptr ? FromUtf8(reinterpret_cast<const char*>(utf8))
                             : Chaine()) {}
#endif

Chaine Chaine::FromUtf8(std::string_view utf8) {
  return Chaine(orvsepa::Utf8ToWindows1252(utf8));
}

std::string Chaine::ToUtf8() const {
  return orvsepa::Windows1252ToUtf8(View());
}

Chaine Chaine::Left(long n) const {
  // Tested before the cast, which would turn a negative n into a huge count.
  if (n < 1) return Chaine();
  if (static_cast<size_t>(n) >= Length()) return *this;
  return Chaine(View().substr(0, static_cast<size_t>(n)));
}

Chaine Chaine::Mid(long pos, long n) const {
  // substr throws when it starts past the end, so pos is checked first; it cuts an n that is too
  // long, so Mid(3, 10) of "ABCDE" gives "DE".
  if (pos < 0 || static_cast<size_t>(pos) >= Length() || n < 1) return Chaine();
  return Chaine(
      View().substr(static_cast<size_t>(pos), static_cast<size_t>(n)));
}

Chaine Chaine::Mid(long pos) const {
  if (pos < 0 || static_cast<size_t>(pos) >= Length()) return Chaine();
  return Chaine(View().substr(static_cast<size_t>(pos)));
}

Chaine& Chaine::TrimLeft(char c) {
  const std::string_view text = View();
  const size_t first = text.find_first_not_of(c);
  if (first == std::string_view::npos) {
    SetLength(0);
  } else if (first > 0) {
    AssignBytes(text.data() + first, text.size() - first);
  }
  return *this;
}

Chaine& Chaine::TrimRight(char c) {
  const size_t last = View().find_last_not_of(c);
  // A text made up entirely of c, or an empty one, becomes empty.
  SetLength(last == std::string_view::npos ? 0 : last + 1);
  return *this;
}

Chaine& Chaine::Trim(char c) {
  // The right end goes first, leaving TrimLeft fewer bytes to move.
  TrimRight(c);
  return TrimLeft(c);
}

Chaine& Chaine::ToUpper() {
  char* text = Data();
  const size_t length = Length();
  for (size_t i = 0; i < length; ++i) {
    // Only a to z change; accented Windows-1252 letters stay as they are.
    if (text[i] >= 'a' && text[i] <= 'z')
      text[i] = static_cast<char>(text[i] - 'a' + 'A');
  }
  return *this;
}

// Reads an optional sign, then digits up to the first other character: " - 1 234,50" gives -1234.
// A text without leading digits gives 0.
long Chaine::ToLong() const {
  // Spaces anywhere are ignored, as the settings files and flat records need.
  const std::string_view text = View();
  size_t i = 0;
  const size_t n = text.size();
  auto skip_spaces = [&] {
    while (i < n && text[i] == ' ') ++i;
  };
  skip_spaces();
  bool negative = false;
  if (i < n && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  unsigned long value = 0;
  for (;;) {
    skip_spaces();
    if (i >= n || text[i] < '0' || text[i] > '9') break;
    value = value * 10 + static_cast<unsigned long>(text[i] - '0');
    ++i;
  }
  // Negated as unsigned: the most negative long has no positive counterpart.
  return static_cast<long>(negative ? 0UL - value : value);
}

// Fills exactly width bytes and adds no final zero: "AB" in a field of 5 filled with '0' gives
// "AB000". A longer text loses its end.
void Chaine::PlaceInField(char* field, size_t width, char fill) const {
  const size_t length = Length();
  const size_t copied = length < width ? length : width;
  std::memcpy(field, Data(), copied);
  std::memset(field + copied, fill, width - copied);
}

long Chaine::Find(char c, size_t from) const {
  const size_t at = View().find(c, from);
  return at == std::string_view::npos ? -1 : static_cast<long>(at);
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "C:\..." or "\\server...".
bool IsAbsolute(std::string_view path) {
  // "C:" and "C:name" do not pass: the backslash after the colon is required.
  if (path.size() >= 3 && IsDriveLetter(path[0]) && path[1] == ':' &&
      path[2] == '\\') {
    return true;
  }
  return path.size() >= 2 && path[0] == '\\' && path[1] == '\\';
}

// The root that a segment starting with one backslash is joined to: "C:" of a
// drive path,
// "\\server\share" of a network path, nothing otherwise.
std::string_view RootOf(std::string_view path) {
  if (path.size() >= 2 && IsDriveLetter(path[0]) && path[1] == ':')
    return path.substr(0, 2);
  if (path.size() >= 2 && path[0] == '\\' && path[1] == '\\') {
    size_t server_end = path.find('\\', 2);
    // A network path that stops before its share name is root as a whole.
    if (server_end == std::string_view::npos) return path;
    size_t share_end = path.find('\\', server_end + 1);
    return share_end == std::string_view::npos ? path
                                               : path.substr(0, share_end);
  }
  return {};
}

bool IsDotSegment(std::string_view segment) {
  return segment == "." || segment == "..";
}

bool HasDotSegment(std::string_view path) {
  size_t start = 0;
  // Runs one step past the end so that the last segment, which no backslash closes, is tested too.
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\') {
      if (IsDotSegment(path.substr(start, i - start))) return true;
      start = i + 1;
    }
  }
  return false;
}

// Resolves "." and ".." segments; ".." never climbs above the start of the path
// or its root.
std::string ResolveDots(std::string_view path) {
  size_t prefix_length = RootOf(path).size();
  // The backslash after the root joins the prefix, out of reach of "..": "C:\a\b\..\c\" keeps
  // "C:\", drops b and gives "C:\a\c\".
  if (prefix_length < path.size() && path[prefix_length] == '\\')
    ++prefix_length;
  std::vector<std::string_view> kept;
  std::string_view rest = path.substr(prefix_length);
  const bool trailing = !rest.empty() && rest.back() == '\\';
  size_t start = 0;
  for (size_t i = 0; i <= rest.size(); ++i) {
    if (i == rest.size() || rest[i] == '\\') {
      std::string_view segment = rest.substr(start, i - start);
      if (segment == "..") {
        // With nothing left to remove, ".." is dropped.
        if (!kept.empty()) kept.pop_back();
      } else if (segment != "." && !(segment.empty() && i == rest.size())) {
        kept.push_back(segment);
      }
      start = i + 1;
    }
  }
  std::string result(path.substr(0, prefix_length));
  for (size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) result += '\\';
    result += kept[i];
  }
  if (trailing && !kept.empty()) result += '\\';
  return result;
}

}  // namespace

// Joins segment to this path: an absolute segment replaces it, and one starting with a single
// backslash keeps only its root, so "C:\in\sepa" with "\out" gives "C:\out". An empty segment
// returns this path with its dots unresolved.
Chaine Chaine::CombinePath(const Chaine& segment) const {
  if (segment.IsEmpty()) return *this;
  const std::string_view text = View();
  const std::string_view seg = segment.View();
  Chaine joined;
  if (text.empty() || IsAbsolute(seg)) {
    joined = segment;
  } else if (seg[0] == '\\') {
    joined = Chaine(RootOf(text));
    joined += segment;
  } else {
    joined = *this;
    const char last = text.back();
    // No backslash is added after a colon: "C:" with "name" gives "C:name".
    if (!IsSeparator(last) && last != ':') joined += '\\';
    joined += segment;
  }
  if (!HasDotSegment(joined.View())) return joined;
  return Chaine(ResolveDots(joined.View()));
}
