// Small POSIX file helpers of the platform layer: paths, whole-file reads and
// atomic replacement.
#ifndef ORVSEPA_PLATFORM_FILE_SYSTEM_H_
#define ORVSEPA_PLATFORM_FILE_SYSTEM_H_

#include <cstddef>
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

// Replaces the file at path with content, or creates it with its missing
// folders: the bytes go to a new temporary file in the same folder, which is
// renamed over path only once it has been written, flushed and closed. On
// failure the previous file is untouched and no temporary file is left behind.
// A replaced file keeps its permissions; a symbolic link is written through.
[[nodiscard]] bool WriteFileAtomically(const std::string& path,
                                       const std::string& content,
                                       std::string* error);

}  // namespace orvsepa

#endif  // ORVSEPA_PLATFORM_FILE_SYSTEM_H_
