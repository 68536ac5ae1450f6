/*
 * Turns fed bytes into element, text and namespace events for a handler, by way of expat's
 * callbacks. Feed() checks the size limit and may hold bytes back, then Parse() gives them to
 * expat through ParseInPieces() and sets how many to gather before the next call; Finish() sends
 * what is left as the end of the document. The static callbacks recover the parser from expat's
 * user data and share its depth and refusal. The first refusal is kept with its position, stops
 * expat and silences later events, and Error() reports it ahead of expat's own error.
 */
#include "platform/xml_event_parser.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <new>

#include "foundation/windows_1252.h"
#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/platform/inet_istream.h"

namespace orvsepa {
namespace {

static_assert(sizeof(XML_Char) == 1, "expat must hand out UTF-8 text");

// A name given here overrides what the document declares. expat does not know windows-1252 itself,
// so that name comes back through OnUnknownEncoding().
const char* ExpatEncodingName(EInetEncodedBuffer::eType encoding) {
  switch (encoding) {
    case EInetEncodedBuffer::EncodingUTF8:
      return "UTF-8";
    case EInetEncodedBuffer::EncodingUTF16LE:
      return "UTF-16LE";
    case EInetEncodedBuffer::EncodingUTF16BE:
      return "UTF-16BE";
    case EInetEncodedBuffer::EncodingISO88591:
      return "ISO-8859-1";
    case EInetEncodedBuffer::EncodingWindows1252:
      return "windows-1252";
    default:
      return nullptr;  // what the document announces
  }
}

// Only the announced name is lowered, so kNames must stay in lower case: "CP1252" matches
// "cp1252". The length test comes first because std::equal reads as many characters of known as
// name has.
bool IsWindows1252Name(std::string_view name) {
  static constexpr std::string_view kNames[] = {"windows-1252", "cp1252",
                                                "x-cp1252"};
  return std::any_of(std::begin(kNames), std::end(kNames), [&](auto known) {
    return name.size() == known.size() &&
           std::equal(name.begin(), name.end(), known.begin(),
                      [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) == b;
                      });
  });
}

}  // namespace

Chaine XmlText(std::string_view utf8) {
  // Most names and values are ASCII, which is the same text in Windows-1252.
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) return Chaine::FromUtf8(utf8);
  }
  return Chaine(utf8);
}

// The parts are views into expanded and last no longer than it. "urn:a\nDoc\np" gives uri "urn:a",
// local "Doc" and prefix "p"; without a second separator, substr() takes all the rest as the local
// name.
XmlName XmlEventParser::SplitName(std::string_view expanded) {
  // With namespace triplets expat gives "uri\nlocal\nprefix", "uri\nlocal"
  // (default namespace) or "local" (no namespace).
  XmlName parts;
  const size_t first = expanded.find(kNamespaceSeparator);
  if (first == std::string_view::npos) {
    parts.local = expanded;
    return parts;
  }
  parts.uri = expanded.substr(0, first);
  const std::string_view rest = expanded.substr(first + 1);
  const size_t second = rest.find(kNamespaceSeparator);
  parts.local = rest.substr(0, second);
  if (second != std::string_view::npos) parts.prefix = rest.substr(second + 1);
  return parts;
}

XmlEventParser::XmlEventParser(XmlEventHandler& handler,
                               EInetEncodedBuffer::eType encoding,
                               unsigned int max_depth, size_t max_bytes)
    : handler_(handler),
      parser_(
          XML_ParserCreateNS(ExpatEncodingName(encoding), kNamespaceSeparator)),
      max_depth_(max_depth),
      max_bytes_(max_bytes == kSizeLimitOfSettings ? MaxInputSize()
                                                   : max_bytes) {
  if (!parser_) throw std::bad_alloc();
  XML_Parser parser = parser_.get();
  XML_SetUserData(parser, this);
  XML_SetReturnNSTriplet(parser, XML_TRUE);
  XML_SetElementHandler(parser, OnStartElement, OnEndElement);
  XML_SetCharacterDataHandler(parser, OnCharacterData);
  XML_SetStartNamespaceDeclHandler(parser, OnStartNamespace);
  XML_SetCommentHandler(parser, OnComment);
  XML_SetProcessingInstructionHandler(parser, OnProcessingInstruction);
  // A document type declaration is where entities are declared: refusing it
  // keeps out both external entities and entity expansion bombs.
  XML_SetStartDoctypeDeclHandler(parser, OnStartDoctype);
  XML_SetEntityDeclHandler(parser, OnEntityDeclaration);
  XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  XML_SetUnknownEncodingHandler(parser, OnUnknownEncoding, nullptr);
}

