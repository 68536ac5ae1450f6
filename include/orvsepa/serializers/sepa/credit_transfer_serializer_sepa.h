// ECreditTransferSerializerSEPA: credit transfers as ISO 20022 SEPA XML
// (pain.001.001.03), with the export rules of the format.
#ifndef ORVSEPA_SERIALIZERS_SEPA_CREDIT_TRANSFER_SERIALIZER_SEPA_H_
#define ORVSEPA_SERIALIZERS_SEPA_CREDIT_TRANSFER_SERIALIZER_SEPA_H_

#include "orvsepa/export.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

// The serializer of FormatSEPA (context "Export SEPA"). It holds only its
// flags, format, context and last error; use it from one thread at a time.
//
// Example:
//   ECreditTransferSerializerSEPA serializer;
//   EBankingDataValidationMessageCollection findings;
//   if (serializer.CanExport(document, findings) &&
//       serializer.Export(document, Chaine("virements.xml"))) ...
class ORVSEPA_EXPORT ECreditTransferSerializerSEPA
    : public ECreditTransferSerializer {
 public:
  ECreditTransferSerializerSEPA();
  ECreditTransferSerializerSEPA(const ECreditTransferSerializerSEPA& other);
  ECreditTransferSerializerSEPA& operator=(
      const ECreditTransferSerializerSEPA& other);
  ~ECreditTransferSerializerSEPA() override;

  using ECreditTransferSerializer::CanExport;
  using ECreditTransferSerializer::Export;
  using ECreditTransferSerializer::Import;

  // Writes the document as one pain.001.001.03 message: one PmtInf per block
  // and one CdtTrfTxInf per transaction, in the document's order. Indented
  // with line ends when EndOfLine() is true, compact otherwise; the XML
  // declaration names UTF-8 when UTF8InHeader() is true. Writes whatever the
  // document holds: run CanExport first.
  void Export(const ECreditTransferData& data, EInetOStream& stream) override;

  // The document's own rules, then the SEPA rules under Context(): refused
  // characters, the payment information identifications and the debtor and
  // creditor BICs. Empties messages first; true when no finding counts at
  // level.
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

  // Appends the payment block of a pain.001.001.03 stream to data.
  [[nodiscard]] bool Import(ECreditTransferData& data,
                            EInetIStream& stream) override;
};

#endif  // ORVSEPA_SERIALIZERS_SEPA_CREDIT_TRANSFER_SERIALIZER_SEPA_H_
