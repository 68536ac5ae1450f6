// The fixed-width credit transfer readers on any bytes, read in pieces of any
// size: a document or a refusal, never a crash. A document read is written
// again in its format and read back with the same transactions and total.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz_input.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"

namespace {

using orvsepa::fuzz::FuzzInput;
using orvsepa::fuzz::Require;

constexpr ECreditTransferSerializer::Format kFormats[] = {
    ECreditTransferSerializer::FormatCFONB,
    ECreditTransferSerializer::FormatCollectivites,
    ECreditTransferSerializer::FormatEFCI,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const ECreditTransferSerializer::Format format = kFormats[input.Below(3)];
  const size_t read_size = input.Byte() + 1u;
  const std::string_view file = input.Rest();
  std::unique_ptr<ECreditTransferSerializer> serializer(
      ECreditTransferSerializer::Alloc(format));
  ECreditTransferData read;
  EInetMemoryIStream stream(file, read_size);
  if (!serializer->Import(read, stream)) return 0;

  EInetMemoryOStream written;
  serializer->Export(read, written);
  ECreditTransferData again;
  EInetMemoryIStream second(written.Content());
  Require(serializer->Import(again, second), "a file written is read back");
  Require(again.TransactionCount() == read.TransactionCount(),
          "the same transactions read back");
  Require(again.ControlSum() == read.ControlSum(), "the same total read back");
  return 0;
}
