// Recognising the format of a credit transfer file and reading it.
#include <memory>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_istream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "serializers/format_identification.h"

namespace {

constexpr auto kUnknown = static_cast<ECreditTransferSerializer::Format>(-1);
constexpr char kNotRecognised[] =
    "Le format du fichier n'est pas reconnu : ni SEPA, ni CFONB, ni "
    "Collectivit\xE9s, ni EFCI";
// For a reader that refuses a file without saying why.
constexpr char kRefused[] = "Le fichier n'a pas pu \xEAtre lu";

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
  reason = Chaine();
  try {
    EInetFileIStream stream(fileName, false);
    Format format = orvsepa::IdentifyCreditTransferFormat(stream);
    // XML without declaration: the SEPA reader says whether it is a message
    // it reads. The bytes already buffered are looked at again.
    if (format == kUnknown && orvsepa::StartsLikeXml(stream)) {
      format = FormatSEPA;
    }
    if (format == kUnknown) {
      reason = kNotRecognised;
      return nullptr;
    }
    return Alloc(format);
  } catch (const EInetException& e) {
    reason = e.Message();
    return nullptr;
  }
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
    reason = serializer->LastError().IsEmpty() ? Chaine(kRefused)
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
