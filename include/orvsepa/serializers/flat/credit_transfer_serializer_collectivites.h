// ECreditTransferSerializerCollectivites: the French public-sector
// ("Collectivites") credit transfer file of 240-character records, written,
// checked and read.
#ifndef ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_COLLECTIVITES_H_
#define ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_COLLECTIVITES_H_

#include "orvsepa/export.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_flat.h"
#include "orvsepa/validation/validation_message_collection.h"

class ECreditTransferData;
class EInetIStream;
class EInetOStream;

// The serializer of FormatCollectivites (context "Export Collectivites",
// accented): a header "01" naming the debtor's account, treasury account and
// name, one detail "04" per transfer of the first payment block and a total
// "09" with the sum of the amounts in cents. It holds nothing beyond its bases.
//
// Example:
//   ECreditTransferSerializerCollectivites serializer;
//   EBankingDataValidationMessageCollection findings;
//   if (serializer.CanExport(document, findings))
//     (void)serializer.Export(document, Chaine("virements.txt"));
class ORVSEPA_EXPORT ECreditTransferSerializerCollectivites
    : public ECreditTransferSerializerFlat {
 public:
  ECreditTransferSerializerCollectivites();
  ECreditTransferSerializerCollectivites(
      const ECreditTransferSerializerCollectivites& other);
  ECreditTransferSerializerCollectivites& operator=(
      const ECreditTransferSerializerCollectivites& other);
  ~ECreditTransferSerializerCollectivites() override;

  using ECreditTransferSerializerFlat::CanExport;
  using ECreditTransferSerializerFlat::Export;
  using ECreditTransferSerializerFlat::Import;

  // Writes the file of the first payment block, each record followed by an
  // end of line when EndOfLine() is set; nothing for a document without
  // block. No check: the caller runs CanExport first.
  void Export(const ECreditTransferData& data, EInetOStream& stream) override;
  // The shared flat check, then warnings under Context() for the debtor's
  // name beyond 18 characters and, for each transfer (under the creditor's
  // name, or "Transaction[n]"), the creditor's name and bank name beyond 24
  // and the remittance text beyond 32; an amount or a total beyond the 12
  // digits of its field is an error that refuses the document, and so is a
  // document without payment block. Otherwise the answer is that no finding
  // counts at level.
  [[nodiscard]] bool CanExport(
      const ECreditTransferData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override;
  // Appends the payment block of the file to data: the debtor and the
  // requested date from the header, one transfer in euros per detail; the
  // initiating party takes the debtor's name and the creation date-time the
  // date of the last detail. False, with LastError() set and data unchanged,
  // when the stream holds no record or does not start with a header "01".
  [[nodiscard]] bool Import(ECreditTransferData& data,
                            EInetIStream& stream) override;
};

#endif  // ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_COLLECTIVITES_H_
