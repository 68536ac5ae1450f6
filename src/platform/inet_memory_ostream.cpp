#include "orvsepa/platform/inet_memory_ostream.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <stdexcept>

namespace {

// From this size on the content grows by four rather than two.
constexpr size_t kLargeContent = size_t{4} << 20;

}  // namespace

void EInetMemoryOStream::Reserve(size_t size) {
  if (content_.capacity() - content_.size() >= size) return;
  try {
    content_.reserve(content_.size() + size);
  } catch (const std::length_error&) {
    // A hint beyond what memory holds is no fault: the content grows as it
    // would have without it.
  } catch (const std::bad_alloc&) {
  }
}

void EInetMemoryOStream::Write(const char* data, size_t size) {
  // A large content lives in memory of its own, fresh from the system at
  // each growth, where writing a page for the first time costs more than
  // copying it: growing by four writes about a third less memory than doubling
  // for a document of tens of megabytes. What is reserved and not yet written
  // takes no memory.
  if (content_.capacity() - content_.size() < size) {
    const size_t capacity = content_.capacity();
    const size_t grown =
        capacity >= kLargeContent ? capacity * 4 : capacity * 2;
    content_.reserve(std::max(content_.size() + size, grown));
  }
  content_.append(data, size);
}