XmlEventParser::~XmlEventParser() = default;

size_t XmlEventParser::MaxInputSize() {
  const Chaine text = EProcessDictionary::Get(kMaxInputSizeKey);
  if (text.IsEmpty()) return kDefaultMaxInputSize;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
  // strtoull turns "-5" into a huge number, hence the test for the sign, and "12x" leaves end on
  // the x. Zero must not pass, since it would mean kNoSizeLimit, nor SIZE_MAX, which is
  // kSizeLimitOfSettings; these fall back to the default.
  const bool positive_number = *end == '\0' && text[0] != '-' && value > 0;
  return positive_number && value < kSizeLimitOfSettings
             ? static_cast<size_t>(value)
             : kDefaultMaxInputSize;
}

bool XmlEventParser::Feed(std::string_view bytes) {
  if (refusal_ != Refusal::kNone) return false;
  // Under a limit, bytes_ never exceeds max_bytes_, so the subtraction cannot wrap, whereas a sum
  // could. With a limit of 100 and 90 already taken, 10 more pass and 11 are refused before any of
  // them reaches expat.
  if (max_bytes_ != kNoSizeLimit && bytes.size() > max_bytes_ - bytes_) {
    Refuse(Refusal::kTooLarge);
    return false;
  }
  bytes_ += bytes.size();
  // Bytes go to expat uncopied when nothing is held and they are enough by themselves; once some
  // are held, later ones must queue behind them to keep their order.
  if (held_.empty() && bytes.size() >= hold_until_) {
    return Parse(bytes.data(), bytes.size(), false);
  }
  held_.append(bytes);
  if (held_.size() < hold_until_) return true;
  const std::string pieces = std::move(held_);
  held_.clear();
  return Parse(pieces.data(), pieces.size(), false);
}

bool XmlEventParser::Finish() {
  if (refusal_ != Refusal::kNone) return false;
  const std::string pieces = std::move(held_);
  held_.clear();
  // expat is called even with no bytes left: the last flag is what makes it report a root element
  // still open or an empty document.
  return Parse(pieces.data(), pieces.size(), true);
}

bool XmlEventParser::ReadStream(EInetIStream& stream) {
  // The bytes are parsed as they come and then dropped, so the stream's
  // buffer stays at the size of one read.
  while (stream.Receive()) {
    const bool fed =
        Feed(std::string_view(stream.Content(), stream.ContentLength()));
    stream.Skip(stream.ContentLength());
    if (!fed) return false;
  }
  return Finish();
}

bool XmlEventParser::Parse(const char* data, size_t size, bool last) {
  if (!ParseInPieces(data, size, last)) return false;
  if (last) return true;
  const size_t unfinished = UnfinishedTokenBytes();
  if (unfinished > kMaxTokenBytes) {
    Refuse(Refusal::kTokenTooLong);
    return false;
  }
  // With 1000 bytes unfinished, the next 400 wait in held_ and a further 600 bring the 1000 that
  // trigger a parse. If the same token is still open, it has then reached 2000 bytes, so each new
  // scan covers at least twice the last one. Zero means no waiting.
  hold_until_ = unfinished;
  return true;
}

size_t XmlEventParser::UnfinishedTokenBytes() const {
  // expat keeps what it could not finish at the end of its buffer, from the
  // position of the last event on.
  int offset = 0;
  int size = 0;
  if (XML_GetInputContext(parser_.get(), &offset, &size) == nullptr) return 0;
  return size > offset ? static_cast<size_t>(size - offset) : 0;
}

