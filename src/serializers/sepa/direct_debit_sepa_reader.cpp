// The pain.008.001.02 reader of EDirectDebitSerializerSEPA.
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "serializers/sepa/pain008_reader.h"

bool EDirectDebitSerializerSEPA::Import(EDirectDebitData& data,
                                        EInetIStream& stream) {
  Chaine reason;
  const bool imported =
      orvsepa::sepa::Pain008Reader().Import(data, stream, reason);
  SetLastError(reason);
  return imported;
}
