// The pain.001 reader on any bytes, then the document's own rules on what it
// read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/validation/validation_message_collection.h"

// Imports the whole input as one file, with no bytes taken for choices, so a plain pain.001 file
// can serve as a seed. Only a document that Import accepts goes on to the strict check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EInetMemoryIStream stream(
      std::string_view(reinterpret_cast<const char*>(data), size));
  ECreditTransferSerializerSEPA serializer;
  ECreditTransferData document;
  if (serializer.Import(document, stream)) {
    // Findings and verdict are both dropped: any answer will do, as long as the check returns.
    EBankingDataValidationMessageCollection findings;
    (void)serializer.CanExport(
        document, findings,
        EBankingDataValidationMessageCollection::QualityStrict);
  }
  return 0;
}
