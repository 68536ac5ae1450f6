// Small POSIX file helpers of the platform layer: paths, whole-file reads and
// atomic replacement.
#ifndef ORVSEPA_PLATFORM_FILE_SYSTEM_H_
#define ORVSEPA_PLATFORM_FILE_SYSTEM_H_

#include <cstddef>
#include <ctime>
#include <string>

namespace orvsepa {

// What a path names, as stat(2) sees it.
enum class PathKind { kMissing, kFile, kFolder, kOther, kError };

// The kind of what path names; kError (with error set to errno) when the system
// cannot say, for instance when a component of the path is a file.
PathKind KindOfPath(const std::string& path, int* error);

// The folder part of path ("." when it has none) and its last component.
std::string FolderOf(const std::string& path);
std::string LastComponentOf(const std::string& path);

// folder and name joined by one "/" (none added after a trailing "/"); an
// empty side gives the other.
std::string JoinPath(const std::string& folder, const std::string& name);

// The path of the running executable, from /proc/self/exe; empty when the
// system does not tell.
std::string ExecutablePath();

// Reads the whole regular file at path into content. Fails on a folder, a
// device or a pipe (without blocking on it), and on a file larger than
// max_size. On failure error holds a message with the file name and the
// system's reason.
[[nodiscard]] bool ReadWholeFile(const std::string& path, size_t max_size,
                                 std::string* content, std::string* error);

// Creates folder and every missing folder above it. Succeeds when it already
// exists.
[[nodiscard]] bool CreateFolders(const std::string& folder, std::string* error);

// Where writing to path puts the file: path itself, or what its chain of
// symbolic links names, even when that file does not exist yet (as open(2)
// with O_CREAT would). Empty, with error set to ELOOP, for a chain longer than
// the system follows.
std::string WriteTargetOf(const std::string& path, int* error);

// Whether the mode of the existing file at path grants no write permission to
// the user, by the owner, group or others bits that apply to them (root
// included: a file marked read-only is refused to everyone alike).
bool IsMarkedReadOnly(const std::string& path);

// A new name for the temporary file of target, in target's folder, that
// IsTemporaryName() recognises: ".<name>.orvsepa-<pid>-<sequence>-<clock>.tmp".
std::string TemporaryNameFor(const std::string& target);
bool IsTemporaryName(const std::string& name);

// Temporary files left by a killed writer are removed after this long: no
// export pauses that long between two writes.
inline constexpr std::time_t kStaleTemporaryAge = 24 * 60 * 60;

// Removes from folder the temporary files of the library (by their name) that
// the user owns and that were last changed more than kStaleTemporaryAge ago.
// Failures are ignored: the files are only left where they were.
void RemoveStaleTemporaries(const std::string& folder);

// Makes a rename in folder survive a power loss. Some file systems refuse to
// sync a folder; that is ignored, the file being in place either way.
void SyncFolder(const std::string& folder);

// Replaces the file at path with content, or creates it with its missing
// folders: the bytes go to a new temporary file in the same folder, which is
// renamed over path only once it has been written, flushed and closed. On
// failure the previous file is untouched and no temporary file is left behind.
// A replaced file keeps its permissions; a symbolic link is written through;
// a file marked read-only is refused.
[[nodiscard]] bool WriteFileAtomically(const std::string& path,
                                       const std::string& content,
                                       std::string* error);

}  // namespace orvsepa

#endif  // ORVSEPA_PLATFORM_FILE_SYSTEM_H_
