// The character-set and text tools on any bytes: Windows-1252 and UTF-8
// conversions, the SEPA and CFONB character sets, the encoded buffer, amounts
// and date texts. Never a crash, and each round trip that must hold does: a
// text comes back from UTF-8 and from every encoding that can hold it, a
// converted text is accepted by its character set and converts to itself, an
// amount and an instant read back from their own text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_input.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/variant.h"
#include "orvsepa/serializers/payment_serializer_tools.h"

namespace {

using orvsepa::fuzz::FuzzInput;
using orvsepa::fuzz::Require;
using Tools = EPaymentSerializerTools;
using Buffer = EInetEncodedBuffer;

// Whether every byte of text is one of Windows-1252's characters; with
// latin1, one that ISO-8859-1 has too.
bool AllDefined(const Chaine& text, bool latin1) {
  for (size_t i = 0; i < text.Length(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (latin1 && byte >= 0x80 && byte <= 0x9F) return false;
    if (byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 ||
        byte == 0x9D) {
      return false;
    }
  }
  return true;
}

void CheckUtf8(const Chaine& text, std::string_view bytes) {
  const Chaine decoded = Chaine::FromUtf8(bytes);
  Require(Chaine::FromUtf8(decoded.ToUtf8()) == decoded,
          "a text decoded from UTF-8 comes back from UTF-8");
  if (AllDefined(text, false)) {
    Require(Chaine::FromUtf8(text.ToUtf8()) == text, "UTF-8 round trip");
  }
}

void CheckCharacterSets(const Chaine& text) {
  const Chaine sepa = Tools::ToSEPAChars(text);
  Require(Tools::IsSEPAAcceptedChars(sepa), "SEPA text accepted");
  Require(Tools::ToSEPAChars(sepa) == sepa, "SEPA conversion is stable");
  const Chaine cfonb = Tools::ToCFONBChars(text);
  Require(Tools::IsCFONBAcceptedChars(cfonb), "CFONB text accepted");
  Require(Tools::ToCFONBChars(cfonb) == cfonb, "CFONB conversion is stable");
}

void CheckEncodings(const Chaine& text, std::string_view bytes) {
  constexpr Buffer::eType kEncodings[] = {
      Buffer::EncodingNone,     Buffer::EncodingUTF8,
      Buffer::EncodingUTF16LE,  Buffer::EncodingUTF16BE,
      Buffer::EncodingISO88591, Buffer::EncodingWindows1252,
  };
  (void)Buffer::DetectEncoding(bytes);
  Buffer buffer(Buffer::EncodingNone);
  char* room = buffer.GetEncodedBuffer(bytes.size());
  if (!bytes.empty()) std::copy(bytes.begin(), bytes.end(), room);
  buffer.ReleaseEncodedBuffer(bytes.size());
  buffer.SetEncoding(buffer.DetectEncoding());
  (void)buffer.Decode();
  const std::string_view plain(text.c_str(), text.Length());
  for (const Buffer::eType encoding : kEncodings) {
    (void)Buffer::Decode(bytes, encoding);
    const std::string encoded = Buffer::Encode(plain, encoding);
    // A decoded text loses a leading byte-order mark: U+FEFF has no
    // Windows-1252 byte, so none is in text, but "\xEF\xBB\xBF" taken
    // unchanged (EncodingNone) is one.
    const bool holds =
        encoding == Buffer::EncodingISO88591 ? AllDefined(text, true)
        : encoding == Buffer::EncodingNone   ? false
                                             : AllDefined(text, false);
    if (holds) {
      Require(Buffer::Decode(encoded, encoding) == text,
              "a text comes back from an encoding that holds it");
    }
  }
}

void CheckAmounts(const Chaine& text) {
  const ECurrency read = ECurrency::FromText(text);
  Require(ECurrency::FromText(read.ToText(4, 40, ".")) == read,
          "an amount reads back from its text");
  for (int decimals = 0; decimals <= 6; ++decimals) {
    (void)read.ToText(decimals, decimals * 3, ",");
  }
  ECurrency parsed;
  if (ECurrency::Parse(text, parsed) && !parsed.IsZero()) {
    ECurrency again;
    Require(
        ECurrency::Parse(parsed.ToText(4, 40, "."), again) && again == parsed,
        "a parsed amount parses back from its text");
  }
  ECurrency written;
  (void)ECurrency::ParseWritten(text, written, 2);
}

void CheckDates(FuzzInput& input, const Chaine& text) {
  const EVariant variant(text);
  (void)variant.AsDate().Format("dd/MM/yyyy");
  const ETimeStamp instant = variant.AsTimeStamp();
  if (variant.IsTimeStamp()) {
    const Chaine written = instant.Format("yyyy-MM-dd'T'hh:mm:ss.nnnzz", true);
    const EVariant again(written);
    Require(again.IsTimeStamp() &&
                again.AsTimeStamp().Milliseconds() == instant.Milliseconds(),
            "an instant reads back from its text");
  }
  const BDate date(input.Below(40), input.Below(15), input.Byte() * 40);
  (void)date.Format(input.Text(16));
  int64_t milliseconds = 0;
  for (int i = 0; i < 8; ++i) {
    milliseconds = (milliseconds << 8) | input.Byte();
  }
  const ETimeStamp stamp = ETimeStamp::FromMilliseconds(milliseconds);
  (void)stamp.Format(input.Text(24), input.Flag());
  (void)stamp.LocalDate();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const Chaine text(bytes.data(), bytes.size());
  CheckUtf8(text, bytes);
  CheckCharacterSets(text);
  CheckEncodings(text, bytes);
  CheckAmounts(text);
  FuzzInput input(data, size);
  CheckDates(input, text);
  return 0;
}
