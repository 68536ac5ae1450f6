// ECreditTransferSerializerSEPA: credit transfers as ISO 20022 SEPA XML
// (pain.001.001.03 or pain.001.001.09), with the export
// rules of the format.
#ifndef ORVSEPA_SERIALIZERS_SEPA_CREDIT_TRANSFER_SERIALIZER_SEPA_H_
#define ORVSEPA_SERIALIZERS_SEPA_CREDIT_TRANSFER_SERIALIZER_SEPA_H_

#include <cstdint>

#include "orvsepa/export.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

// The serializer of FormatSEPA (context "Export SEPA"). It holds only its
// flags, message version, format, context and last error; use it from one
// thread at a time.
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

  // The message written: 2009 (pain.001.001.03) or 2019 (pain.001.001.09). A
  // new serializer takes the process dictionary's "SEPA.MessageVersion" ("2019"
  // for the 2019 message), else 2009. Reading accepts both and sets the
  // version to the one read.
  enum MessageVersion : int32_t {
    MessageVersion2009 = 2009,
    MessageVersion2019 = 2019,
  };
  MessageVersion Version() const { return version_; }
  // A value other than MessageVersion2019 writes the 2009 message.
  void SetVersion(MessageVersion version) { version_ = version; }

  // Whether the 2019 message gives each transfer without UETR a new random
  // one (a version 4 UUID); false at first. The 2009 message has no UETR.
  bool GenerateUETR() const { return generate_uetr_; }
  void SetGenerateUETR(bool generate) { generate_uetr_ = generate; }

  using ECreditTransferSerializer::CanExport;
  using ECreditTransferSerializer::Export;
  using ECreditTransferSerializer::Import;

  // Writes the document as one message of Version(): one PmtInf per block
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

  // Appends the payment blocks of a pain.001.001.03 or pain.001.001.09 stream
  // to data, and sets Version() to the version read.
  [[nodiscard]] bool Import(ECreditTransferData& data,
                            EInetIStream& stream) override;

 private:
  MessageVersion version_;
  bool generate_uetr_ = false;
};

#endif  // ORVSEPA_SERIALIZERS_SEPA_CREDIT_TRANSFER_SERIALIZER_SEPA_H_
