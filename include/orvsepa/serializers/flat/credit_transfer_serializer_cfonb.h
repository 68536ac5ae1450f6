// ECreditTransferSerializerCFONB: credit transfers as the French banks' CFONB
// 160-character file, with its export rules and its reader.
#ifndef ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_CFONB_H_
#define ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_CFONB_H_

#include "orvsepa/export.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_flat.h"
#include "orvsepa/validation/validation_message_collection.h"

// The serializer of FormatCFONB (context "Export CFONB"): a header record
// "03", one detail record "06" per transfer of the first payment block and a
// total record "08", each of 160 characters. It holds only its flags, format,
// context and last error; use it from one thread at a time.
//
// Example:
//   ECreditTransferSerializerCFONB serializer;
//   EBankingDataValidationMessageCollection findings;
//   if (serializer.CanExport(document, findings) &&
//       serializer.Export(document, Chaine("virements.txt"))) ...
class ORVSEPA_EXPORT ECreditTransferSerializerCFONB
    : public ECreditTransferSerializerFlat {
 public:
  ECreditTransferSerializerCFONB();
  ECreditTransferSerializerCFONB(const ECreditTransferSerializerCFONB& other);
  ECreditTransferSerializerCFONB& operator=(
      const ECreditTransferSerializerCFONB& other);
  ~ECreditTransferSerializerCFONB() override;

  using ECreditTransferSerializerFlat::CanExport;
  using ECreditTransferSerializerFlat::Export;
  using ECreditTransferSerializerFlat::Import;

  // Writes the first payment block: the header, one detail per transfer in
  // order and the total, each followed by a line end when EndOfLine() is
  // true. Texts are brought into the CFONB set and cut to their fields.
  // Writes nothing for a document without block. Makes no check: run
  // CanExport first.
  void Export(const ECreditTransferData& data, EInetOStream& stream) override;

  // The shared flat check, then warnings under Context() for texts that will
  // be cut or hold characters outside the CFONB set and for a missing issuer
  // number, and errors for amounts too large for their 16 digits. True when
  // the shared check passed and no finding counts at level.
  //
  // Example:
  //   if (!serializer.CanExport(document, findings,
  //           EBankingDataValidationMessageCollection::QualityNormal))
  //     Show(findings.Summary());
  [[nodiscard]] bool CanExport(
      const ECreditTransferData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override;

  // Appends to data the payment block of the first header-details-total group
  // of a CFONB stream, the initiating party's name replaced by the header's.
  // Fields are taken as they are, without validation. False, with data
  // unchanged and a message in LastError(), when the stream does not start
  // with a header record.
  [[nodiscard]] bool Import(ECreditTransferData& data,
                            EInetIStream& stream) override;
};

#endif  // ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_CFONB_H_
