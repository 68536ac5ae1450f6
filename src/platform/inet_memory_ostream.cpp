#include "orvsepa/platform/inet_memory_ostream.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <stdexcept>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

// From this size on the content grows by four rather than two.
constexpr size_t kLargeContent = size_t{4} << 20;

// From this size on the allocator maps the content on its own, and the system
// is asked to back it with large pages.
constexpr size_t kMappedContent = size_t{32} << 20;

// Writing tens of megabytes into fresh memory takes one fault per small page,
// which costs more than the writing itself; large pages take one fault per two
// megabytes. This is a hint: where the system does not take it, nothing
// changes.
void AdviseLargePages(std::string& content) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (content.capacity() < kMappedContent) return;
  constexpr uintptr_t kPage = 4096;
  const auto start = reinterpret_cast<uintptr_t>(content.data());
  const uintptr_t first = (start + kPage - 1) & ~(kPage - 1);
  const uintptr_t last = (start + content.capacity()) & ~(kPage - 1);
  if (last > first) {
    madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
  }
#else
  (void)content;
#endif
}

}  // namespace

void EInetMemoryOStream::Reserve(size_t size) {
  if (content_.capacity() - content_.size() >= size) return;
  try {
    content_.reserve(content_.size() + size);
    AdviseLargePages(content_);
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
    AdviseLargePages(content_);
  }
  content_.append(data, size);
}