void XmlEventParser::CheckTokenLength() {
  if (static_cast<size_t>(XML_GetCurrentByteCount(parser_.get())) >
      kMaxTokenBytes) {
    Refuse(Refusal::kTokenTooLong);
  }
}

bool XmlEventParser::ParseInPieces(const char* data, size_t size, bool last) {
  // expat counts bytes in an int: larger inputs go in pieces.
  constexpr size_t kPiece = INT_MAX / 2;
  // Runs at least once, so that an empty final call still reaches expat. With 2,500,000,000 bytes
  // the pieces are 1,073,741,823 twice and then 352,516,354, and only the third can carry the
  // final flag.
  do {
    const size_t piece = std::min(size, kPiece);
    const bool final_piece = last && piece == size;
    if (XML_Parse(parser_.get(), data, static_cast<int>(piece),
                  final_piece ? XML_TRUE : XML_FALSE) != XML_STATUS_OK) {
      return false;
    }
    data += piece;
    size -= piece;
  } while (size > 0);
  return refusal_ == Refusal::kNone;
}

void XmlEventParser::Refuse(Refusal refusal) {
  if (refusal_ != Refusal::kNone) return;
  refusal_ = refusal;
  refusal_line_ = XML_GetCurrentLineNumber(parser_.get());
  refusal_column_ = XML_GetCurrentColumnNumber(parser_.get()) + 1;
  // XML_FALSE makes the stop final rather than a pause, so XML_Parse() returns an error and
  // ParseInPieces() gives up. expat may still deliver a callback after it, such as the end of an
  // empty element, so OnEndElement() has to test refusal_ too.
  XML_StopParser(parser_.get(), XML_FALSE);
}

void XmlEventParser::Stop(const Chaine& reason) {
  // Tested before the assignment as well as in Refuse(), so that a second Stop() cannot swap the
  // reason while the first position stays.
  if (refusal_ != Refusal::kNone) return;
  handler_reason_ = reason;
  Refuse(Refusal::kHandler);
}

Chaine XmlEventParser::Error() const {
  switch (refusal_) {
    case Refusal::kDocumentType:
      // \xE9 is é in Windows-1252. The literals are cut after it where the next letter is a
      // hexadecimal digit, such as the c of "claration", which the escape would otherwise take in.
      return Chaine::Format(
          "Le fichier XML contient une d\xE9"
          "claration de type de document, qui n'est pas accept\xE9"
          "e (ligne %lu, colonne %lu)",
          refusal_line_, refusal_column_);
    case Refusal::kTooDeep:
      return Chaine::Format(
          "Le fichier XML imbrique plus de %u \xE9l\xE9ments (ligne %lu, "
          "colonne %lu)",
          max_depth_, refusal_line_, refusal_column_);
    case Refusal::kTooLarge:
      return Chaine::Format(
          "Le fichier XML d\xE9passe la taille accept\xE9"
          "e de %zu octets",
          max_bytes_);
    case Refusal::kTokenTooLong:
      return Chaine::Format(
          "Le fichier XML contient une balise, un commentaire ou une "
          "instruction de plus de %zu octets (ligne %lu, colonne %lu)",
          kMaxTokenBytes, refusal_line_, refusal_column_);
    case Refusal::kHandler:
      // The reason is joined on, not used as the format, so a percent sign in it stays plain text.
      return handler_reason_ + Chaine::Format(" (ligne %lu, colonne %lu)",
                                              refusal_line_, refusal_column_);
    case Refusal::kNone:
      break;
  }
  XML_Parser parser = parser_.get();
  const XML_Error code = XML_GetErrorCode(parser);
  const char* reason = XML_ErrorString(code);
  return Chaine::Format(
      "Le fichier XML est mal form\xE9 (ligne %lu, colonne %lu) : %s",
      static_cast<unsigned long>(XML_GetCurrentLineNumber(parser)),
      static_cast<unsigned long>(XML_GetCurrentColumnNumber(parser) + 1),
      reason == nullptr ? "erreur inconnue" : reason);
}

