/*
 * Reads whole files, replaces them atomically and handles the paths this takes, on top of POSIX
 * calls. WriteFileAtomically() ties the helpers together: it resolves links, refuses read-only
 * targets, creates folders, clears old temporaries, then writes, syncs and renames a new
 * temporary. TemporaryNameFor() and IsTemporaryName() have to agree on one name pattern, because
 * RemoveStaleTemporaries() deletes by it. The low-level helpers report failures through errno,
 * which has to be saved before another system call can overwrite it.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <system_error>
#include <vector>

namespace orvsepa {
namespace {

std::string Reason(int error) {
  return std::error_code(error, std::generic_category()).message();
}

std::string Message(const char* what, const std::string& path, int error) {
  return std::string(what) + " " + path + " : " + Reason(error);
}

// Retries a call that a signal interrupted.
template <typename Call>
auto Retry(Call call) {
  decltype(call()) result;
  // Only EINTR repeats the call; another failure returns -1 with errno intact for the caller's
  // message.
  do {
    result = call();
  } while (result == -1 && errno == EINTR);
  return result;
}

bool ReadAll(int fd, size_t max_size, std::string* content) {
  char buffer[16384];
  for (;;) {
    const ssize_t got =
        Retry([&] { return ::read(fd, buffer, sizeof buffer); });
    if (got < 0) return false;
    if (got == 0) return true;
    // Tested before appending, so content never grows beyond max_size; a file of exactly max_size
    // bytes passes.
    if (content->size() + static_cast<size_t>(got) > max_size) {
      errno = EFBIG;
      return false;
    }
    content->append(buffer, static_cast<size_t>(got));
  }
}

bool WriteAll(int fd, const std::string& content) {
  size_t done = 0;
  while (done < content.size()) {
    // write() may take fewer bytes than asked, so each round goes on from done.
    const ssize_t put = Retry([&] {
      return ::write(fd, content.data() + done, content.size() - done);
    });
    if (put < 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

constexpr char kTemporaryMark[] = ".orvsepa-";
constexpr char kTemporaryEnd[] = ".tmp";
constexpr int kMaxLinks = 40;  // as Linux follows at most

// The text of the symbolic link at path; false when path is no link.
bool ReadLink(const std::string& path, std::string* text) {
  std::vector<char> buffer(256);
  for (;;) {
    const ssize_t length =
        ::readlink(path.c_str(), buffer.data(), buffer.size());
    if (length < 0) return false;
    // readlink() cuts a long text silently, so a full buffer may hold only part of it and the call
    // is repeated with double the size.
    if (static_cast<size_t>(length) < buffer.size()) {
      text->assign(buffer.data(), static_cast<size_t>(length));
      return true;
    }
    buffer.resize(buffer.size() * 2);
  }
}

// Creates a temporary file beside target with a name no other writer uses,
// exclusively.
int CreateTemporary(const std::string& target, std::string* temporary) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    *temporary = TemporaryNameFor(target);
    const int fd = Retry([&] {
      return ::open(temporary->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                    0666);
    });
    // Only a taken name is worth another try; O_EXCL makes open() fail on it instead of opening
    // another writer's file.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::string WriteTargetOf(const std::string& path, int* error) {
  // Each link is followed by its own text, so that a dangling one leads to
  // the file it would create, not to a new file in the link's place.
  *error = 0;
  std::string target = path;
  std::string text;
  for (int links = 0; ReadLink(target, &text); ++links) {
    // Forty links are followed; finding a forty-first, as in a loop, gives ELOOP.
    if (links == kMaxLinks) {
      *error = ELOOP;
      return std::string();
    }
    // A relative text counts from the link's own folder: /a/b pointing to c/d leads to /a/c/d.
    target = !text.empty() && text[0] == '/' ? text
                                             : JoinPath(FolderOf(target), text);
  }
  return target;
}

bool IsMarkedReadOnly(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  // Only the first matching class counts: an owner without the write bit is refused even if group
  // or others have it.
  if (info.st_uid == ::geteuid()) return (info.st_mode & S_IWUSR) == 0;
  if (info.st_gid == ::getegid()) return (info.st_mode & S_IWGRP) == 0;
  return (info.st_mode & S_IWOTH) == 0;
}

std::string TemporaryNameFor(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
  char suffix[80];
  // The pid separates processes, the counter the calls within one, and the clock's low 24 bits
  // help with a reused pid. For /d/out.xml the name may be /d/.out.xml.orvsepa-12-0-00ab3f.tmp.
  std::snprintf(suffix, sizeof suffix, "%s%ld-%u-%06llx%s", kTemporaryMark,
                static_cast<long>(::getpid()), counter.fetch_add(1),
                static_cast<unsigned long long>(now) & 0xFFFFFFu,
                kTemporaryEnd);
  // Appended piece by piece: the optimised g++ build warns falsely of an
  // overlap on "." + name.
  std::string name(1, '.');
  name.append(LastComponentOf(target));
  name.append(suffix);
  return JoinPath(FolderOf(target), name);
}

bool IsTemporaryName(const std::string& name) {
  // ".<name>.orvsepa-<pid>-<sequence>-<clock>.tmp", the parts in digits.
  const std::string end(kTemporaryEnd);
  if (name.size() < 2 || name[0] != '.' || name.size() < end.size() ||
      name.compare(name.size() - end.size(), end.size(), end) != 0) {
    return false;
  }
  // The last mark is taken, since the target's own name may contain one.
  const size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string::npos || mark == 0) return false;
  const size_t first = mark + sizeof kTemporaryMark - 1;
  const std::string parts =
      name.substr(first, name.size() - end.size() - first);
  int dashes = 0;
  // Hexadecimal letters are accepted for the clock part, which is printed in hexadecimal.
  for (char c : parts) {
    if (c == '-') {
      ++dashes;
    } else if (!std::isxdigit(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  // The dash count comes first: empty parts fail there, before front() and back() would read them.
  return dashes == 2 && parts.front() != '-' && parts.back() != '-' &&
         parts.find("--") == std::string::npos;
}

void RemoveStaleTemporaries(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const std::time_t now = std::time(nullptr);
  const uid_t user = ::geteuid();
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name(entry->d_name);
    if (!IsTemporaryName(name)) continue;
    // lstat: a link is never followed, nor removed.
    const std::string path = JoinPath(folder, name);
    struct stat info;
    // A recent file may belong to a writer still at work, so age decides as well as name and
    // owner.
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != user || now - info.st_mtime <= kStaleTemporaryAge) {
      continue;
    }
    (void)::unlink(path.c_str());
  }
  ::closedir(dir);
}

void SyncFolder(const std::string& folder) {
  // A rename is recorded in the folder, so syncing the file alone may not keep it.
  const int fd = Retry([&] {
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  });
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

PathKind KindOfPath(const std::string& path, int* error) {
  struct stat info;
  *error = 0;
  // stat() follows links, so a dangling link counts as missing.
  if (::stat(path.c_str(), &info) != 0) {
    *error = errno;
    return errno == ENOENT ? PathKind::kMissing : PathKind::kError;
  }
  if (S_ISREG(info.st_mode)) return PathKind::kFile;
  if (S_ISDIR(info.st_mode)) return PathKind::kFolder;
  return PathKind::kOther;
}

// A trailing slash leaves an empty last component: a/b/ gives a/b, so CreateFolders() makes a/b
// first and then meets EEXIST.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string LastComponentOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (name.empty()) return folder;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string ExecutablePath() {
  std::vector<char> buffer(PATH_MAX);
  for (;;) {
    const ssize_t length =
        ::readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return std::string();
    if (static_cast<size_t>(length) < buffer.size()) {
      return std::string(buffer.data(), static_cast<size_t>(length));
    }
    buffer.resize(buffer.size() * 2);
  }
}

bool ReadWholeFile(const std::string& path, size_t max_size,
                   std::string* content, std::string* error) {
  content->clear();
  // O_NONBLOCK keeps a named pipe from blocking the open; it is refused just
  // after.
  const int fd = Retry(
      [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK); });
  if (fd < 0) {
    *error = Message("Impossible d'ouvrir le fichier", path, errno);
    return false;
  }
  struct stat info;
  bool ok = ::fstat(fd, &info) == 0;
  if (ok && !S_ISREG(info.st_mode)) {
    errno = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    ok = false;
  }
  // F_SETFL with 0 clears O_NONBLOCK now that the file is known to be regular.
  if (ok) ok = ::fcntl(fd, F_SETFL, 0) == 0 && ReadAll(fd, max_size, content);
  // Saved here because close() may change errno.
  const int saved = errno;
  ::close(fd);
  if (!ok) {
    content->clear();
    *error = Message("Impossible de lire le fichier", path, saved);
  }
  return ok;
}

bool CreateFolders(const std::string& folder, std::string* error) {
  int kind_error = 0;
  const PathKind kind = KindOfPath(folder, &kind_error);
  if (kind == PathKind::kFolder) return true;
  // An existing file in the folder's place leaves kind_error at 0, hence ENOTDIR.
  if (kind != PathKind::kMissing) {
    *error = Message(
        "Impossible de cr\xE9"
        "er le dossier",
        folder, kind_error != 0 ? kind_error : ENOTDIR);
    return false;
  }
  const std::string parent = FolderOf(folder);
  // FolderOf() returns "/" and "." unchanged, which ends the recursion.
  if (parent != folder && !CreateFolders(parent, error)) return false;
  // EEXIST is accepted: another process may have created the folder since the test.
  if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
    *error = Message(
        "Impossible de cr\xE9"
        "er le dossier",
        folder, errno);
    return false;
  }
  return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& content,
                         std::string* error) {
  int link_error = 0;
  // Resolved first because rename() would replace a link itself, not the file it names.
  const std::string target = WriteTargetOf(path, &link_error);
  if (link_error != 0) {
    *error = Message(
        "Impossible d'\xE9"
        "crire le fichier",
        path, link_error);
    return false;
  }
  if (IsMarkedReadOnly(target)) {
    *error = std::string(
                 "Impossible d'\xE9"
                 "crire le fichier ") +
             path + " : le fichier est en lecture seule";
    return false;
  }
  if (!CreateFolders(FolderOf(target), error)) return false;
  RemoveStaleTemporaries(FolderOf(target));
  std::string temporary;
  const int fd = CreateTemporary(target, &temporary);
  if (fd < 0) {
    *error = Message(
        "Impossible d'\xE9"
        "crire le fichier",
        path, errno);
    return false;
  }
  struct stat previous;
  bool ok = true;
  if (::stat(target.c_str(), &previous) == 0 && S_ISREG(previous.st_mode)) {
    // Set before the rename, so the new file never appears under target with other permissions.
    ok = ::fchmod(fd, previous.st_mode & 07777) == 0;
  }
  // Synced before the rename; otherwise a power loss could leave the final name on incomplete
  // data.
  ok = ok && WriteAll(fd, content) && ::fsync(fd) == 0;
  int saved = errno;
  // A failed close can be the first report of a failed write: it counts.
  if (::close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  // The rename swaps the file in one step, so a reader opens either the old content or the new,
  // whole.
  if (ok && ::rename(temporary.c_str(), target.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (ok) SyncFolder(FolderOf(target));
  if (!ok) {
    ::unlink(temporary.c_str());
    *error = Message(
        "Impossible d'\xE9"
        "crire le fichier",
        path, saved);
  }
  return ok;
}

}  // namespace orvsepa
