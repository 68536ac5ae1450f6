// The pain.008.001.02 and pain.008.001.08 reader of
// EDirectDebitSerializerSEPA.
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "serializers/sepa/pain008_reader.h"

bool EDirectDebitSerializerSEPA::Import(EDirectDebitData& data,
                                        EInetIStream& stream) {
  Chaine reason;
  bool read_2019 = false;
  const bool imported =
      orvsepa::sepa::Pain008Reader().Import(data, stream, reason, &read_2019);
  SetLastError(reason);
  // The version changes only after a successful import, and CanExport then judges by the rules of
  // the message just read; after a failure the former choice stands.
  if (imported) version_ = read_2019 ? MessageVersion2019 : MessageVersion2009;
  return imported;
}
