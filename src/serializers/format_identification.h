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

// The layout of the file, as a reader would take it:
// IdentifyCreditTransferFormat, and FormatSEPA for XML without declaration
// (StartsLikeXml). Without one, -1 and reason says why (the stream's message
// when the file cannot be opened). Direct debit files share these layouts: each
// kind's reader tells the kind.
ECreditTransferSerializer::Format RecogniseFile(const Chaine& fileName,
                                                Chaine& reason);

// The reason given when no layout is recognised, and the one for a reader that
// refuses a file without saying why.
inline constexpr char kNotRecognised[] =
    "Le format du fichier n'est pas reconnu : ni SEPA, ni CFONB, ni "
    "Collectivit\xE9s, ni EFCI";
inline constexpr char kRefused[] = "Le fichier n'a pas pu \xEAtre lu";

}  // namespace orvsepa

#endif  // ORVSEPA_SERIALIZERS_FORMAT_IDENTIFICATION_H_
