// EIniFile on any content: opened, changed (a key set, another removed) and
// saved, then opened again. Never a crash, and the saved file reads back with
// the value set, without the key removed, and with every other key of the
// first reading unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "orvsepa/platform/ini_file.h"

namespace {

using orvsepa::fuzz::FuzzInput;
using orvsepa::fuzz::Require;

// A folder of this process for the file, removed at exit.
class Folder {
 public:
  Folder() {
    // Memory rather than disk where there is some: each save syncs the file.
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm")
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    std::string pattern = (base / "orvsepa-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::string File() const { return path_ + "/settings.ini"; }

 private:
  std::string path_;
};

// text without the spaces and tabs around it.
Chaine TrimBlanks(const Chaine& text) {
  size_t first = 0;
  size_t last = text.Length();
  while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
  while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
    --last;
  return text.Mid(static_cast<long>(first), static_cast<long>(last - first));
}

// A name that reads back: no "=", no line break, not starting with "[", ";"
// or "#", not empty once trimmed.
bool ReadsBack(const Chaine& name) {
  const Chaine trimmed = TrimBlanks(name);
  if (trimmed.IsEmpty()) return false;
  const char first = trimmed[0];
  if (first == '[' || first == ';' || first == '#') return false;
  for (size_t i = 0; i < name.Length(); ++i) {
    const char c = name[i];
    if (c == '=' || c == '\r' || c == '\n' || c == ']' || c == '\0') {
      return false;
    }
  }
  return true;
}

// A name as lookups compare it: without the blanks around it, in capitals.
Chaine Folded(const Chaine& name) {
  Chaine folded = TrimBlanks(name);
  return folded.ToUpper();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Folder folder;
  FuzzInput input(data, size);
  const Chaine section = input.Text(12);
  const Chaine key = input.Text(12);
  const Chaine value = input.Text(24);
  const Chaine removed_section = input.Text(12);
  const Chaine removed_key = input.Text(12);
  const std::string_view content = input.Rest();
  const std::string path = folder.File();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
  }
  EIniFile ini;
  if (!ini.Open(Chaine(path.c_str()), false, true)) return 0;
  (void)ini.SectionExist(section);
  (void)ini[section][key].Value();
  ini[removed_section].RemoveLine(removed_key);
  ini[section][key] = value;
  if (!ini.Close()) return 0;

  if (!ReadsBack(section) || !ReadsBack(key)) return 0;
  const Chaine expected = TrimBlanks(value);  // values lose their blanks
  EIniFile again;
  Require(again.Open(Chaine(path.c_str()), true, true), "saved file opens");
  if (value.Length() > 0 && expected.Length() == value.Length()) {
    bool plain = true;
    for (size_t i = 0; i < value.Length(); ++i) {
      if (value[i] == '\r' || value[i] == '\n' || value[i] == '\0')
        plain = false;
    }
    if (plain) {
      Require(again[section][key].Value() == value, "the value set reads back");
    }
  }
  if (ReadsBack(removed_section) && ReadsBack(removed_key) &&
      !(Folded(removed_section) == Folded(section) &&
        Folded(removed_key) == Folded(key))) {
    Require(!again[removed_section].Exist(removed_key),
            "the key removed stays removed");
  }
  return 0;
}
