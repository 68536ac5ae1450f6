// Recognising the format of a credit transfer file and reading it.
#include <memory>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "serializers/file_reading.h"
#include "serializers/format_identification.h"

namespace {

constexpr auto kUnknown = static_cast<ECreditTransferSerializer::Format>(-1);

}  // namespace

ECreditTransferSerializer::Format ECreditTransferSerializer::IdentifyFormat(
    const Chaine& fileName) {
  try {
    // The stream closes the file when it goes out of scope, on every return
    // and when a failure is raised.
    EInetFileIStream stream(fileName, false);
    return orvsepa::IdentifyCreditTransferFormat(stream);
  } catch (const EInetException&) {
    return kUnknown;
  }
}

ECreditTransferSerializer* ECreditTransferSerializer::GetReader(
    const Chaine& fileName) {
  Chaine reason;
  return GetReader(fileName, reason);
}

ECreditTransferSerializer* ECreditTransferSerializer::GetReader(
    const Chaine& fileName, Chaine& reason) {
  const Format format = orvsepa::RecogniseFile(fileName, reason);
  return format == kUnknown ? nullptr : Alloc(format);
}

ECreditTransferData* ECreditTransferSerializer::Read(const Chaine& fileName) {
  Chaine reason;
  return Read(fileName, reason);
}

ECreditTransferData* ECreditTransferSerializer::Read(const Chaine& fileName,
                                                     Chaine& reason) {
  return orvsepa::ReadFileWith<ECreditTransferData>(
      std::unique_ptr<ECreditTransferSerializer>(GetReader(fileName, reason)),
      fileName, reason);
}

bool ECreditTransferSerializer::Import(ECreditTransferData& data,
                                       const Chaine& fileName) {
  return orvsepa::ImportFile(*this, data, fileName);
}
