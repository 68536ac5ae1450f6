// EInetOStream: the output stream the writers send their texts to.
#ifndef ORVSEPA_PLATFORM_INET_OSTREAM_H_
#define ORVSEPA_PLATFORM_INET_OSTREAM_H_

#include <cstddef>
#include <string_view>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_encoded_buffer.h"

// An output stream: texts sent are converted from Windows-1252 into the
// stream's encoding; bytes sent raw are passed unchanged. Derived streams say
// where the bytes go. A failing operation raises EInetException. Not copyable;
// use from one thread at a time.
class ORVSEPA_EXPORT EInetOStream {
 public:
  // The line end of SendEol: carriage return and line feed.
  static constexpr std::string_view kEndOfLine = "\r\n";

  EInetOStream(const EInetOStream&) = delete;
  EInetOStream& operator=(const EInetOStream&) = delete;
  // Derived streams may complete their output on destruction and report its
  // failure.
  virtual ~EInetOStream() noexcept(false);

  EInetEncodedBuffer::eType Encoding() const { return encoding_; }

  void Send(const Chaine& text);
  // Writes kEndOfLine; with flush true, also Flush().
  void SendEol(bool flush);
  void SendRaw(std::string_view bytes) { Write(bytes.data(), bytes.size()); }

  // Passes buffered bytes on to where they go.
  virtual void Flush() {}
  // A hint that about size more bytes are coming: a stream that keeps what it
  // is sent may make room for them at once rather than grow step by step.
  // The others ignore it, as a stream does when the room cannot be had.
  virtual void Reserve(size_t size) { static_cast<void>(size); }

 protected:
  explicit EInetOStream(EInetEncodedBuffer::eType encoding)
      : encoding_(encoding) {}

  // Takes size bytes that are already encoded.
  virtual void Write(const char* data, size_t size) = 0;

 private:
  EInetEncodedBuffer::eType encoding_;
};

#endif  // ORVSEPA_PLATFORM_INET_OSTREAM_H_
