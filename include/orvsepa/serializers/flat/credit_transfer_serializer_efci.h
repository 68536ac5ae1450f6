// ECreditTransferSerializerEFCI: the EFCI credit transfer file of
// 240-character records, written, checked and read.
#ifndef ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_EFCI_H_
#define ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_EFCI_H_

#include "orvsepa/export.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_flat.h"
#include "orvsepa/validation/validation_message_collection.h"

class ECreditTransferData;
class EInetIStream;
class EInetOStream;

// The serializer of FormatEFCI (context "Export EFCI"): a header "01" with
// the debtor's account (its fifth account character written "L"), the
// initiating party's name and the code "BDF", one detail "04" per transfer of
// the first payment block and a total "09" that repeats the header without
// any amount. It holds nothing beyond its bases.
class ORVSEPA_EXPORT ECreditTransferSerializerEFCI
    : public ECreditTransferSerializerFlat {
 public:
  ECreditTransferSerializerEFCI();
  ECreditTransferSerializerEFCI(const ECreditTransferSerializerEFCI& other);
  ECreditTransferSerializerEFCI& operator=(
      const ECreditTransferSerializerEFCI& other);
  ~ECreditTransferSerializerEFCI() override;

  using ECreditTransferSerializerFlat::CanExport;
  using ECreditTransferSerializerFlat::Export;
  using ECreditTransferSerializerFlat::Import;

  // Writes the file of the first payment block, each record followed by an
  // end of line when EndOfLine() is set; nothing for a document without
  // block. No check: the caller runs CanExport first.
  void Export(const ECreditTransferData& data, EInetOStream& stream) override;
  // The shared flat check, then warnings under Context() for the initiating
  // party's name beyond 13 characters and the debtor's name beyond 32 and,
  // for each transfer (under the creditor's name, or "Transaction[n]"), the
  // creditor's name and bank name beyond 24 and the remittance text beyond
  // 32; an amount beyond the 12 digits of its field is an error that refuses
  // the document, and so is a document without payment block. Otherwise the
  // answer is that no finding counts at level.
  [[nodiscard]] bool CanExport(
      const ECreditTransferData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override;
  // Appends the payment block of the file to data: the debtor's account, the
  // requested date and the initiating party's name from the header, one
  // transfer in euros per detail; the creation date-time takes the date of
  // the last detail. False, with LastError() set and data unchanged, when the
  // stream holds no record or does not start with a header "01".
  [[nodiscard]] bool Import(ECreditTransferData& data,
                            EInetIStream& stream) override;
};

#endif  // ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_EFCI_H_
