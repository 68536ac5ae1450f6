// The pain.001.001.03 reader of ECreditTransferSerializerSEPA.
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "serializers/sepa/pain001_reader.h"

bool ECreditTransferSerializerSEPA::Import(ECreditTransferData& data,
                                           EInetIStream& stream) {
  Chaine reason;
  const bool imported =
      orvsepa::sepa::Pain001Reader().Import(data, stream, reason);
  SetLastError(reason);
  return imported;
}
