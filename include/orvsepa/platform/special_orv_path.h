// SpecialORVPath: the folders and files of the user and the host that the
// library keeps its settings in or reads them from.
#ifndef ORVSEPA_PLATFORM_SPECIAL_ORV_PATH_H_
#define ORVSEPA_PLATFORM_SPECIAL_ORV_PATH_H_

#include <cstdint>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// Where special folders lie, read from the environment at each call.
class ORVSEPA_EXPORT SpecialORVPath {
 public:
  // Folder identifiers.
  enum ID : int32_t {
    // The user's settings folder: $XDG_CONFIG_HOME/orvsepa, or
    // $HOME/.config/orvsepa when XDG_CONFIG_HOME is unset or empty.
    IDSettings = 4,
  };
  // What Get() does when the folder does not exist.
  enum NotExistAction : int32_t {
    NotExistIgnore = 0,  // return its path all the same
    NotExistCreate = 1,  // create it and the folders above it
  };

  // The path of the folder id, without a trailing "/"; empty for an unknown
  // id, when no home folder is known, or when the folder cannot be created.
  static Chaine Get(int id, int notExistAction);

  // The host's own INI file: the running executable's folder and base name
  // with the extension ".ini" ("/opt/app/bin/compta" gives
  // "/opt/app/bin/compta.ini"); empty when the executable is unknown.
  static Chaine HostIniFile();
};

#endif  // ORVSEPA_PLATFORM_SPECIAL_ORV_PATH_H_
