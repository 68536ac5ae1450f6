/*
 * Holds the common part of the credit transfer serializers: the table of formats, the set of
 * formats registered as supported, the checks before an export and the making of the concrete
 * serializer. A caller lists descriptors with Availables() or Supporteds(), and a descriptor's
 * Alloc() passes its FormatId to the static Alloc(), which picks the class. Supporteds() depends
 * on the AddSupported() calls made before it, as both use one set shared by the whole program. The
 * overloads taking EPaymentData cast down and go on to those taking ECreditTransferData.
 */
#include "orvsepa/serializers/credit_transfer_serializer.h"

#include <set>

#include "orvsepa/foundation/tableau.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/serializers/credit_transfer_serializer_dta.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_collectivites.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_efci.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/validation/quality_level_settings.h"
#include "serializers/serializer_registry.h"

namespace {

using Row = orvsepa::registry::Row<ECreditTransferSerializer::Format>;
using orvsepa::registry::Offer;

// The accented name is single-byte text, \xE9 being é in Latin-1. The escape ends there because s
// is no hexadecimal digit; a letter from a to f would be read into it.
constexpr Row kFormats[] = {
    {ECreditTransferSerializer::FormatSEPA, "SEPA", Offer::kEverywhere},
    {ECreditTransferSerializer::FormatDTA, "DTA", Offer::kSwitzerland},
    {ECreditTransferSerializer::FormatCFONB, "CFONB (ETEBAC)",
     Offer::kElsewhere},
    {ECreditTransferSerializer::FormatCollectivites, "Collectivit\xE9s",
     Offer::kElsewhere},
    {ECreditTransferSerializer::FormatEFCI, "EFCI", Offer::kElsewhere},
};

orvsepa::registry::SharedFormatSet<ECreditTransferSerializer::Format>&
SupportedFormats() {
  // Being local, the set is built on the first call, so AddSupported() can run even while the
  // globals of other files are being initialised.
  static orvsepa::registry::SharedFormatSet<ECreditTransferSerializer::Format>
      formats;
  return formats;
}

}  // namespace

ECreditTransferSerializer::SerializerDescriptor::SerializerDescriptor()
    : FormatId(FormatSEPA) {}

ECreditTransferSerializer::SerializerDescriptor::SerializerDescriptor(
    Format format, const Chaine& name)
    : EPaymentSerializer::SerializerDescriptor(name), FormatId(format) {}

ECreditTransferSerializer::SerializerDescriptor::SerializerDescriptor(
    const SerializerDescriptor& other) = default;

ECreditTransferSerializer::SerializerDescriptor&
ECreditTransferSerializer::SerializerDescriptor::operator=(
    const SerializerDescriptor& other) = default;

ECreditTransferSerializer::SerializerDescriptor::~SerializerDescriptor() =
    default;

ECreditTransferSerializer*
ECreditTransferSerializer::SerializerDescriptor::Alloc() const {
  return ECreditTransferSerializer::Alloc(FormatId);
}

ECreditTransferSerializer::ECreditTransferSerializer(Format format,
                                                     const Chaine& context)
    : format_(format), context_(context) {}

ECreditTransferSerializer::ECreditTransferSerializer(
    const ECreditTransferSerializer& other) = default;

ECreditTransferSerializer& ECreditTransferSerializer::operator=(
    const ECreditTransferSerializer& other) = default;

ECreditTransferSerializer::~ECreditTransferSerializer() = default;

bool ECreditTransferSerializer::CanExport(
    const EPaymentData& data, EBankingDataValidationMessageCollection& messages,
    EBankingDataValidationMessageCollection::QualityLevel level) const {
  // The cast throws std::bad_cast when data is not a credit transfer. It also selects the overload
  // below: data passed uncast would call this method again.
  return CanExport(dynamic_cast<const ECreditTransferData&>(data), messages,
                   level);
}

void ECreditTransferSerializer::Export(const EPaymentData& data,
                                       EInetOStream& stream) {
  Export(dynamic_cast<const ECreditTransferData&>(data), stream);
}

bool ECreditTransferSerializer::CanExport(
    const ECreditTransferData& data,
    EBankingDataValidationMessageCollection& messages,
    EBankingDataValidationMessageCollection::QualityLevel level) const {
  // The qualified name reaches the general check of the base class; an unqualified call would
  // resolve to this same overload and never end.
  return EPaymentSerializer::CanExport(data, messages, level);
}

bool ECreditTransferSerializer::CanExport(
    const ECreditTransferData& data,
    EBankingDataValidationMessageCollection& messages) const {
  // The level is looked up by format_, so the same data can be held to a different level by each
  // format's serializer.
  return CanExport(data, messages,
                   EBankingDataQualityLevelSettings::Default().Get(format_));
}

PTableau<ECreditTransferSerializer::SerializerDescriptor>
ECreditTransferSerializer::Availables(const Chaine& country) {
  return orvsepa::registry::Offered<SerializerDescriptor>(kFormats, country,
                                                          nullptr);
}

PTableau<ECreditTransferSerializer::SerializerDescriptor>
ECreditTransferSerializer::Supporteds(const Chaine& country) {
  // Offered gets the address of this copy, which is valid only until the method returns.
  const auto supported = SupportedFormats().Copy();
  return orvsepa::registry::Offered<SerializerDescriptor>(kFormats, country,
                                                          &supported);
}

void ECreditTransferSerializer::AddSupported(Format format) {
  SupportedFormats().Insert(format);
}

ECreditTransferSerializer* ECreditTransferSerializer::Alloc(Format format) {
  switch (format) {
    // Each format's serializer is created here, once its class exists.
    case FormatSEPA:
      return new ECreditTransferSerializerSEPA();
    case FormatCFONB:
      return new ECreditTransferSerializerCFONB();
    case FormatCollectivites:
      return new ECreditTransferSerializerCollectivites();
    case FormatEFCI:
      return new ECreditTransferSerializerEFCI();
    case FormatDTA:
      return new ECreditTransferSerializerDTA();
  }
  // Reached only with a value that is none of the cases above, so a caller with an unchecked
  // format must test for null. Otherwise the caller owns the new serializer.
  return nullptr;
}
