// EInetMemoryIStream: an input stream reading bytes held in memory.
#ifndef ORVSEPA_PLATFORM_INET_MEMORY_ISTREAM_H_
#define ORVSEPA_PLATFORM_INET_MEMORY_ISTREAM_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "orvsepa/export.h"
#include "orvsepa/platform/inet_istream.h"

// Reads a copy of the bytes given to its constructor, at most chunk bytes per
// Receive() (a small chunk lets tests see how readers cope with data that
// arrives in pieces).
class ORVSEPA_EXPORT EInetMemoryIStream : public EInetIStream {
 public:
  explicit EInetMemoryIStream(std::string_view bytes,
                              size_t chunk = kReceiveSize)
      : bytes_(bytes), chunk_(chunk == 0 ? 1 : chunk) {}

 protected:
  size_t ReadSome(char* data, size_t size) override;

 private:
  std::string bytes_;
  size_t chunk_;
  size_t position_ = 0;
};

#endif  // ORVSEPA_PLATFORM_INET_MEMORY_ISTREAM_H_
