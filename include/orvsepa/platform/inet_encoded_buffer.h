// EInetEncodedBuffer: bytes in a character encoding, with detection of the
// encoding and conversion to and from the library's Windows-1252 texts.
#ifndef ORVSEPA_PLATFORM_INET_ENCODED_BUFFER_H_
#define ORVSEPA_PLATFORM_INET_ENCODED_BUFFER_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"

// Holds encoded bytes filled in place by the caller. The encoding decides how
// Decode() turns them into a Windows-1252 text; EncodingNone means: detect it
// first. Characters that Windows-1252 lacks convert as Chaine::FromUtf8
// converts them: Latin letters keep their letter, others become "?". A value
// type.
//
// Example:
//   EInetEncodedBuffer buffer(EInetEncodedBuffer::EncodingNone);
//   std::memcpy(buffer.GetEncodedBuffer(n), bytes, n);
//   buffer.ReleaseEncodedBuffer(n);
//   buffer.SetEncoding(buffer.DetectEncoding());
//   Chaine text = buffer.Decode();
class ORVSEPA_EXPORT EInetEncodedBuffer {
 public:
  enum eType : int32_t {
    EncodingNone = 0,  // on input: detect; on output: bytes sent unchanged
    EncodingUTF8 = 1,
    EncodingUTF16LE = 2,
    EncodingUTF16BE = 3,
    EncodingISO88591 = 4,
    EncodingWindows1252 = 5,
  };

  explicit EInetEncodedBuffer(eType encoding = EncodingNone)
      : encoding_(encoding) {}

  eType Encoding() const { return encoding_; }
  void SetEncoding(eType encoding) { encoding_ = encoding; }

  // Room for n more bytes after those held; the caller fills some of them and
  // declares how many with ReleaseEncodedBuffer. REQUIRES: filled <= the n of
  // the last GetEncodedBuffer.
  char* GetEncodedBuffer(size_t n);
  void ReleaseEncodedBuffer(size_t filled);

  const char* EncodedContent() const { return bytes_.data(); }
  size_t EncodedLength() const { return bytes_.size(); }

  // The encoding the bytes announce: a byte-order mark, the byte pattern of
  // "<?" in UTF-16, or the encoding of an XML declaration (UTF-8 when it names
  // none or is cut short). EncodingNone when nothing announces one, or the
  // declaration names an encoding this buffer cannot decode.
  eType DetectEncoding() const { return DetectEncoding(View()); }
  static eType DetectEncoding(std::string_view bytes);

  // The bytes as a Windows-1252 text, without their byte-order mark. With
  // EncodingNone the detected encoding is used, and bytes that announce none
  // are taken unchanged.
  Chaine Decode() const { return Decode(View(), encoding_); }
  static Chaine Decode(std::string_view bytes, eType encoding);

  // A Windows-1252 text in the given encoding, without byte-order mark;
  // EncodingNone and EncodingWindows1252 give the bytes unchanged.
  static std::string Encode(std::string_view text, eType encoding);
  // Appends the encoded text to out (the form Encode returns).
  static void AppendEncoded(std::string& out, std::string_view text,
                            eType encoding);

 private:
  std::string_view View() const {
    return std::string_view(bytes_.data(), bytes_.size());
  }

  eType encoding_;
  std::string bytes_;
  size_t reserved_ =
      0;  // bytes given by the last GetEncodedBuffer, not yet declared
};

#endif  // ORVSEPA_PLATFORM_INET_ENCODED_BUFFER_H_
