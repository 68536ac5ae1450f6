// The pain.001.001.03 reader of ECreditTransferSerializerSEPA.
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"

// No reader is built in yet: every stream is refused and data stays as it was.
bool ECreditTransferSerializerSEPA::Import(ECreditTransferData&,
                                           EInetIStream&) {
  return false;
}
