/*
 * Gives the DTA format a serializer that declines all work: CanExport answers false at each
 * quality level and adds no message, and Import answers false without reading the stream or
 * changing the data.
 */
#include "orvsepa/serializers/credit_transfer_serializer_dta.h"

ECreditTransferSerializerDTA::ECreditTransferSerializerDTA()
    : ECreditTransferSerializer(FormatDTA, "Export DTA") {}

ECreditTransferSerializerDTA::ECreditTransferSerializerDTA(
    const ECreditTransferSerializerDTA& other) = default;

ECreditTransferSerializerDTA& ECreditTransferSerializerDTA::operator=(
    const ECreditTransferSerializerDTA& other) = default;

ECreditTransferSerializerDTA::~ECreditTransferSerializerDTA() = default;

// Leaves the stream untouched, so CanExport is the call that tells whether anything would be
// written.
void ECreditTransferSerializerDTA::Export(const ECreditTransferData&,
                                          EInetOStream&) {}

bool ECreditTransferSerializerDTA::CanExport(
    const ECreditTransferData&, EBankingDataValidationMessageCollection&,
    EBankingDataValidationMessageCollection::QualityLevel) const {
  return false;
}

bool ECreditTransferSerializerDTA::Import(ECreditTransferData&, EInetIStream&) {
  return false;
}
