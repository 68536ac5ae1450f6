// ECreditTransferSerializerDTA: the Swiss DTA credit transfer format, offered
// to Swiss hosts but not implemented.
#ifndef ORVSEPA_SERIALIZERS_CREDIT_TRANSFER_SERIALIZER_DTA_H_
#define ORVSEPA_SERIALIZERS_CREDIT_TRANSFER_SERIALIZER_DTA_H_

#include "orvsepa/export.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

// The placeholder of FormatDTA (context "Export DTA"): it refuses every
// document without a finding, writes nothing and reads nothing.
class ORVSEPA_EXPORT ECreditTransferSerializerDTA
    : public ECreditTransferSerializer {
 public:
  ECreditTransferSerializerDTA();
  ECreditTransferSerializerDTA(const ECreditTransferSerializerDTA& other);
  ECreditTransferSerializerDTA& operator=(
      const ECreditTransferSerializerDTA& other);
  ~ECreditTransferSerializerDTA() override;

  using ECreditTransferSerializer::CanExport;
  using ECreditTransferSerializer::Export;
  using ECreditTransferSerializer::Import;

  // Writes nothing.
  void Export(const ECreditTransferData& data, EInetOStream& stream) override;
  // False; messages is neither emptied nor filled.
  [[nodiscard]] bool CanExport(
      const ECreditTransferData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override;
  // False; data is left unchanged.
  [[nodiscard]] bool Import(ECreditTransferData& data,
                            EInetIStream& stream) override;
};

#endif  // ORVSEPA_SERIALIZERS_CREDIT_TRANSFER_SERIALIZER_DTA_H_
