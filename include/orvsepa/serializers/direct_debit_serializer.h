// EDirectDebitSerializer: the base of the direct debit formats, with their
// enumeration, their registry and allocation.
#ifndef ORVSEPA_SERIALIZERS_DIRECT_DEBIT_SERIALIZER_H_
#define ORVSEPA_SERIALIZERS_DIRECT_DEBIT_SERIALIZER_H_

#include <cstdint>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/tableau.h"
#include "orvsepa/serializers/payment_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

class EDirectDebitData;
class ECreditTransferData;

// A serializer of direct debit documents in one format. It dispatches the
// checks and writing of an EPaymentData to the typed operations of the
// format, which raise std::bad_cast for a credit transfer document. Direct
// debit files are only written, never read. The registry lists the formats
// offered for a country; the supported set, process-wide, holds those the
// host declared with AddSupported (locked: safe from any thread).
class ORVSEPA_EXPORT EDirectDebitSerializer : public EPaymentSerializer {
 public:
  enum Format : int32_t {
    FormatSEPA = 0,
    FormatCFONB = 1,
    FormatCollectivites = 2,
    FormatLSV = 3,
  };

  // A registry entry of a direct debit format.
  class ORVSEPA_EXPORT SerializerDescriptor
      : public EPaymentSerializer::SerializerDescriptor {
   public:
    // An empty name and FormatSEPA.
    SerializerDescriptor();
    SerializerDescriptor(Format format, const Chaine& name);
    SerializerDescriptor(const SerializerDescriptor& other);
    SerializerDescriptor& operator=(const SerializerDescriptor& other);
    ~SerializerDescriptor() override;

    // A new serializer of FormatId, as EDirectDebitSerializer::Alloc gives
    // it; null for a value outside the enumeration. The caller owns it.
    EDirectDebitSerializer* Alloc() const override;

    Format FormatId;
  };

  EDirectDebitSerializer(const EDirectDebitSerializer& other);
  EDirectDebitSerializer& operator=(const EDirectDebitSerializer& other);
  ~EDirectDebitSerializer() override;

  using EPaymentSerializer::Export;

  // A credit transfer document given with its own type does not compile here;
  // through EPaymentData (a registry's serializer) it raises std::bad_cast.
  void Export(const ECreditTransferData& data, EInetOStream& stream) = delete;
  bool Export(const ECreditTransferData& data, const Chaine& fileName) = delete;
  bool CanExport(const ECreditTransferData& data,
                 EBankingDataValidationMessageCollection& messages,
                 EBankingDataValidationMessageCollection::QualityLevel level)
      const = delete;
  bool CanExport(const ECreditTransferData& data,
                 EBankingDataValidationMessageCollection& messages) const =
      delete;

  // The typed check below; std::bad_cast when data is not a direct debit.
  [[nodiscard]] bool CanExport(
      const EPaymentData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override;
  // The typed writer below; std::bad_cast when data is not a direct debit.
  void Export(const EPaymentData& data, EInetOStream& stream) override;

  // The format's writer.
  virtual void Export(const EDirectDebitData& data, EInetOStream& stream) = 0;
  // The format's check. This body is the base check of EPaymentSerializer;
  // each format calls it first, then adds its findings under Context().
  [[nodiscard]] virtual bool CanExport(
      const EDirectDebitData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level) const = 0;

  // The check at the quality level that EBankingDataQualityLevelSettings
  // holds for this serializer's format.
  [[nodiscard]] bool CanExport(
      const EDirectDebitData& data,
      EBankingDataValidationMessageCollection& messages) const;

  // The root context of this format's own findings ("Export SEPA", ...).
  const Chaine& Context() const { return context_; }

  // The formats offered for country (an ISO code; empty for the host's own):
  // SEPA first, then LSV for "CH", else CFONB (ETEBAC) and Collectivites.
  static PTableau<SerializerDescriptor> Availables(const Chaine& country);
  // Availables(country) restricted to the formats declared by AddSupported,
  // in the same order; empty while none was declared.
  static PTableau<SerializerDescriptor> Supporteds(const Chaine& country);
  // Declares a format supported by the host; declaring it again does nothing.
  static void AddSupported(Format format);
  // A new serializer of that format, or null for a value outside the
  // enumeration. The caller owns it and deletes it.
  static EDirectDebitSerializer* Alloc(Format format);

 protected:
  EDirectDebitSerializer(Format format, const Chaine& context);

 private:
  Format format_;
  Chaine context_;
};

#endif  // ORVSEPA_SERIALIZERS_DIRECT_DEBIT_SERIALIZER_H_
