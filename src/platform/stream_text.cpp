#include "platform/stream_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvsepa::platform {

bool IsAscii(std::string_view text) {
  // Eight bytes at a time: a byte of 0x80 or more sets its top bit. The
  // writers send every record and text through here.
  constexpr uint64_t kTopBits = 0x8080808080808080;
  const char* data = text.data();
  size_t i = 0;
  uint64_t seen = 0;
  for (; i + sizeof seen <= text.size(); i += sizeof seen) {
    uint64_t word;
    std::memcpy(&word, data + i, sizeof word);
    seen |= word;
  }
  for (; i < text.size(); ++i) seen |= static_cast<unsigned char>(data[i]);
  return (seen & kTopBits) == 0;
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
