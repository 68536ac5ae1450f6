// Format recognition on any bytes, read in pieces of any size.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "orvsepa/platform/inet_memory_istream.h"
#include "serializers/format_identification.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the size of the reads.
  EInetMemoryIStream stream(
      std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1),
      data[0] + 1u);
  (void)orvsepa::IdentifyCreditTransferFormat(stream);
  return 0;
}
