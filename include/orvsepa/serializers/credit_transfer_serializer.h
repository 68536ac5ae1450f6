// ECreditTransferSerializer: the base of the credit transfer formats, with
// their enumeration, their registry, allocation and the reading of credit
// transfer files.
#ifndef ORVSEPA_SERIALIZERS_CREDIT_TRANSFER_SERIALIZER_H_
#define ORVSEPA_SERIALIZERS_CREDIT_TRANSFER_SERIALIZER_H_

#include <cstdint>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/tableau.h"
#include "orvsepa/serializers/payment_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

class ECreditTransferData;
class EDirectDebitData;
class EInetIStream;

// A serializer of credit transfer documents in one format. It dispatches the
// checks and writing of an EPaymentData to the typed operations of the
// format, which raise std::bad_cast for a direct debit document. The registry
// lists the formats offered for a country; the supported set, process-wide,
// holds those the host declared with AddSupported (locked: safe from any
// thread).
class ORVSEPA_EXPORT ECreditTransferSerializer : public EPaymentSerializer {
 public:
  enum Format : int32_t {
    FormatSEPA = 0,
    FormatCFONB = 1,
    FormatCollectivites = 2,
    FormatEFCI = 3,
    FormatDTA = 4,
  };

  // A registry entry of a credit transfer format.
  class ORVSEPA_EXPORT SerializerDescriptor
      : public EPaymentSerializer::SerializerDescriptor {
   public:
    // An empty name and FormatSEPA.
    SerializerDescriptor();
    SerializerDescriptor(Format format, const Chaine& name);
    SerializerDescriptor(const SerializerDescriptor& other);
    SerializerDescriptor& operator=(const SerializerDescriptor& other);
    ~SerializerDescriptor() override;

    // A new serializer of FormatId, as ECreditTransferSerializer::Alloc gives
    // it; null for a value outside the enumeration. The caller owns it.
    ECreditTransferSerializer* Alloc() const override;

    Format FormatId;
  };

  ECreditTransferSerializer(const ECreditTransferSerializer& other);
  ECreditTransferSerializer& operator=(const ECreditTransferSerializer& other);
  ~ECreditTransferSerializer() override = 0;

  using EPaymentSerializer::Export;

  // A direct debit document given with its own type does not compile here;
  // through EPaymentData (a registry's serializer) it raises std::bad_cast.
  void Export(const EDirectDebitData& data, EInetOStream& stream) = delete;
  bool Export(const EDirectDebitData& data, const Chaine& fileName) = delete;
  bool CanExport(const EDirectDebitData& data,
                 EBankingDataValidationMessageCollection& messages,
                 EBankingDataValidationMessageCollection::QualityLevel level)
      const = delete;
  bool CanExport(const EDirectDebitData& data,
                 EBankingDataValidationMessageCollection& messages) const =
      delete;

  // The typed check below; std::bad_cast when data is not a credit transfer.
  [[nodiscard]] bool CanExport(
      const EPaymentData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override;
  // The typed writer below; std::bad_cast when data is not a credit transfer.
  void Export(const EPaymentData& data, EInetOStream& stream) override;

  // The format's writer.
  virtual void Export(const ECreditTransferData& data,
                      EInetOStream& stream) = 0;
  // The format's check. This body is the base check of EPaymentSerializer;
  // each format calls it first, then adds its findings under Context().
  [[nodiscard]] virtual bool CanExport(
      const ECreditTransferData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level) const = 0;
  // The format's reader: appends the payment block of the stream to data.
  // False when the stream does not hold a file of this format, with a
  // message in LastError() where the format gives one.
  [[nodiscard]] virtual bool Import(ECreditTransferData& data,
                                    EInetIStream& stream) = 0;

  // The check at the quality level that EBankingDataQualityLevelSettings
  // holds for this serializer's format.
  [[nodiscard]] bool CanExport(
      const ECreditTransferData& data,
      EBankingDataValidationMessageCollection& messages) const;

  // The root context of this format's own findings ("Export SEPA", ...).
  const Chaine& Context() const { return context_; }

  // The formats offered for country (an ISO code; empty for the host's own):
  // SEPA first, then DTA for "CH", else CFONB (ETEBAC), Collectivites, EFCI.
  static PTableau<SerializerDescriptor> Availables(const Chaine& country);
  // Availables(country) restricted to the formats declared by AddSupported,
  // in the same order; empty while none was declared.
  static PTableau<SerializerDescriptor> Supporteds(const Chaine& country);
  // Declares a format supported by the host; declaring it again does nothing.
  static void AddSupported(Format format);
  // A new serializer of that format, or null for a value outside the
  // enumeration. The caller owns it and deletes it.
  static ECreditTransferSerializer* Alloc(Format format);

  // The format recognised from the first characters of the file, or -1 when
  // it is not recognised or cannot be read.
  static Format IdentifyFormat(const Chaine& fileName);
  // A new serializer of the file's format, or null. A file that IdentifyFormat
  // does not recognise but that starts, after a byte-order mark and blanks,
  // with "<" (XML without declaration) gets the SEPA reader. The caller owns
  // the serializer.
  static ECreditTransferSerializer* GetReader(const Chaine& fileName);
  // The same; without a reader, reason says why (the file cannot be opened,
  // its format is not recognised). Emptied otherwise.
  static ECreditTransferSerializer* GetReader(const Chaine& fileName,
                                              Chaine& reason);
  // A new document read from the file by the reader GetReader gives, or null.
  // The caller owns it.
  //
  // Example:
  //   Chaine reason;
  //   std::unique_ptr<ECreditTransferData> document(
  //       ECreditTransferSerializer::Read("virements.txt", reason));
  //   if (!document) Report(reason);
  static ECreditTransferData* Read(const Chaine& fileName);
  // The same; on null, reason says why: no reader (as GetReader says), or the
  // reader's refusal (the message found, the place and the value at fault).
  // Emptied on success.
  static ECreditTransferData* Read(const Chaine& fileName, Chaine& reason);
  // Reads the file with this serializer's reader into data, whatever the
  // file's format. False on a stream failure, with its message in
  // LastError(), or when the reader refuses the file.
  [[nodiscard]] bool Import(ECreditTransferData& data, const Chaine& fileName);

 protected:
  ECreditTransferSerializer(Format format, const Chaine& context);

 private:
  Format format_;
  Chaine context_;
};

#endif  // ORVSEPA_SERIALIZERS_CREDIT_TRANSFER_SERIALIZER_H_
