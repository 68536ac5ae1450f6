// EDirectDebitSerializerCFONB: direct debits as the French banks' CFONB
// 160-character file, with its export rules.
#ifndef ORVSEPA_SERIALIZERS_FLAT_DIRECT_DEBIT_SERIALIZER_CFONB_H_
#define ORVSEPA_SERIALIZERS_FLAT_DIRECT_DEBIT_SERIALIZER_CFONB_H_

#include "orvsepa/export.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

// The serializer of FormatCFONB (context "Export CFONB"): the records of the
// CFONB credit transfer file, the collecting creditor in the header "03" and
// one debtor per detail "06", then the total "08". Direct debit CFONB files
// are not read. It holds only its flags, format, context and last error; use
// it from one thread at a time.
//
// Example:
//   EDirectDebitSerializerCFONB serializer;
//   EBankingDataValidationMessageCollection findings;
//   if (serializer.CanExport(document, findings) &&
//       serializer.Export(document, Chaine("prelevements.txt"))) ...
class ORVSEPA_EXPORT EDirectDebitSerializerCFONB
    : public EDirectDebitSerializer {
 public:
  EDirectDebitSerializerCFONB();
  EDirectDebitSerializerCFONB(const EDirectDebitSerializerCFONB& other);
  EDirectDebitSerializerCFONB& operator=(
      const EDirectDebitSerializerCFONB& other);
  ~EDirectDebitSerializerCFONB() override;

  using EDirectDebitSerializer::CanExport;
  using EDirectDebitSerializer::Export;

  // Writes the first payment block: the header, one detail per debit in order
  // and the total, each followed by a line end when EndOfLine() is true.
  // Texts are brought into the CFONB set and cut to their fields. Writes
  // nothing for a document without block. Makes no check: run CanExport
  // first.
  void Export(const EDirectDebitData& data, EInetOStream& stream) override;

  // The document's own rules, then under Context(): a critical error for an
  // account outside French banks at either end, warnings for wrong RIB keys,
  // texts that will be cut or hold characters outside the CFONB set and a
  // missing issuer number, and errors for amounts too large for their 16
  // digits. Neither the number of blocks nor the currency is checked. True
  // when no finding counts at level.
  [[nodiscard]] bool CanExport(
      const EDirectDebitData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override;

  using EDirectDebitSerializer::Import;
  // Reads a whole CFONB direct debit file: one block per remise (header,
  // details, total), the totals compared. False, with data untouched and the
  // reason in LastError(), for a file of credit transfers, cut short, of
  // records of another length or out of place, or whose totals, amounts or
  // dates cannot be read.
  [[nodiscard]] bool Import(EDirectDebitData& data,
                            EInetIStream& stream) override;
};

#endif  // ORVSEPA_SERIALIZERS_FLAT_DIRECT_DEBIT_SERIALIZER_CFONB_H_
