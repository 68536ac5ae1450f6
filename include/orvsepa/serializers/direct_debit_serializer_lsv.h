// EDirectDebitSerializerLSV: the Swiss LSV direct debit format, offered to
// Swiss hosts but not implemented.
#ifndef ORVSEPA_SERIALIZERS_DIRECT_DEBIT_SERIALIZER_LSV_H_
#define ORVSEPA_SERIALIZERS_DIRECT_DEBIT_SERIALIZER_LSV_H_

#include "orvsepa/export.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

// The placeholder of FormatLSV (context "Export LSV"): it refuses every
// document without a finding and writes nothing.
class ORVSEPA_EXPORT EDirectDebitSerializerLSV : public EDirectDebitSerializer {
 public:
  EDirectDebitSerializerLSV();
  EDirectDebitSerializerLSV(const EDirectDebitSerializerLSV& other);
  EDirectDebitSerializerLSV& operator=(const EDirectDebitSerializerLSV& other);
  ~EDirectDebitSerializerLSV() override;

  using EDirectDebitSerializer::CanExport;
  using EDirectDebitSerializer::Export;

  // Writes nothing.
  void Export(const EDirectDebitData& data, EInetOStream& stream) override;
  // False; messages is neither emptied nor filled.
  [[nodiscard]] bool CanExport(
      const EDirectDebitData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override;
};

#endif  // ORVSEPA_SERIALIZERS_DIRECT_DEBIT_SERIALIZER_LSV_H_
