// EXMLDoc: an XML document written to an output stream, and its root element.
#ifndef ORVSEPA_PLATFORM_XML_DOC_H_
#define ORVSEPA_PLATFORM_XML_DOC_H_

#include <memory>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/platform/xml_gen_element.h"

// The root element of a document written, as it is built (see EXMLGenElement),
// to a stream the caller keeps. The bytes are UTF-8 whatever the stream's
// encoding: they are sent raw. The document starts with <?xml version="1.0"
// encoding="UTF-8"?> when utf8InHeader is true,
// <?xml version="1.0"?> otherwise; it is laid out with indentation and line
// ends, which an EXMLOptimizeFOStream between the document and its stream takes
// out.
//
// Example:
//   {
//     EXMLDoc doc("Document", &stream, true);
//     doc.SetAttrib("xmlns", "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");
//     doc["CstmrCdtTrfInitn"]["GrpHdr"]["MsgId"] <<= Chaine("MSG-1");
//   }  // the rest of the document is written here
class ORVSEPA_EXPORT EXMLDoc : public EXMLGenElement {
 public:
  // REQUIRES: stream outlives the document.
  EXMLDoc(const Chaine& rootName, EInetOStream* stream, bool utf8InHeader);
  // Writes the rest of the document; the stream's failure passes as
  // EInetException, so keep the document a local object. When an exception is
  // already passing through, the document is left unfinished.
  ~EXMLDoc() noexcept(false);

 private:
  std::unique_ptr<orvsepa::XmlOutput> output_;
  int uncaught_at_start_;
};

#endif  // ORVSEPA_PLATFORM_XML_DOC_H_
