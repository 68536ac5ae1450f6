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
class EInetIStream;

// A serializer of direct debit documents in one format. It dispatches the
// checks and writing of an EPaymentData to the typed operations of the
// format, which raise std::bad_cast for a credit transfer document; Import
// reads a file of the format where it has a reader. The registry lists the
// formats offered for a country; the supported set, process-wide, holds those
// the host declared with AddSupported (locked: safe from any thread).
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

  // The format's reader: appends the payment blocks of the stream to data.
  // False, with data untouched and the reason in LastError(), when the stream
  // does not hold a direct debit file of this format that it reads whole.
  // This body refuses every file: the format has no reader.
  [[nodiscard]] virtual bool Import(EDirectDebitData& data,
                                    EInetIStream& stream);
  // Reads the file with this serializer's reader into data, whatever the
  // file's format. False on a stream failure, with its message in
  // LastError(), or when the reader refuses the file.
  [[nodiscard]] bool Import(EDirectDebitData& data, const Chaine& fileName);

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

  // The layout recognised from the first characters of the file, as
  // ECreditTransferSerializer::IdentifyFormat recognises it ("<?" SEPA, "03"
  // CFONB, "01" Collectivites), or -1 when it is not recognised or cannot be
  // read. Credit transfer and direct debit files share these layouts: the
  // reader tells the kind.
  static Format IdentifyFormat(const Chaine& fileName);
  // A new serializer of the file's layout, or null; XML without declaration
  // gets the SEPA reader. With reason: why there is none. The caller owns it.
  static EDirectDebitSerializer* GetReader(const Chaine& fileName);
  static EDirectDebitSerializer* GetReader(const Chaine& fileName,
                                           Chaine& reason);
  // A new document read from the file by the reader GetReader gives, or null;
  // with reason: why (no reader, or the reader's refusal). The caller owns it.
  //
  // Example:
  //   Chaine reason;
  //   std::unique_ptr<EDirectDebitData> document(
  //       EDirectDebitSerializer::Read("prelevements.xml", reason));
  //   if (!document) Report(reason);
  static EDirectDebitData* Read(const Chaine& fileName);
  static EDirectDebitData* Read(const Chaine& fileName, Chaine& reason);

 protected:
  EDirectDebitSerializer(Format format, const Chaine& context);

 private:
  Format format_;
  Chaine context_;
};

#endif  // ORVSEPA_SERIALIZERS_DIRECT_DEBIT_SERIALIZER_H_
