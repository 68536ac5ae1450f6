// Recognising the format of a credit transfer file from its first characters.
#ifndef ORVSEPA_SERIALIZERS_FORMAT_IDENTIFICATION_H_
#define ORVSEPA_SERIALIZERS_FORMAT_IDENTIFICATION_H_

#include "orvsepa/serializers/credit_transfer_serializer.h"

class EInetIStream;

namespace orvsepa {

// The credit transfer format that the first characters of stream announce,
// or -1: "<?" is SEPA XML; "03" is CFONB when the character after the first
// 160-character record ends it; "01" is EFCI or public-sector when the
// character after the first 240-character record ends it, EFCI when "0001"
// stands at positions 18 to 21. Reads only as much of the stream as the
// answer needs. Stream failures are raised as EInetException.
ECreditTransferSerializer::Format IdentifyCreditTransferFormat(
    EInetIStream& stream);

// Whether the stream's content starts, after an optional byte-order mark and
// white space, with "<": XML without declaration, which
// IdentifyCreditTransferFormat leaves unrecognised. Reads at most the bytes
// the probe decodes. Stream failures are raised as EInetException.
bool StartsLikeXml(EInetIStream& stream);

}  // namespace orvsepa

#endif  // ORVSEPA_SERIALIZERS_FORMAT_IDENTIFICATION_H_
