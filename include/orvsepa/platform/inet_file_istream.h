// EInetFileIStream: an input stream reading a file.
#ifndef ORVSEPA_PLATFORM_INET_FILE_ISTREAM_H_
#define ORVSEPA_PLATFORM_INET_FILE_ISTREAM_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_istream.h"

// Reads the bytes of a regular file, undecoded. The file name is a Windows-1252
// text, given to the system in UTF-8. Destroying the stream closes the file.
class ORVSEPA_EXPORT EInetFileIStream : public EInetIStream {
 public:
  // Opens the file. Raises EInetException when it does not exist, cannot be
  // read or is not a regular file (a folder, a device, a pipe). The flag
  // changes nothing (callers pass false).
  EInetFileIStream(const Chaine& fileName, bool flag);
  ~EInetFileIStream() override;

  // Closes the file; Receive() then returns false.
  void Close();

 protected:
  size_t ReadSome(char* data, size_t size) override;

 private:
  Chaine file_name_;
  int fd_ = -1;
};

#endif  // ORVSEPA_PLATFORM_INET_FILE_ISTREAM_H_
