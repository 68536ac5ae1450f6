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
  const Format format = IdentifyFormat(fileName);
  return format == kUnknown ? nullptr : Alloc(format);
}

ECreditTransferData* ECreditTransferSerializer::Read(const Chaine& fileName) {
  const std::unique_ptr<ECreditTransferSerializer> serializer(
      GetReader(fileName));
  if (!serializer) return nullptr;
  auto document = std::make_unique<ECreditTransferData>();
  if (!serializer->Import(*document, fileName)) return nullptr;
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
