// EDirectDebitSerializerSEPA: direct debits as ISO 20022 SEPA XML
// (pain.008.001.02 or pain.008.001.08), with the export
// rules of the format.
#ifndef ORVSEPA_SERIALIZERS_SEPA_DIRECT_DEBIT_SERIALIZER_SEPA_H_
#define ORVSEPA_SERIALIZERS_SEPA_DIRECT_DEBIT_SERIALIZER_SEPA_H_

#include <cstdint>

#include "orvsepa/export.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

// The serializer of FormatSEPA (context "Export SEPA"). It holds only its
// flags, message version, format, context and last error; use it from one
// thread at a time.
//
// Example:
//   EDirectDebitSerializerSEPA serializer;
//   EBankingDataValidationMessageCollection findings;
//   if (serializer.CanExport(document, findings) &&
//       serializer.Export(document, Chaine("prelevements.xml"))) ...
class ORVSEPA_EXPORT EDirectDebitSerializerSEPA
    : public EDirectDebitSerializer {
 public:
  EDirectDebitSerializerSEPA();
  EDirectDebitSerializerSEPA(const EDirectDebitSerializerSEPA& other);
  EDirectDebitSerializerSEPA& operator=(
      const EDirectDebitSerializerSEPA& other);
  ~EDirectDebitSerializerSEPA() override;

  // The message written: 2009 (pain.008.001.02) or 2019 (pain.008.001.08). A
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

  using EDirectDebitSerializer::CanExport;
  using EDirectDebitSerializer::Export;
  using EDirectDebitSerializer::Import;

  // Writes the document as one message of Version(): one PmtInf per block
  // and one DrctDbtTxInf per transaction, in the document's order (blocks are
  // not regrouped by sequence type or local instrument). Indented with line
  // ends when EndOfLine() is true, compact otherwise; the XML declaration
  // names UTF-8 when UTF8InHeader() is true. Writes whatever the document
  // holds: run CanExport first.
  //
  // Example:
  //   EInetMemoryOStream stream;
  //   serializer.Export(document, stream);
  void Export(const EDirectDebitData& data, EInetOStream& stream) override;

  // The document's own rules, then the SEPA rules under Context(): the
  // creditor identifier (ICS), the payment information identifications,
  // refused characters and the creditor and debtor BICs. Empties messages
  // first; true when no finding counts at level.
  //
  // Example:
  //   if (!serializer.CanExport(document, findings,
  //           EBankingDataValidationMessageCollection::QualityNormal))
  //     Show(findings);
  [[nodiscard]] bool CanExport(
      const EDirectDebitData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override;

  // Reads a pain.008.001.02 or pain.008.001.08 message (setting Version() to
  // the one read) and appends its blocks to data, its group
  // header values replacing the document's where the file gives them. The
  // file is read whole or refused, with data untouched and the reason in
  // LastError(): not well-formed XML, another message (a credit transfer, a
  // version not read), declared counts or control sums that differ from the
  // transactions, a value not of the schema's form, or content the model
  // cannot hold (an account without IBAN, a structured reference, creditor
  // identifiers that differ within a block). A success empties LastError().
  [[nodiscard]] bool Import(EDirectDebitData& data,
                            EInetIStream& stream) override;

 private:
  MessageVersion version_;
};

#endif  // ORVSEPA_SERIALIZERS_SEPA_DIRECT_DEBIT_SERIALIZER_SEPA_H_
