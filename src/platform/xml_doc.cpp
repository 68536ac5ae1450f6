/*
 * Starts an XML document on a stream with its declaration and root element, then ends and sends it
 * from the destructor.
 */
#include "orvsepa/platform/xml_doc.h"

#include <exception>

#include "platform/xml_output.h"

namespace {

orvsepa::XmlOutput* NewOutput(EInetOStream* stream, bool utf8InHeader) {
  auto* output = new orvsepa::XmlOutput(stream);
  output->Append(utf8InHeader ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                              : "<?xml version=\"1.0\"?>");
  return output;
}

}  // namespace

EXMLDoc::EXMLDoc(const Chaine& rootName, EInetOStream* stream,
                 bool utf8InHeader)
    : EXMLGenElement(NewOutput(stream, utf8InHeader), 0, rootName),
      uncaught_at_start_(std::uncaught_exceptions()) {
  // Ownership starts here, once the base holds the pointer.
  output_.reset(Output());
}

EXMLDoc::~EXMLDoc() noexcept(false) {
  // Comparing counts, not testing for any exception, lets a document built during another
  // unwinding still be completed.
  if (std::uncaught_exceptions() > uncaught_at_start_) return;
  Finish();
  output_->EndLine();
  output_->SendAll();
}
