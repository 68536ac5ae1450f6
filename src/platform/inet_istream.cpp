#include "orvsepa/platform/inet_istream.h"

EInetIStream::~EInetIStream() = default;

bool EInetIStream::Receive() {
  // Extracted bytes are dropped here, so a reader that takes what it reads
  // keeps the buffer at the size of one read.
  if (start_ > 0) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  const size_t held = buffer_.size();
  buffer_.resize(held + kReceiveSize);
  size_t got = 0;
  try {
    got = ReadSome(buffer_.data() + held, kReceiveSize);
  } catch (...) {
    buffer_.resize(held);
    throw;
  }
  buffer_.resize(held + got);
  return got > 0;
}

Chaine EInetIStream::Extract(size_t n) {
  if (n > ContentLength()) n = ContentLength();
  Chaine taken(Content(), n);
  Skip(n);
  return taken;
}

bool EInetIStream::WaitForData(uint32_t /*timeout*/) { return true; }
