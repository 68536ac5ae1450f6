/*
 * Reads a regular file through a POSIX descriptor. The constructor either leaves the file open or
 * throws a FileError, and ReadSome then delivers raw bytes until it returns 0, at the end of the
 * file or after Close.
 */
#include "orvsepa/platform/inet_file_istream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/file_error.h"

EInetFileIStream::EInetFileIStream(const Chaine& fileName, bool /*flag*/)
    : file_name_(fileName) {
  // Opened without blocking, so that a pipe or a device given by mistake is
  // refused at once instead of hanging the reader.
  fd_ = open(fileName.ToUtf8().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd_ < 0)
    throw orvsepa::FileError(orvsepa::kCannotOpen, file_name_, errno);
  struct stat info {};
  if (fstat(fd_, &info) != 0) {
    // Closing may change errno, so the cause is saved first. The destructor does not run for a
    // constructor that throws, hence the explicit Close.
    const int error = errno;
    Close();
    throw orvsepa::FileError(orvsepa::kCannotOpen, file_name_, error);
  }
  if (S_ISDIR(info.st_mode)) {
    Close();
    throw orvsepa::FileError(orvsepa::kCannotOpen, file_name_, EISDIR);
  }
  if (!S_ISREG(info.st_mode)) {
    Close();
    throw orvsepa::FileError(orvsepa::kCannotOpen, file_name_,
                             "ce n'est pas un fichier ordinaire");
  }
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
}

EInetFileIStream::~EInetFileIStream() { Close(); }

void EInetFileIStream::Close() {
  if (fd_ >= 0) close(fd_);
  // Makes a second Close harmless: the descriptor number may by then belong to another file.
  fd_ = -1;
}

size_t EInetFileIStream::ReadSome(char* data, size_t size) {
  if (fd_ < 0) return 0;
  for (;;) {
    const ssize_t got = read(fd_, data, size);
    if (got >= 0) return static_cast<size_t>(got);
    // A read interrupted by a signal is simply tried again.
    if (errno != EINTR)
      throw orvsepa::FileError(orvsepa::kCannotRead, file_name_, errno);
  }
}
