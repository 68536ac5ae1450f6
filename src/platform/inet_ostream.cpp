/*
 * Encodes text and hands it to Write; with EncodingNone or Windows-1252 the bytes go out
 * unchanged, because that is how the text is already held.
 */
#include "orvsepa/platform/inet_ostream.h"

#include <string>

EInetOStream::~EInetOStream() noexcept(false) = default;

void EInetOStream::Send(const Chaine& text) {
  if (encoding_ == EInetEncodedBuffer::EncodingNone ||
      encoding_ == EInetEncodedBuffer::EncodingWindows1252) {
    Write(text.c_str(), text.Length());
    return;
  }
  std::string encoded;
  EInetEncodedBuffer::AppendEncoded(encoded, text.View(), encoding_);
  Write(encoded.data(), encoded.size());
}

void EInetOStream::SendEol(bool flush) {
  Send(Chaine(kEndOfLine));
  if (flush) Flush();
}
