/*
 * Serves bytes held in memory, at most chunk_ per read, and returns 0 once they are used up.
 */
#include "orvsepa/platform/inet_memory_istream.h"

#include <algorithm>
#include <cstring>

size_t EInetMemoryIStream::ReadSome(char* data, size_t size) {
  const size_t n = std::min({size, chunk_, bytes_.size() - position_});
  std::memcpy(data, bytes_.data() + position_, n);
  position_ += n;
  return n;
}
