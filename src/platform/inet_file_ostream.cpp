#include "orvsepa/platform/inet_file_ostream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <string>

#include "platform/file_error.h"
#include "platform/file_system.h"

namespace {

using orvsepa::FileError;

// Where the file goes: the target, or what its links name (see WriteTargetOf).
std::string TargetOf(const Chaine& file_name) {
  int error = 0;
  std::string target = orvsepa::WriteTargetOf(file_name.ToUtf8(), &error);
  if (error != 0) throw FileError(orvsepa::kCannotCreate, file_name, error);
  return target;
}

}  // namespace

EInetFileOStream::EInetFileOStream(const Chaine& fileName, bool append,
                                   EInetEncodedBuffer::eType encoding)
    : EInetOStream(encoding),
      file_name_(fileName),
      target_path_(TargetOf(fileName)),
      uncaught_at_start_(std::uncaught_exceptions()) {
  struct stat info;
  if (stat(target_path_.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    throw FileError(orvsepa::kCannotCreate, file_name_, EISDIR);
  }
  // Replacing the file would succeed, the folder being writable, but its mode
  // says it must not change.
  if (orvsepa::IsMarkedReadOnly(target_path_)) {
    throw FileError(orvsepa::kCannotSave, file_name_,
                    Chaine("le fichier est en lecture seule"));
  }
  orvsepa::RemoveStaleTemporaries(orvsepa::FolderOf(target_path_));
  for (int attempt = 0; fd_ < 0; ++attempt) {
    temporary_path_ = orvsepa::TemporaryNameFor(target_path_);
    fd_ = open(temporary_path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
               0666);
    if (fd_ < 0 && (errno != EEXIST || attempt == 100)) {
      const int error = errno;
      temporary_path_.clear();
      throw FileError(orvsepa::kCannotCreate, file_name_, error);
    }
  }
  buffer_.reserve(kBufferSize);
  if (append) CopyTarget();
}

EInetFileOStream::~EInetFileOStream() noexcept(false) {
  if (std::uncaught_exceptions() > uncaught_at_start_) {
    Discard();
    return;
  }
  Close();
}

void EInetFileOStream::CopyTarget() {
  const int source = open(target_path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (source < 0) {
    if (errno == ENOENT) return;
    Fail(orvsepa::kCannotCreate, errno);
  }
  char chunk[64 * 1024];
  for (;;) {
    const ssize_t got = read(source, chunk, sizeof chunk);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(source);
      Fail(orvsepa::kCannotCreate, error);
    }
    try {
      WriteOut(chunk, static_cast<size_t>(got));
    } catch (...) {
      close(source);
      throw;
    }
  }
  close(source);
}

void EInetFileOStream::Write(const char* data, size_t size) {
  if (failure_.has_value()) throw *failure_;
  if (fd_ < 0) Fail(orvsepa::kCannotWrite, EBADF);
  if (buffer_.size() + size > kBufferSize) {
    WriteOut(buffer_.data(), buffer_.size());
    buffer_.clear();
    if (size >= kBufferSize) {
      WriteOut(data, size);
      return;
    }
  }
  buffer_.append(data, size);
}

void EInetFileOStream::Flush() {
  if (failure_.has_value()) throw *failure_;
  if (fd_ < 0 || buffer_.empty()) return;
  WriteOut(buffer_.data(), buffer_.size());
  buffer_.clear();
}

void EInetFileOStream::WriteOut(const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd_, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail(orvsepa::kCannotWrite, errno);
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
}

void EInetFileOStream::Close() {
  // A failure that was raised once and then swallowed on the way (a destructor,
  // a careless caller) is raised again: a file that was not written is never
  // reported as written.
  if (failure_.has_value()) throw *failure_;
  if (fd_ < 0) return;
  Flush();
  struct stat previous;
  if (stat(target_path_.c_str(), &previous) == 0 &&
      fchmod(fd_, previous.st_mode & 07777) != 0) {
    Fail(orvsepa::kCannotSave, errno);
  }
  // The data reaches the disk before the name does: a crash never leaves an
  // empty file in place of the previous one.
  if (fsync(fd_) != 0) Fail(orvsepa::kCannotSave, errno);
  const int fd = fd_;
  fd_ = -1;
  if (close(fd) != 0) Fail(orvsepa::kCannotSave, errno);
  if (rename(temporary_path_.c_str(), target_path_.c_str()) != 0) {
    Fail(orvsepa::kCannotSave, errno);
  }
  temporary_path_.clear();
  // The new name reaches the disk too, so that a power loss keeps the file.
  orvsepa::SyncFolder(orvsepa::FolderOf(target_path_));
}

void EInetFileOStream::Fail(const char* what, int error) {
  Discard();
  failure_ = FileError(what, file_name_, error);
  throw *failure_;
}

void EInetFileOStream::Discard() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (!temporary_path_.empty()) unlink(temporary_path_.c_str());
  temporary_path_.clear();
  buffer_.clear();
}
