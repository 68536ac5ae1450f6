// EInetIStream: the input stream the readers take their bytes from.
#ifndef ORVSEPA_PLATFORM_INET_ISTREAM_H_
#define ORVSEPA_PLATFORM_INET_ISTREAM_H_

#include <cstddef>
#include <cstdint>
#include <string>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// An input stream with a buffer: Receive() appends the next bytes read from the
// source, the caller looks at them with Content() and removes them with
// Extract(). The bytes are those of the source, undecoded. A failing read
// raises EInetException. Not copyable; use from one thread at a time.
//
// Example:
//   while (stream.Receive()) {
//     ... stream.Content(), stream.ContentLength() ...
//   }
class ORVSEPA_EXPORT EInetIStream {
 public:
  // How many bytes one Receive() asks the source for.
  static constexpr size_t kReceiveSize = 64 * 1024;

  EInetIStream(const EInetIStream&) = delete;
  EInetIStream& operator=(const EInetIStream&) = delete;
  virtual ~EInetIStream();

  // Reads the next bytes of the source into the buffer; false when the source
  // has nothing more (the buffer is then unchanged).
  [[nodiscard]] bool Receive();

  // The buffered bytes, valid until the next Receive() or Extract().
  const char* Content() const { return buffer_.data() + start_; }
  size_t ContentLength() const { return buffer_.size() - start_; }

  // Removes the first n buffered bytes (all of them when fewer are buffered)
  // and returns them.
  Chaine Extract(size_t n);
  // Removes the first n buffered bytes (all of them when fewer are buffered),
  // as Extract does, without copying them.
  void Skip(size_t n) { start_ += n < ContentLength() ? n : ContentLength(); }

  // Waits at most timeout milliseconds (0xFFFFFFFF: no limit) for data to
  // become readable. Files and memory never make a reader wait: always true.
  bool WaitForData(uint32_t timeout);

 protected:
  EInetIStream() = default;

  // Reads at most size bytes into data; 0 at the end of the source.
  virtual size_t ReadSome(char* data, size_t size) = 0;

 private:
  std::string buffer_;
  size_t start_ = 0;  // bytes at the front of buffer_ already extracted
};

#endif  // ORVSEPA_PLATFORM_INET_ISTREAM_H_
