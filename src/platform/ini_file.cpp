#include "orvsepa/platform/ini_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/file_system.h"

namespace {

// Settings files are small; a larger file is refused rather than loaded.
constexpr size_t kMaxFileSize = 16u << 20;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Folds A to Z only, whatever the locale; accented letters have to match exactly.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return LowerAscii(x) == LowerAscii(y);
         });
}

// A line break inside a name or a value would split its line in two when the
// file is read back.
std::string OnOneLine(std::string_view text) {
  std::string result(text);
  std::replace(result.begin(), result.end(), '\r', ' ');
  std::replace(result.begin(), result.end(), '\n', ' ');
  return result;
}

// A section or key name as the file holds it once saved and read back.
std::string NameOf(const Chaine& name) {
  return std::string(Trim(OnOneLine(name.View())));
}

}  // namespace

EIniFile::CLine::CLine(EIniFile* file, Chaine section, Chaine key)
    : file_(file), section_(std::move(section)), key_(std::move(key)) {}

// The line is looked up on each call rather than remembered, so insertions and removals do not
// upset this object. A missing key and an empty value both read as empty; Exist tells them apart.
Chaine EIniFile::CLine::Value() const {
  const long index = file_->FindValue(section_, key_);
  return index < 0 ? Chaine()
                   : Chaine(std::string_view(file_->lines_[index].value));
}

EIniFile::CLine& EIniFile::CLine::operator=(const Chaine& value) {
  file_->SetValue(section_, key_, value);
  return *this;
}

EIniFile::CSection::CSection(EIniFile* file, Chaine name)
    : file_(file), name_(std::move(name)) {}

bool EIniFile::CSection::Exist(const Chaine& key) const {
  return file_->FindValue(name_, key) >= 0;
}

EIniFile::CLine EIniFile::CSection::operator[](const Chaine& key) const {
  return CLine(file_, name_, key);
}

void EIniFile::CSection::RemoveLine(const Chaine& key) {
  file_->RemoveValue(name_, key);
}

bool EIniFile::Open(const Chaine& path, bool readOnly, bool mustExist) {
  lines_.clear();
  line_end_ = "\n";
  path_ = path;
  read_only_ = readOnly;
  open_ = false;
  changed_ = false;
  last_error_ = Chaine();
  if (path.IsEmpty()) {
    last_error_ = "Impossible d'ouvrir le fichier : le nom est vide";
    return false;
  }
  int kind_error = 0;
  if (orvsepa::KindOfPath(path.str(), &kind_error) !=
          orvsepa::PathKind::kMissing ||
      mustExist) {
    std::string content;
    std::string error;
    if (!orvsepa::ReadWholeFile(path.str(), kMaxFileSize, &content, &error)) {
      last_error_ = Chaine(error);
      return false;
    }
    Parse(content);
  }
  open_ = true;
  return true;
}

bool EIniFile::Close() {
  bool saved = true;
  if (open_ && !read_only_ && changed_) {
    std::string error;
    saved = orvsepa::WriteFileAtomically(path_.str(), Serialize(), &error);
    if (!saved) last_error_ = Chaine(error);
  }
  lines_.clear();
  open_ = false;
  changed_ = false;
  return saved;
}

bool EIniFile::SectionExist(const Chaine& section) const {
  const std::string name = NameOf(section);
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& line) {
    return line.kind != Line::kOther && SameName(line.section, name);
  });
}

EIniFile::CSection EIniFile::operator[](const Chaine& section) {
  return CSection(this, section);
}

Chaine EIniFile::ReadValue(const Chaine& path, const Chaine& section,
                           const Chaine& key) {
  // Opened read-only, so no Close is needed. A file that cannot be read gives the same empty
  // result as a missing key.
  EIniFile file;
  if (!file.Open(path, true, false)) return Chaine();
  return file[section][key].Value();
}

