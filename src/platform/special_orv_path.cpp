#include "orvsepa/platform/special_orv_path.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The home folder: $HOME, or the account's home when HOME is unset or empty
// (as for a service started without a login environment).
std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  // The strings that entry points to lie in buffer, so pw_dir has to be copied into home before
  // this function returns.
  struct passwd entry;
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) ==
          0 &&
      found != nullptr && found->pw_dir != nullptr) {
    home = found->pw_dir;
  }
  return home;
}

// Stops at one character so that the root folder "/" survives.
std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string SettingsFolder() {
  const std::string config = Environment("XDG_CONFIG_HOME");
  if (!config.empty())
    return orvsepa::JoinPath(WithoutTrailingSlashes(config), "orvsepa");
  const std::string home = HomeFolder();
  if (home.empty()) return std::string();
  return orvsepa::JoinPath(WithoutTrailingSlashes(home), ".config/orvsepa");
}

}  // namespace

Chaine SpecialORVPath::Get(int id, int notExistAction) {
  if (id != IDSettings) return Chaine();
  std::string folder = SettingsFolder();
  std::string error;
  if (!folder.empty() && notExistAction == NotExistCreate &&
      !orvsepa::CreateFolders(folder, &error)) {
    folder.clear();
  }
  return Chaine(folder);
}

Chaine SpecialORVPath::HostIniFile() {
  std::string executable = orvsepa::ExecutablePath();
  if (executable.empty()) return Chaine();
  const size_t slash = executable.rfind('/');
  // The last dot may belong to a folder: in "/opt/v1.2/app" it comes before the slash, so nothing
  // is cut and the result is "/opt/v1.2/app.ini".
  const size_t dot = executable.rfind('.');
  // A dot that starts the name (".app") is part of the base name.
  if (dot != std::string::npos && dot > slash + 1) executable.erase(dot);
  return Chaine(executable + ".ini");
}
