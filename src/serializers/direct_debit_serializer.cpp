/*
 * Holds the common part of the direct debit serializers, from listing the formats to creating the
 * serializer of one and checking data before its export. The listing methods turn the rows of one
 * constant table into descriptors, and Supporteds() also passes the set that AddSupported() fills.
 * A descriptor carries just the format's identifier and name, and the serializer is made when its
 * Alloc() is called. Calls made through the general EPaymentData interface are cast to
 * EDirectDebitData and passed on.
 */
#include "orvsepa/serializers/direct_debit_serializer.h"

#include <set>

#include "orvsepa/foundation/tableau.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/direct_debit_serializer_lsv.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_cfonb.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_collectivites.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "orvsepa/validation/quality_level_settings.h"
#include "serializers/serializer_registry.h"

namespace {

using Row = orvsepa::registry::Row<EDirectDebitSerializer::Format>;
using orvsepa::registry::Offer;

// Alloc() does not read this table: a new format needs a row here to be listed and a case there to
// be created.
constexpr Row kFormats[] = {
    {EDirectDebitSerializer::FormatSEPA, "SEPA", Offer::kEverywhere},
    {EDirectDebitSerializer::FormatLSV, "LSV", Offer::kSwitzerland},
    {EDirectDebitSerializer::FormatCFONB, "CFONB (ETEBAC)", Offer::kElsewhere},
    {EDirectDebitSerializer::FormatCollectivites, "Collectivit\xE9s",
     Offer::kElsewhere},
};

orvsepa::registry::SharedFormatSet<EDirectDebitSerializer::Format>&
SupportedFormats() {
  // One set serves the whole program. The language guarantees that it is built once, even when two
  // threads make the first call together.
  static orvsepa::registry::SharedFormatSet<EDirectDebitSerializer::Format>
      formats;
  return formats;
}

}  // namespace

// A descriptor made without arguments stands for SEPA, so its Alloc() still gives a serializer.
EDirectDebitSerializer::SerializerDescriptor::SerializerDescriptor()
    : FormatId(FormatSEPA) {}

EDirectDebitSerializer::SerializerDescriptor::SerializerDescriptor(
    Format format, const Chaine& name)
    : EPaymentSerializer::SerializerDescriptor(name), FormatId(format) {}

EDirectDebitSerializer::SerializerDescriptor::SerializerDescriptor(
    const SerializerDescriptor& other) = default;

EDirectDebitSerializer::SerializerDescriptor&
EDirectDebitSerializer::SerializerDescriptor::operator=(
    const SerializerDescriptor& other) = default;

EDirectDebitSerializer::SerializerDescriptor::~SerializerDescriptor() = default;

EDirectDebitSerializer* EDirectDebitSerializer::SerializerDescriptor::Alloc()
    const {
  // The class name is needed: a plain Alloc would find the descriptor's own method, which takes no
  // argument.
  return EDirectDebitSerializer::Alloc(FormatId);
}

EDirectDebitSerializer::EDirectDebitSerializer(Format format,
                                               const Chaine& context)
    : format_(format), context_(context) {}

EDirectDebitSerializer::EDirectDebitSerializer(
    const EDirectDebitSerializer& other) = default;

EDirectDebitSerializer& EDirectDebitSerializer::operator=(
    const EDirectDebitSerializer& other) = default;

EDirectDebitSerializer::~EDirectDebitSerializer() = default;

bool EDirectDebitSerializer::CanExport(
    const EPaymentData& data, EBankingDataValidationMessageCollection& messages,
    EBankingDataValidationMessageCollection::QualityLevel level) const {
  return CanExport(dynamic_cast<const EDirectDebitData&>(data), messages,
                   level);
}

void EDirectDebitSerializer::Export(const EPaymentData& data,
                                    EInetOStream& stream) {
  // Data of another kind makes the cast throw std::bad_cast before anything is written to the
  // stream.
  Export(dynamic_cast<const EDirectDebitData&>(data), stream);
}

bool EDirectDebitSerializer::CanExport(
    const EDirectDebitData& data,
    EBankingDataValidationMessageCollection& messages,
    EBankingDataValidationMessageCollection::QualityLevel level) const {
  // Named through the base class, since a plain CanExport with these arguments would call itself
  // without end.
  return EPaymentSerializer::CanExport(data, messages, level);
}

bool EDirectDebitSerializer::CanExport(
    const EDirectDebitData& data,
    EBankingDataValidationMessageCollection& messages) const {
  // The serializer's own format_ decides the level, which the caller can choose instead through
  // the overload above.
  return CanExport(data, messages,
                   EBankingDataQualityLevelSettings::Default().Get(format_));
}

PTableau<EDirectDebitSerializer::SerializerDescriptor>
EDirectDebitSerializer::Availables(const Chaine& country) {
  // The null pointer stands where Supporteds() passes its set, so the formats registered with
  // AddSupported() play no part here.
  return orvsepa::registry::Offered<SerializerDescriptor>(kFormats, country,
                                                          nullptr);
}

PTableau<EDirectDebitSerializer::SerializerDescriptor>
EDirectDebitSerializer::Supporteds(const Chaine& country) {
  const auto supported = SupportedFormats().Copy();
  return orvsepa::registry::Offered<SerializerDescriptor>(kFormats, country,
                                                          &supported);
}

void EDirectDebitSerializer::AddSupported(Format format) {
  // This affects what Supporteds() is given, not Alloc(), which creates a format's serializer
  // whether or not it was registered.
  SupportedFormats().Insert(format);
}

EDirectDebitSerializer* EDirectDebitSerializer::Alloc(Format format) {
  switch (format) {
    // Each format's serializer is created here, once its class exists.
    case FormatSEPA:
      return new EDirectDebitSerializerSEPA();
    case FormatCFONB:
      return new EDirectDebitSerializerCFONB();
    case FormatCollectivites:
      return new EDirectDebitSerializerCollectivites();
    case FormatLSV:
      return new EDirectDebitSerializerLSV();
  }
  // A value outside the cases gives null rather than an exception; any other result is a new
  // object that the caller must delete.
  return nullptr;
}