void XMLCALL XmlEventParser::OnStartElement(void* self, const XML_Char* name,
                                            const XML_Char** attributes) {
  auto& parser = *static_cast<XmlEventParser*>(self);
  if (parser.refusal_ != Refusal::kNone) return;
  // depth_ counts the elements already open, so the root arrives with 0. With max_depth_ at 2, a
  // child of the root passes and a grandchild is refused.
  if (parser.depth_ >= parser.max_depth_) {
    parser.Refuse(Refusal::kTooDeep);
    return;
  }
  // A tag fed whole in one piece is measured here.
  parser.CheckTokenLength();
  if (parser.refusal_ != Refusal::kNone) return;
  ++parser.depth_;
  parser.handler_.StartElement(SplitName(name), attributes);
}

void XMLCALL XmlEventParser::OnEndElement(void* self, const XML_Char*) {
  auto& parser = *static_cast<XmlEventParser*>(self);
  if (parser.refusal_ != Refusal::kNone || parser.depth_ == 0) return;
  --parser.depth_;
  parser.handler_.EndElement();
}

void XMLCALL XmlEventParser::OnCharacterData(void* self, const XML_Char* data,
                                             int length) {
  auto& parser = *static_cast<XmlEventParser*>(self);
  if (parser.refusal_ != Refusal::kNone || parser.depth_ == 0 || length <= 0) {
    return;
  }
  parser.handler_.Text(std::string_view(data, static_cast<size_t>(length)));
}

void XMLCALL XmlEventParser::OnStartNamespace(void* self,
                                              const XML_Char* prefix,
                                              const XML_Char* uri) {
  auto& parser = *static_cast<XmlEventParser*>(self);
  if (parser.refusal_ != Refusal::kNone) return;
  // expat passes null for the default namespace's prefix and for the URI of an xmlns=""
  // declaration, and a string_view must not be built from null.
  parser.handler_.StartNamespace(prefix == nullptr ? "" : prefix,
                                 uri == nullptr ? "" : uri);
}

void XMLCALL XmlEventParser::OnComment(void* self, const XML_Char*) {
  auto& parser = *static_cast<XmlEventParser*>(self);
  if (parser.refusal_ == Refusal::kNone) parser.CheckTokenLength();
}

void XMLCALL XmlEventParser::OnProcessingInstruction(void* self,
                                                     const XML_Char*,
                                                     const XML_Char*) {
  auto& parser = *static_cast<XmlEventParser*>(self);
  if (parser.refusal_ == Refusal::kNone) parser.CheckTokenLength();
}

void XMLCALL XmlEventParser::OnStartDoctype(void* self, const XML_Char*,
                                            const XML_Char*, const XML_Char*,
                                            int) {
  static_cast<XmlEventParser*>(self)->Refuse(Refusal::kDocumentType);
}

void XMLCALL XmlEventParser::OnEntityDeclaration(
    void* self, const XML_Char*, int, const XML_Char*, int, const XML_Char*,
    const XML_Char*, const XML_Char*, const XML_Char*) {
  static_cast<XmlEventParser*>(self)->Refuse(Refusal::kDocumentType);
}

int XMLCALL XmlEventParser::OnUnknownEncoding(void*, const XML_Char* name,
                                              XML_Encoding* info) {
  // expat decodes UTF-8, UTF-16, ISO-8859-1 and US-ASCII itself; windows-1252
  // is one byte a character, given here by its table. The five bytes the
  // code page leaves undefined stand for the code points of the same value.
  if (name == nullptr || !IsWindows1252Name(name)) return XML_STATUS_ERROR;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t code_point =
        Windows1252ToCodePoint(static_cast<unsigned char>(byte));
    // Byte 0x80 maps to 0x20AC, the euro sign, while the undefined 0x81 stays 0x81. No entry is
    // negative, so no byte starts a longer sequence and expat needs no converter.
    info->map[byte] = code_point == 0 ? byte : static_cast<int>(code_point);
  }
  info->data = nullptr;
  info->convert = nullptr;
  info->release = nullptr;
  return XML_STATUS_OK;
}

}  // namespace orvsepa
