// The fixed-width readers of credit transfers and direct debits on any bytes,
// read in pieces of any size: a document or a refusal, never a crash. A
// document read is written again in its format and read back with the same
// transactions and total.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>

#include "fuzz_input.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"

namespace {

using orvsepa::fuzz::FuzzInput;
using orvsepa::fuzz::Require;

// Feeds fuzzed bytes to one of five fixed-width readers. The entry point takes a format choice,
// then a read size, and passes the rest as the file to one template that serves both document
// families. The choice indexes this table and the next as if laid end to end.
constexpr ECreditTransferSerializer::Format kCreditTransferFormats[] = {
    ECreditTransferSerializer::FormatCFONB,
    ECreditTransferSerializer::FormatCollectivites,
    ECreditTransferSerializer::FormatEFCI,
};
constexpr EDirectDebitSerializer::Format kDirectDebitFormats[] = {
    EDirectDebitSerializer::FormatCFONB,
    EDirectDebitSerializer::FormatCollectivites,
};
// Choices 0 to 2 are credit transfers, 3 and 4 direct debits. Adding a format changes the modulus,
// so saved inputs may then pick another format: byte 7 gives 7 % 5 = 2, FormatEFCI.
constexpr unsigned kFormatCount =
    std::size(kCreditTransferFormats) + std::size(kDirectDebitFormats);

template <typename Serializer, typename Document>
void ReadWriteRead(typename Serializer::Format format, std::string_view file,
                   size_t read_size) {
  std::unique_ptr<Serializer> serializer(Serializer::Alloc(format));
  Document read;
  EInetMemoryIStream stream(file, read_size);
  // A refusal is a normal outcome; the requirements below bind only documents the reader accepted.
  if (!serializer->Import(read, stream)) return;

  EInetMemoryOStream written;
  serializer->Export(read, written);
  Document again;
  // Only the first read uses the fuzzed piece size.
  EInetMemoryIStream second(written.Content());
  Require(serializer->Import(again, second), "a file written is read back");
  Require(again.TransactionCount() == read.TransactionCount(),
          "the same transactions read back");
  Require(again.ControlSum() == read.ControlSum(), "the same total read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const unsigned choice = input.Below(kFormatCount);
  // From 1 to 256, never 0; an exhausted input gives 1.
  const size_t read_size = input.Byte() + 1u;
  const std::string_view file = input.Rest();
  if (choice < std::size(kCreditTransferFormats)) {
    ReadWriteRead<ECreditTransferSerializer, ECreditTransferData>(
        kCreditTransferFormats[choice], file, read_size);
  } else {
    // Choice 4 becomes 4 - 3 = 1, the second direct debit format.
    ReadWriteRead<EDirectDebitSerializer, EDirectDebitData>(
        kDirectDebitFormats[choice - std::size(kCreditTransferFormats)], file,
        read_size);
  }
  return 0;
}
