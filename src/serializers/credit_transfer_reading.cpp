// Recognising the format of a credit transfer file and reading it.
#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_istream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "serializers/format_identification.h"

ECreditTransferSerializer::Format ECreditTransferSerializer::IdentifyFormat(
    const Chaine& fileName) {
  try {
    // The stream closes the file when it goes out of scope, on every return
    // and when a failure is raised.
    EInetFileIStream stream(fileName, false);
    return orvsepa::IdentifyCreditTransferFormat(stream);
  } catch (const EInetException&) {
    return static_cast<Format>(-1);
  }
}

// Reading is not built yet: no reader is offered and no file is read.

ECreditTransferSerializer* ECreditTransferSerializer::GetReader(const Chaine&) {
  return nullptr;
}

ECreditTransferData* ECreditTransferSerializer::Read(const Chaine&) {
  return nullptr;
}

bool ECreditTransferSerializer::Import(ECreditTransferData&, const Chaine&) {
  return false;
}
