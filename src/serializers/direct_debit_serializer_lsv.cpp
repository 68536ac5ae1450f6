/*
 * Registers the LSV format and its label with the direct debit base class; CanExport answers false
 * for every document and quality level without adding a message, and Export leaves the stream
 * untouched.
 */
#include "orvsepa/serializers/direct_debit_serializer_lsv.h"

EDirectDebitSerializerLSV::EDirectDebitSerializerLSV()
    : EDirectDebitSerializer(FormatLSV, "Export LSV") {}

EDirectDebitSerializerLSV::EDirectDebitSerializerLSV(
    const EDirectDebitSerializerLSV& other) = default;

EDirectDebitSerializerLSV& EDirectDebitSerializerLSV::operator=(
    const EDirectDebitSerializerLSV& other) = default;

EDirectDebitSerializerLSV::~EDirectDebitSerializerLSV() = default;

void EDirectDebitSerializerLSV::Export(const EDirectDebitData&, EInetOStream&) {
}

bool EDirectDebitSerializerLSV::CanExport(
    const EDirectDebitData&, EBankingDataValidationMessageCollection&,
    EBankingDataValidationMessageCollection::QualityLevel) const {
  return false;
}
