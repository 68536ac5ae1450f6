// The library's one use of expat: a namespace-aware parser that hands the
// start and end of each element and its text to a handler, and refuses what
// hostile documents do. The tree of EXMLReader and the streaming readers are
// both built on it.
#ifndef ORVSEPA_SRC_PLATFORM_XML_EVENT_PARSER_H_
#define ORVSEPA_SRC_PLATFORM_XML_EVENT_PARSER_H_

#include <expat.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_encoded_buffer.h"

class EInetIStream;

namespace orvsepa {

// An element's or attribute's name with its namespace resolved, in UTF-8. The
// URI is empty for a name in no namespace; the prefix is empty for the
// default namespace.
struct XmlName {
  std::string_view uri;
  std::string_view local;
  std::string_view prefix;
};

// What a parser reports, in document order. Every text is UTF-8, whatever
// the document's encoding; the views last for the call only.
class XmlEventHandler {
 public:
  virtual ~XmlEventHandler() = default;

  // attributes: expat's null-terminated list of name, value, name, value...,
  // whose names SplitName() takes apart.
  virtual void StartElement(const XmlName& name, const char** attributes) = 0;
  virtual void EndElement() = 0;
  // A piece of an element's text; one text may come in several pieces.
  virtual void Text(std::string_view piece) = 0;
  // A namespace declaration, reported before the start tag that holds it.
  // prefix is empty for the default namespace.
  virtual void StartNamespace(std::string_view /*prefix*/,
                              std::string_view /*uri*/) {}
};

// Parses one document in pieces: Feed() the bytes, then Finish(), or
// ReadStream() for all of a stream. On a fault they return false, no event
// follows, and Error() gives the French reason with the line and column.
//
// The input may be UTF-8, UTF-16 (either byte order), ISO-8859-1 or
// windows-1252, as its byte-order mark or XML declaration says, or as the
// encoding given imposes. Refused: a document type declaration (and so every
// entity declaration; nothing outside the input is ever loaded), elements
// nested deeper than the depth given, more bytes than the size given, and a
// tag, comment or processing instruction longer than kMaxTokenBytes.
//
// The time is linear in the input whatever the pieces fed: while a token is
// unfinished, new bytes are held back until they are as many as the token's
// bytes so far, so that expat, which scans an unfinished token again at each
// call, scans it a bounded number of times.
class XmlEventParser {
 public:
  // The separator of the parts of the names expat gives: a line feed can be
  // in none of them.
  static constexpr char kNamespaceSeparator = '\n';
  static constexpr size_t kNoSizeLimit = 0;
  // The size limit of the process dictionary's kMaxInputSizeKey.
  static constexpr size_t kSizeLimitOfSettings = SIZE_MAX;
  // The key of the largest input accepted, in bytes, as a decimal text; when
  // it is absent or not a positive number, kDefaultMaxInputSize.
  static constexpr char kMaxInputSizeKey[] = "XML.MaxInputSize";
  // 2 GiB: a million transfers in pain.001 take about 600 MB.
  static constexpr size_t kDefaultMaxInputSize = size_t{2} << 30;
  // The longest tag (with its attributes), comment or processing instruction
  // accepted; a payment file's longest is under a kilobyte.
  static constexpr size_t kMaxTokenBytes = size_t{16} << 20;

  // max_depth counts the root as 1; max_bytes is kNoSizeLimit, the largest
  // input accepted, or kSizeLimitOfSettings.
  XmlEventParser(XmlEventHandler& handler, EInetEncodedBuffer::eType encoding,
                 unsigned int max_depth,
                 size_t max_bytes = kSizeLimitOfSettings);
  XmlEventParser(const XmlEventParser&) = delete;
  XmlEventParser& operator=(const XmlEventParser&) = delete;
  ~XmlEventParser();

  [[nodiscard]] bool Feed(std::string_view bytes);
  [[nodiscard]] bool Finish();
  // Feeds the stream to its end, then finishes. Stream failures pass as
  // EInetException.
  [[nodiscard]] bool ReadStream(EInetIStream& stream);

  // Stops the parsing for a fault the handler found; Error() then gives
  // reason followed by the line and column of the event being handled.
  void Stop(const Chaine& reason);

  // The French text of the fault, with its line and column.
  Chaine Error() const;

  // The parts of a name as expat gives it in a handler's attributes.
  static XmlName SplitName(std::string_view expanded);

  // The largest input accepted by the process dictionary's setting.
  static size_t MaxInputSize();

 private:
  // Faults of our own, beyond expat's well-formedness errors.
  enum class Refusal {
    kNone,
    kDocumentType,
    kTooDeep,
    kTooLarge,
    kTokenTooLong,
    kHandler
  };

  [[nodiscard]] bool Parse(const char* data, size_t size, bool last);
  [[nodiscard]] bool ParseInPieces(const char* data, size_t size, bool last);
  void Refuse(Refusal refusal);
  // The bytes of the token that expat holds unfinished after a call.
  size_t UnfinishedTokenBytes() const;
  // Refuses the current event when it spans more than kMaxTokenBytes.
  void CheckTokenLength();

  static void XMLCALL OnComment(void* self, const XML_Char* data);
  static void XMLCALL OnProcessingInstruction(void* self,
                                              const XML_Char* target,
                                              const XML_Char* data);

  static void XMLCALL OnStartElement(void* self, const XML_Char* name,
                                     const XML_Char** attributes);
  static void XMLCALL OnEndElement(void* self, const XML_Char* name);
  static void XMLCALL OnCharacterData(void* self, const XML_Char* data,
                                      int length);
  static void XMLCALL OnStartNamespace(void* self, const XML_Char* prefix,
                                       const XML_Char* uri);
  static void XMLCALL OnStartDoctype(void* self, const XML_Char* name,
                                     const XML_Char* system_id,
                                     const XML_Char* public_id,
                                     int has_internal_subset);
  static void XMLCALL
  OnEntityDeclaration(void* self, const XML_Char* name, int is_parameter_entity,
                      const XML_Char* value, int value_length,
                      const XML_Char* base, const XML_Char* system_id,
                      const XML_Char* public_id, const XML_Char* notation);
  static int XMLCALL OnUnknownEncoding(void* self, const XML_Char* name,
                                       XML_Encoding* info);

  struct ParserFree {
    void operator()(XML_Parser parser) const { XML_ParserFree(parser); }
  };

  XmlEventHandler& handler_;
  std::unique_ptr<std::remove_pointer_t<XML_Parser>, ParserFree> parser_;
  const unsigned int max_depth_;
  const size_t max_bytes_;
  unsigned int depth_ = 0;
  size_t bytes_ = 0;
  // Bytes fed while a long token is unfinished, parsed once they are at least
  // hold_until_ bytes.
  std::string held_;
  size_t hold_until_ = 0;
  Refusal refusal_ = Refusal::kNone;
  Chaine handler_reason_;
  unsigned long refusal_line_ = 0;
  unsigned long refusal_column_ = 0;
};

// Text of the document in the library's Windows-1252.
Chaine XmlText(std::string_view utf8);

}  // namespace orvsepa

#endif  // ORVSEPA_SRC_PLATFORM_XML_EVENT_PARSER_H_
