// ECreditTransferSerializerFlat: the common base of the credit transfer
// serializers that write and read fixed-width record files for French banks
// and public bodies (CFONB, Collectivites, EFCI).
#ifndef ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_FLAT_H_
#define ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_FLAT_H_

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

class ECreditTransferData;
class EInetIStream;
class EInetOStream;

// A credit transfer serializer of a fixed-width format. It adds the checks the
// flat formats share (a single payment block, French accounts at both ends,
// amounts in euros), the record reader of their import functions and the
// parser of the short dates of their records. It holds nothing beyond its
// bases.
class ORVSEPA_EXPORT ECreditTransferSerializerFlat
    : public ECreditTransferSerializer {
 public:
  ECreditTransferSerializerFlat(const ECreditTransferSerializerFlat& other);
  ECreditTransferSerializerFlat& operator=(
      const ECreditTransferSerializerFlat& other);

  using ECreditTransferSerializer::CanExport;
  using ECreditTransferSerializer::Export;
  using ECreditTransferSerializer::Import;

  void Export(const ECreditTransferData& data,
              EInetOStream& stream) override = 0;
  // The shared check, which each flat format calls first: the base check,
  // then, under Context(), an error unless the document holds exactly one
  // block, a critical error when the debtor's valid IBAN is not a French
  // account and a warning when its RIB key is wrong, then for each transfer
  // (under the creditor's name, or "Transaction[n]") an error for an amount
  // not in "EUR" and the same account findings for the creditor. The
  // single-block and currency errors spare the result at QualityLow only; the
  // warnings leave it to the format's own level test.
  [[nodiscard]] bool CanExport(
      const ECreditTransferData& data,
      EBankingDataValidationMessageCollection& messages,
      EBankingDataValidationMessageCollection::QualityLevel level)
      const override = 0;
  [[nodiscard]] bool Import(ECreditTransferData& data,
                            EInetIStream& stream) override = 0;

 protected:
  ECreditTransferSerializerFlat(Format format, const Chaine& context);
  ~ECreditTransferSerializerFlat() override;

  // A record date of six characters DDMMYY, or of five DDMMY, placed in the
  // century (or decade) that brings it nearest to the current year: up to
  // two years ahead, else in the past. Day and month are not checked.
  static BDate ParseDate(const Chaine& text);
  // Reads the next record of length characters into record, skipping the
  // carriage returns and line feeds before it, so that records separated by
  // CR LF, by LF or by nothing read alike. Copies exactly length bytes (no
  // terminator) and keeps what follows in the stream's buffer. False at the
  // end of the stream when fewer than length characters remain; stream
  // failures are raised as EInetException.
  [[nodiscard]] static bool Read(EInetIStream& stream, void* record,
                                 unsigned int length);
};

#endif  // ORVSEPA_SERIALIZERS_FLAT_CREDIT_TRANSFER_SERIALIZER_FLAT_H_
