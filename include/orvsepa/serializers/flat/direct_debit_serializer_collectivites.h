// EDirectDebitSerializerCollectivites: the French public-sector
// ("Collectivites") direct debit file of 240-character records, written and
// checked.
#ifndef ORVSEPA_SERIALIZERS_FLAT_DIRECT_DEBIT_SERIALIZER_COLLECTIVITES_H_
#define ORVSEPA_SERIALIZERS_FLAT_DIRECT_DEBIT_SERIALIZER_COLLECTIVITES_H_

#include "orvsepa/export.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

class EDirectDebitData;
class EInetOStream;

// The serializer of EDirectDebitSerializer::FormatCollectivites (context
// "Export Collectivites", accented): the records of the public-sector credit
// transfer file with the parties' roles exchanged, the creditor's account,
// treasury account and name in every record and one detail "04" per debit of
// the first payment block towards the debtor's account. Direct debit files
// are not read. It holds nothing beyond its bases.
class ORVSEPA_EXPORT EDirectDebitSerializerCollectivites
    : public EDirectDebitSerializer {
 public:
  EDirectDebitSerializerCollectivites();
  EDirectDebitSerializerCollectivites(
      const EDirectDebitSerializerCollectivites& other);
  EDirectDebitSerializerCollectivites& operator=(
      const EDirectDebitSerializerCollectivites& other);
  ~EDirectDebitSerializerCollectivites() override;

  using EDirectDebitSerializer::CanExport;
  using EDirectDebitSerializer::Export;

  // Writes the file of the first payment block, each record followed by an
  // end of line when EndOfLine() is set; nothing for a document without
  // block. No check: the caller runs CanExport first.
  void Export(const EDirectDebitData& data, EInetOStream& stream) override;
  // The base check, then warnings under Context() for the creditor's name
  // beyond 18 characters and, for each debit (under the debtor's name, or
  // "Transaction[n]"), the debtor's name and bank name beyond 24 and the
  // remittance text beyond 32. An account outside French banks (its IBAN
  // valid but without RIB), whose record fields would stay blank, is a
  // critical error; an amount or a total beyond the 12 digits of its field is
  // an error that refuses the document, and so is a document without payment
  // block. Otherwise the answer is that no finding counts at level.
  [[nodiscard]] bool CanExport(
      const EDirectDebitData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override;

  using EDirectDebitSerializer::Import;
  // Reads a whole public-sector file into one block: the creditor from the
  // header, a debit per detail, the total compared. The file has the credit
  // transfer file's layout byte for byte, so either kind reads as debits.
  // False, with data untouched and the reason in LastError(), for an EFCI
  // file, a file cut short, of records of another length, out of turn or out
  // of place, or whose total, amounts or dates cannot be read.
  [[nodiscard]] bool Import(EDirectDebitData& data,
                            EInetIStream& stream) override;
};

#endif  // ORVSEPA_SERIALIZERS_FLAT_DIRECT_DEBIT_SERIALIZER_COLLECTIVITES_H_
