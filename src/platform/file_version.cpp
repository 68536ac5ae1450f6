/*
 * GetModuleVersion must run first: it loads the version from the process dictionary, whatever the
 * module, and VersionString returns it.
 */
#include "orvsepa/platform/file_version.h"

#include "orvsepa/foundation/process_dictionary.h"

namespace {
constexpr char kUnknownVersion[] = "0.0.0.0";
}  // namespace

bool EFileVersion::GetModuleVersion(const void* /*module*/) {
  version_ = EProcessDictionary::Get("App.Version", kUnknownVersion);
  return true;
}

Chaine EFileVersion::VersionString(int /*format*/) const { return version_; }
