// Recognising the format of a credit transfer file and reading it.
#include <memory>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_istream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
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
  const std::unique_ptr<ECreditTransferSerializer> serializer(
      GetReader(fileName, reason));
  if (!serializer) return nullptr;
  auto document = std::make_unique<ECreditTransferData>();
  if (!serializer->Import(*document, fileName)) {
    reason = serializer->LastError().IsEmpty() ? Chaine(orvsepa::kRefused)
                                               : serializer->LastError();
    return nullptr;
  }
  return document.release();
}

bool ECreditTransferSerializer::Import(ECreditTransferData& data,
                                       const Chaine& fileName) {
  SetLastError(Chaine());
  try {
    EInetFileIStream stream(fileName, false);
    const bool imported = Import(data, stream);
    stream.Close();
    return imported;
  } catch (EInetException e) {
    SetLastError(e.Message());
    return false;
  }
}
