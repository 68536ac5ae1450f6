// Recognising the layout of a direct debit file and reading it.
#include <memory>

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "serializers/file_reading.h"
#include "serializers/format_identification.h"

namespace {

// Stands for no direct debit format; GetReader() tests for it before it calls Alloc().
constexpr auto kUnknown = static_cast<EDirectDebitSerializer::Format>(-1);
constexpr char kNoReader[] = "Ce format de pr\xE9l\xE8vements ne se lit pas";
constexpr char kEfci[] =
    "Fichier EFCI : le fichier contient des virements, pas des "
    "pr\xE9l\xE8vements";

// The direct debit format of a layout; EFCI files hold transfers only.
EDirectDebitSerializer::Format DirectDebitFormatOf(
    ECreditTransferSerializer::Format layout) {
  switch (layout) {
    case ECreditTransferSerializer::FormatSEPA:
      return EDirectDebitSerializer::FormatSEPA;
    case ECreditTransferSerializer::FormatCFONB:
      return EDirectDebitSerializer::FormatCFONB;
    case ECreditTransferSerializer::FormatCollectivites:
      return EDirectDebitSerializer::FormatCollectivites;
    // The remaining layouts, such as EFCI and DTA, end here together with the unknown value that
    // IdentifyFormat() passes on for a file it could not open.
    default:
      return kUnknown;
  }
}

}  // namespace

bool EDirectDebitSerializer::Import(EDirectDebitData& /*data*/,
                                    EInetIStream& /*stream*/) {
  // ImportFile() empties the last error before it calls the stream Import, so this text survives
  // and ReadFileWith() hands it to the caller as the reason.
  SetLastError(kNoReader);
  return false;
}

bool EDirectDebitSerializer::Import(EDirectDebitData& data,
                                    const Chaine& fileName) {
  return orvsepa::ImportFile(*this, data, fileName);
}

EDirectDebitSerializer::Format EDirectDebitSerializer::IdentifyFormat(
    const Chaine& fileName) {
  return DirectDebitFormatOf(
      ECreditTransferSerializer::IdentifyFormat(fileName));
}

EDirectDebitSerializer* EDirectDebitSerializer::GetReader(
    const Chaine& fileName) {
  Chaine reason;
  return GetReader(fileName, reason);
}

EDirectDebitSerializer* EDirectDebitSerializer::GetReader(
    const Chaine& fileName, Chaine& reason) {
  const ECreditTransferSerializer::Format layout =
      orvsepa::RecogniseFile(fileName, reason);
  // EFCI is a recognised layout, yet it gives no reader below. The text is set after
  // RecogniseFile(), which takes reason by reference and could otherwise overwrite it.
  if (layout == ECreditTransferSerializer::FormatEFCI) reason = kEfci;
  const Format format = DirectDebitFormatOf(layout);
  return format == kUnknown ? nullptr : Alloc(format);
}

EDirectDebitData* EDirectDebitSerializer::Read(const Chaine& fileName) {
  Chaine reason;
  return Read(fileName, reason);
}

EDirectDebitData* EDirectDebitSerializer::Read(const Chaine& fileName,
                                               Chaine& reason) {
  // When GetReader() gives null, ReadFileWith() returns null at once and leaves the reason
  // GetReader() was passed as it stands. Otherwise the reader is deleted on return and the
  // document belongs to the caller.
  return orvsepa::ReadFileWith<EDirectDebitData>(
      std::unique_ptr<EDirectDebitSerializer>(GetReader(fileName, reason)),
      fileName, reason);
}
