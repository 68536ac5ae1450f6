// EInetMemoryOStream: an output stream that collects its bytes in memory.
#ifndef ORVSEPA_PLATFORM_INET_MEMORY_OSTREAM_H_
#define ORVSEPA_PLATFORM_INET_MEMORY_OSTREAM_H_

#include <string>

#include "orvsepa/export.h"
#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/inet_ostream.h"

// Keeps what is sent, for hosts and tests that do not work with files. UTF-8 by
// default, as the file export writes.
class ORVSEPA_EXPORT EInetMemoryOStream : public EInetOStream {
 public:
  explicit EInetMemoryOStream(
      EInetEncodedBuffer::eType encoding = EInetEncodedBuffer::EncodingUTF8)
      : EInetOStream(encoding) {}

  // Every byte sent so far.
  const std::string& Content() const { return content_; }

  void Reserve(size_t size) override;

 protected:
  void Write(const char* data, size_t size) override;

 private:
  std::string content_;
};

#endif  // ORVSEPA_PLATFORM_INET_MEMORY_OSTREAM_H_
