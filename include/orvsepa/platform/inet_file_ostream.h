// EInetFileOStream: an output stream that replaces a file only once everything
// was written.
#ifndef ORVSEPA_PLATFORM_INET_FILE_OSTREAM_H_
#define ORVSEPA_PLATFORM_INET_FILE_OSTREAM_H_

#include <optional>
#include <string>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_ostream.h"

// Writes a file through a temporary file created, under a unique name, in the
// target's folder. Close() (or the destruction of the stream) flushes, syncs
// and closes it and then renames it over the target. When any step fails, or
// the stream is destroyed by an exception, the temporary file is removed: the
// previous file stays untouched and nothing partial is left. Once a step has
// failed, every later operation, Close() and the destructor included, raises
// the same EInetException again, so that the failure cannot pass unnoticed. A
// replaced file keeps its permissions; a file whose mode marks it read-only for
// the user is refused ("le fichier est en lecture seule"), although its folder
// would let it be replaced. A symbolic link is written through to the file it
// names, which is created when missing, as a plain open would do: the link
// stays a link. The temporary file is named ".<name>.orvsepa-<...>.tmp"; those
// of the folder older than a day, left by killed writers, are removed when a
// stream is created there. After the rename the folder is synced, so that the
// new file survives a power loss. File names are Windows-1252 texts, given to
// the system in UTF-8.
//
// Example:
//   EInetFileOStream stream(fileName, false, EInetEncodedBuffer::EncodingUTF8);
//   stream.Send(record);
//   stream.Close();  // raises EInetException when the file was not written
class ORVSEPA_EXPORT EInetFileOStream : public EInetOStream {
 public:
  // Creates the temporary file; with append true it starts with the target's
  // current bytes. Raises EInetException when the folder does not exist or
  // refuses the file.
  EInetFileOStream(const Chaine& fileName, bool append,
                   EInetEncodedBuffer::eType encoding);
  // Closes as Close() does, unless an exception is passing through: the file is
  // then dropped. Keep the stream a local object: its destructor raises
  // EInetException.
  ~EInetFileOStream() noexcept(false) override;

  void Flush() override;
  // Completes the file and puts it in place; later calls do nothing. Raises
  // EInetException.
  void Close();

 protected:
  void Write(const char* data, size_t size) override;

 private:
  static constexpr size_t kBufferSize = 256 * 1024;

  void CopyTarget();
  void WriteOut(const char* data, size_t size);
  [[noreturn]] void Fail(const char* what, int error);
  void Discard();

  Chaine file_name_;
  std::string
      target_path_;  // where the file goes: the target, or what its link names
  std::string temporary_path_;  // empty once renamed or removed
  int fd_ = -1;
  std::optional<EInetException>
      failure_;  // raised again by every later operation
  int uncaught_at_start_;
  std::string buffer_;
};

#endif  // ORVSEPA_PLATFORM_INET_FILE_OSTREAM_H_
