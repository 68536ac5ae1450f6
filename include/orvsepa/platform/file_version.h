// EFileVersion: the version text of the host application.
#ifndef ORVSEPA_PLATFORM_FILE_VERSION_H_
#define ORVSEPA_PLATFORM_FILE_VERSION_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// The version of a module of the process, as the host declares it: the text
// the host stored under "App.Version" in the process dictionary, or "0.0.0.0"
// when it stored none. A value type.
class ORVSEPA_EXPORT EFileVersion {
 public:
  EFileVersion() = default;

  // Reads the version of module; nullptr is the host executable, and every
  // module of the process shares its version. Always succeeds.
  bool GetModuleVersion(const void* module);
  // The version text read by the last GetModuleVersion(), "0.0.0.0" before
  // the first; the format value is ignored (0 asks for the whole text).
  Chaine VersionString(int format) const;

 private:
  Chaine version_ = "0.0.0.0";
};

#endif  // ORVSEPA_PLATFORM_FILE_VERSION_H_
