// Sending text held as bytes to an output stream without first copying it into
// a Chaine.
#ifndef ORVSEPA_SRC_PLATFORM_STREAM_TEXT_H_
#define ORVSEPA_SRC_PLATFORM_STREAM_TEXT_H_

#include <string_view>

#include "orvsepa/platform/inet_ostream.h"

namespace orvsepa::platform {

// Whether every byte of text is ASCII.
bool IsAscii(std::string_view text);

// Whether ASCII text is written to the stream as the same bytes: true for
// every encoding but UTF-16.
bool KeepsAscii(const EInetOStream& stream);

// Sends Windows-1252 text as Send() does: ASCII text in a stream that keeps it
// goes out unchanged, the rest through the stream's conversion.
void SendText(EInetOStream& stream, std::string_view text);

}  // namespace orvsepa::platform

#endif  // ORVSEPA_SRC_PLATFORM_STREAM_TEXT_H_
