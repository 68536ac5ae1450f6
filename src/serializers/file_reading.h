// Reading a payment file, the same for both kinds of document: the file
// opened for the serializer's stream Import, and a document made and read
// by the reader that recognised the file.
#ifndef ORVSEPA_SRC_SERIALIZERS_FILE_READING_H_
#define ORVSEPA_SRC_SERIALIZERS_FILE_READING_H_

#include <memory>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_istream.h"
#include "serializers/format_identification.h"

namespace orvsepa {

// Imports the file into data; a file that cannot be opened or read leaves
// the system's reason in LastError(), which a success empties.
template <class Serializer, class Document>
bool ImportFile(Serializer& serializer, Document& data,
                const Chaine& fileName) {
  serializer.SetLastError(Chaine());
  try {
    EInetFileIStream stream(fileName, false);
    const bool imported = serializer.Import(data, stream);
    stream.Close();
    return imported;
  } catch (const EInetException& e) {
    serializer.SetLastError(e.Message());
    return false;
  }
}

// The document that reader reads from the file, owned by the caller; null
// without reader, or when it refuses the file, with its reason (kRefused
// when it gives none).
template <class Document, class Serializer>
Document* ReadFileWith(std::unique_ptr<Serializer> reader,
                       const Chaine& fileName, Chaine& reason) {
  if (!reader) return nullptr;
  auto document = std::make_unique<Document>();
  if (!reader->Import(*document, fileName)) {
    reason =
        reader->LastError().IsEmpty() ? Chaine(kRefused) : reader->LastError();
    return nullptr;
  }
  return document.release();
}

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_SERIALIZERS_FILE_READING_H_
