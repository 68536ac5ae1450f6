/*
 * Converts text to the stream's encoding and passes the bytes to Write, skipping the temporary
 * string when the text can go out as it is.
 */
#include "orvsepa/platform/inet_ostream.h"

#include <string>

#include "platform/stream_text.h"

EInetOStream::~EInetOStream() noexcept(false) = default;

void EInetOStream::Send(const Chaine& text) {
  if (encoding_ == EInetEncodedBuffer::EncodingNone ||
      encoding_ == EInetEncodedBuffer::EncodingWindows1252 ||
      (orvsepa::platform::KeepsAscii(*this) &&
       orvsepa::platform::IsAscii(text.View()))) {
    Write(text.c_str(), text.Length());
    return;
  }
  std::string encoded;
  EInetEncodedBuffer::AppendEncoded(encoded, text.View(), encoding_);
  Write(encoded.data(), encoded.size());
}

void EInetOStream::SendEol(bool flush) {
  orvsepa::platform::SendText(*this, kEndOfLine);
  // Flushing comes last so that it covers the line end too.
  if (flush) Flush();
}
