// The messages of failing file operations, shared by the file streams.
#ifndef ORVSEPA_SRC_PLATFORM_FILE_ERROR_H_
#define ORVSEPA_SRC_PLATFORM_FILE_ERROR_H_

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_exception.h"

namespace orvsepa {

// "<action> "<file name>" : <reason>", the reason being the system's text for
// error.
EInetException FileError(const char* action, const Chaine& file_name,
                         int error);
EInetException FileError(const char* action, const Chaine& file_name,
                         const Chaine& reason);

// Actions, in Windows-1252.
inline constexpr const char* kCannotCreate =
    "Impossible de cr\xE9"
    "er le fichier";
inline constexpr const char* kCannotWrite =
    "Impossible d'\xE9"
    "crire dans le fichier";
inline constexpr const char* kCannotSave =
    "Impossible d'enregistrer le fichier";
inline constexpr const char* kCannotOpen = "Impossible d'ouvrir le fichier";
inline constexpr const char* kCannotRead = "Impossible de lire le fichier";

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_FILE_ERROR_H_
