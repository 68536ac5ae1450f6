// The pain.001.001.03 and pain.001.001.09 reader of
// ECreditTransferSerializerSEPA.
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "serializers/sepa/pain001_reader.h"

bool ECreditTransferSerializerSEPA::Import(ECreditTransferData& data,
                                           EInetIStream& stream) {
  Chaine reason;
  bool read_2019 = false;
  const bool imported =
      orvsepa::sepa::Pain001Reader().Import(data, stream, reason, &read_2019);
  SetLastError(reason);
  // A successful import makes the object export in the version it has just read; a failed one
  // leaves version_ as it was, whatever read_2019 holds by then.
  if (imported) version_ = read_2019 ? MessageVersion2019 : MessageVersion2009;
  return imported;
}
