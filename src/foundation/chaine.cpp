#include "orvsepa/foundation/chaine.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "foundation/windows_1252.h"

Chaine::Chaine(const char* text) : text_(text != nullptr ? text : "") {}

Chaine::Chaine(const char* text, size_t length) : text_(text, length) {}

Chaine::Chaine(std::string_view text) : text_(text) {}

Chaine Chaine::Format(const char* format, ...) {
  char small[256];
  va_list args;
  va_start(args, format);
  va_list again;
  va_copy(again, args);
  const int needed = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  Chaine result;
  if (needed < 0) {
    va_end(again);
    return result;
  }
  if (static_cast<size_t>(needed) < sizeof small) {
    result.text_.assign(small, static_cast<size_t>(needed));
  } else {
    result.text_.resize(static_cast<size_t>(needed));
    std::vsnprintf(result.text_.data(), result.text_.size() + 1, format, again);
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

std::string Chaine::ToUtf8() const { return orvsepa::Windows1252ToUtf8(text_); }

Chaine Chaine::Left(long n) const {
  if (n < 1) return Chaine();
  if (static_cast<size_t>(n) >= text_.size()) return *this;
  return Chaine(std::string_view(text_).substr(0, static_cast<size_t>(n)));
}

Chaine Chaine::Mid(long pos, long n) const {
  if (pos < 0 || static_cast<size_t>(pos) >= text_.size() || n < 1)
    return Chaine();
  return Chaine(std::string_view(text_).substr(static_cast<size_t>(pos),
                                               static_cast<size_t>(n)));
}

Chaine Chaine::Mid(long pos) const {
  if (pos < 0 || static_cast<size_t>(pos) >= text_.size()) return Chaine();
  return Chaine(std::string_view(text_).substr(static_cast<size_t>(pos)));
}

Chaine& Chaine::TrimLeft(char c) {
  const size_t first = text_.find_first_not_of(c);
  text_.erase(0, first == std::string::npos ? text_.size() : first);
  return *this;
}

Chaine& Chaine::TrimRight(char c) {
  const size_t last = text_.find_last_not_of(c);
  text_.erase(last == std::string::npos ? 0 : last + 1);
  return *this;
}

Chaine& Chaine::Trim(char c) {
  TrimRight(c);
  return TrimLeft(c);
}

Chaine& Chaine::ToUpper() {
  for (char& c : text_) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return *this;
}

long Chaine::ToLong() const {
  // Spaces anywhere are ignored, as the settings files and flat records need.
  size_t i = 0;
  const size_t n = text_.size();
  auto skip_spaces = [&] {
    while (i < n && text_[i] == ' ') ++i;
  };
  skip_spaces();
  bool negative = false;
  if (i < n && (text_[i] == '-' || text_[i] == '+')) {
    negative = text_[i] == '-';
    ++i;
  }
  unsigned long value = 0;
  for (;;) {
    skip_spaces();
    if (i >= n || text_[i] < '0' || text_[i] > '9') break;
    value = value * 10 + static_cast<unsigned long>(text_[i] - '0');
    ++i;
  }
  // Negated as unsigned: the most negative long has no positive counterpart.
  return static_cast<long>(negative ? 0UL - value : value);
}

void Chaine::PlaceInField(char* field, size_t width, char fill) const {
  const size_t copied = text_.size() < width ? text_.size() : width;
  std::memcpy(field, text_.data(), copied);
  std::memset(field + copied, fill, width - copied);
}

long Chaine::Find(char c, size_t from) const {
  const size_t at = text_.find(c, from);
  return at == std::string::npos ? -1 : static_cast<long>(at);
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsDriveLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "C:\..." or "\\server...".
bool IsAbsolute(std::string_view path) {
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
std::string ResolveDots(std::string path) {
  if (!HasDotSegment(path)) return path;
  size_t prefix_length = RootOf(path).size();
  if (prefix_length < path.size() && path[prefix_length] == '\\')
    ++prefix_length;
  std::vector<std::string_view> kept;
  std::string_view rest = std::string_view(path).substr(prefix_length);
  const bool trailing = !rest.empty() && rest.back() == '\\';
  size_t start = 0;
  for (size_t i = 0; i <= rest.size(); ++i) {
    if (i == rest.size() || rest[i] == '\\') {
      std::string_view segment = rest.substr(start, i - start);
      if (segment == "..") {
        if (!kept.empty()) kept.pop_back();
      } else if (segment != "." && !(segment.empty() && i == rest.size())) {
        kept.push_back(segment);
      }
      start = i + 1;
    }
  }
  std::string result = path.substr(0, prefix_length);
  for (size_t i = 0; i < kept.size(); ++i) {
    if (i > 0) result += '\\';
    result += kept[i];
  }
  if (trailing && !kept.empty()) result += '\\';
  return result;
}

}  // namespace

Chaine Chaine::CombinePath(const Chaine& segment) const {
  if (segment.IsEmpty()) return *this;
  std::string joined;
  const std::string_view seg = segment.text_;
  if (text_.empty() || IsAbsolute(seg)) {
    joined = segment.text_;
  } else if (seg[0] == '\\') {
    joined.reserve(text_.size() + seg.size());
    joined = RootOf(text_);
    joined += seg;
  } else {
    joined.reserve(text_.size() + 1 + seg.size());
    joined = text_;
    const char last = text_.back();
    if (!IsSeparator(last) && last != ':') joined += '\\';
    joined += seg;
  }
  return Chaine(ResolveDots(std::move(joined)));
}