void EIniFile::Parse(const std::string& content) {
  std::string section;  // lines before the first header belong to ""
  size_t start = 0;
  while (start < content.size()) {
    const size_t end = std::min(content.find('\n', start), content.size());
    Line line;
    line.text = content.substr(start, end - start);
    // Each line keeps its own end, so that a line saved unchanged reads back
    // the same even when a CR is part of its value (CR CR LF). The first
    // line's end is the one of new lines.
    line.end = "\n";
    if (!line.text.empty() && line.text.back() == '\r') {
      line.text.pop_back();
      line.end = "\r\n";
    }
    if (lines_.empty()) line_end_ = line.end;
    start = end + 1;
    std::string_view body = line.text;
    // Editors may leave a byte-order mark before the first line.
    if (lines_.empty() && body.starts_with(kUtf8ByteOrderMark)) {
      body.remove_prefix(kUtf8ByteOrderMark.size());
    }
    body = Trim(body);
    const size_t close = body.rfind(']');
    const size_t equals = body.find('=');
    if (body.empty() || body[0] == ';' || body[0] == '#') {
      // a blank line or a comment
    } else if (body[0] == '[' && close != std::string_view::npos) {
      line.kind = Line::kSection;
      section = Trim(body.substr(1, close - 1));
    } else if (equals != std::string_view::npos &&
               !Trim(body.substr(0, equals)).empty()) {
      line.kind = Line::kValue;
      line.key = Trim(body.substr(0, equals));
      line.value = Trim(body.substr(equals + 1));
    }
    line.section = section;
    lines_.push_back(std::move(line));
  }
}

std::string EIniFile::Serialize() const {
  std::string content;
  for (const Line& line : lines_) {
    content += line.text;
    content += line.end != nullptr ? line.end : line_end_;
  }
  return content;
}

long EIniFile::FindValue(const Chaine& section, const Chaine& key) const {
  const std::string section_name = NameOf(section);
  const std::string key_name = NameOf(key);
  for (size_t i = 0; i < lines_.size(); ++i) {
    const Line& line = lines_[i];
    if (line.kind == Line::kValue && SameName(line.section, section_name) &&
        SameName(line.key, key_name)) {
      return static_cast<long>(i);
    }
  }
  return -1;
}

long EIniFile::FindHeader(const Chaine& section) const {
  const std::string name = NameOf(section);
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Line::kSection && SameName(lines_[i].section, name)) {
      return static_cast<long>(i);
    }
  }
  return -1;
}

// Where a new key of section goes: after the section's last key, or after its
// header; a section the file lacks gets a header at the end; keys outside any
// section go before the first header.
long EIniFile::InsertionPoint(const Chaine& section) {
  const std::string name = NameOf(section);
  long last = FindHeader(section);
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].kind == Line::kValue && SameName(lines_[i].section, name)) {
      last = static_cast<long>(i);
    }
  }
  if (last >= 0) return last + 1;
  if (name.empty()) {
    const auto first_header = std::find_if(
        lines_.begin(), lines_.end(),
        [](const Line& line) { return line.kind == Line::kSection; });
    return static_cast<long>(first_header - lines_.begin());
  }
  Line header;
  header.kind = Line::kSection;
  header.section = name;
  header.text = "[" + header.section + "]";
  lines_.push_back(std::move(header));
  return static_cast<long>(lines_.size());
}

void EIniFile::SetValue(const Chaine& section, const Chaine& key,
                        const Chaine& value) {
  const std::string text(Trim(OnOneLine(value.View())));
  const long index = FindValue(section, key);
  if (index >= 0) {
    Line& line = lines_[index];
    if (line.value == text) return;
    line.value = text;
    line.text = line.key + "=" + text;
  } else {
    Line line;
    line.kind = Line::kValue;
    line.section = NameOf(section);
    line.key = NameOf(key);
    line.value = text;
    line.text = line.key + "=" + text;
    // The insertion point may first add the section's header, which moves
    // the lines: it is found before the position is taken.
    const long position = InsertionPoint(section);
    lines_.insert(lines_.begin() + position, std::move(line));
  }
  changed_ = true;
}

void EIniFile::RemoveValue(const Chaine& section, const Chaine& key) {
  const std::string section_name = NameOf(section);
  const std::string key_name = NameOf(key);
  const size_t before = lines_.size();
  std::erase_if(lines_, [&](const Line& line) {
    return line.kind == Line::kValue && SameName(line.section, section_name) &&
           SameName(line.key, key_name);
  });
  if (lines_.size() != before) changed_ = true;
}
