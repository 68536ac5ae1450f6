#include "platform/stream_text.h"

#include <algorithm>

namespace orvsepa::platform {

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x80;
  });
}

bool KeepsAscii(const EInetOStream& stream) {
  return stream.Encoding() != EInetEncodedBuffer::EncodingUTF16LE &&
         stream.Encoding() != EInetEncodedBuffer::EncodingUTF16BE;
}

void SendText(EInetOStream& stream, std::string_view text) {
  if (KeepsAscii(stream) && IsAscii(text)) {
    stream.SendRaw(text);
  } else {
    stream.Send(Chaine(text));
  }
}

}  // namespace orvsepa::platform
