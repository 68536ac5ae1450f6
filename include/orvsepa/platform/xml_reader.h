// EXMLReader: reads an XML document from an input stream into a tree of
// EXMLElement.
#ifndef ORVSEPA_PLATFORM_XML_READER_H_
#define ORVSEPA_PLATFORM_XML_READER_H_

#include <deque>
#include <memory>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_encoded_buffer.h"
#include "orvsepa/platform/xml_element.h"

class EInetIStream;

// Parses a whole document and keeps its tree. The input may be UTF-8, UTF-16
// (either byte order, with or without byte-order mark), ISO-8859-1 or
// windows-1252, as its byte-order mark or XML declaration says (UTF-8 when
// nothing says). Namespaces are resolved.
//
// Hostile input is refused, never followed: a document type declaration
// (and so every entity declaration, internal or external) is refused, no
// external resource is ever loaded, and elements nested deeper than
// kMaxDepth are refused, and so are an input beyond the size that the process
// dictionary's "XML.MaxInputSize" gives in bytes (2 GiB when absent) and a
// tag, comment or processing instruction beyond 16 MiB. The time is linear in
// the input, long tokens included. A refused or malformed document gives no
// tree and a French message in LastError() with the line and column of the
// fault.
//
// The reader owns the tree: it lives until the next Read() or the reader's
// destruction. Not copyable; use from one thread at a time.
//
// Example:
//   EXMLReader reader;
//   const EXMLElement* root = reader.Read(&stream,
//   EInetEncodedBuffer::EncodingNone); if (root == nullptr)
//   Report(reader.LastError()); else
//   Use((*root)["GrpHdr"]["MsgId"].Value().AsChaine());
class ORVSEPA_EXPORT EXMLReader {
 public:
  // The deepest nesting accepted, the root counting as 1.
  static constexpr unsigned int kMaxDepth = 256;

  EXMLReader();
  EXMLReader(const EXMLReader&) = delete;
  EXMLReader& operator=(const EXMLReader&) = delete;
  ~EXMLReader();

  // Reads the stream to its end (or to the first fault) and returns the root
  // element, or null when the text is not a well-formed document or is
  // refused. EncodingNone detects the encoding; another value imposes it
  // whatever the document declares. Stream failures pass as EInetException.
  EXMLElement* Read(EInetIStream* stream, EInetEncodedBuffer::eType encoding =
                                              EInetEncodedBuffer::EncodingNone);

  // The root of the last document read, or null.
  EXMLElement* Root() const { return root_.get(); }
  // Why the last Read() gave null; empty after a success.
  const Chaine& LastError() const { return last_error_; }

 private:
  friend class orvsepa::XmlTreeBuilder;

  std::deque<Chaine> namespaces_;  // the URIs the elements point to
  std::unique_ptr<EXMLElement> root_;
  Chaine last_error_;
};

#endif  // ORVSEPA_PLATFORM_XML_READER_H_
