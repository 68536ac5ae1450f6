/*
 * Loads a payment status report from a file or a stream, and tells from the root element alone
 * whether a file is one. StatusReportHandler does the reading and fills the report it is given. A
 * failed read keeps no part of the content. The stream form of Read lets exceptions pass, while
 * the file form turns an EInetException into false and a message.
 */
#include "orvsepa/serializers/sepa/payment_status_report.h"

#include <string>
#include <string_view>

#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_file_istream.h"
#include "orvsepa/platform/inet_istream.h"
#include "orvsepa/platform/xml_reader.h"
#include "platform/xml_event_parser.h"
#include "serializers/sepa/status_report_handler.h"

namespace {

// Reads a document up to the start of its root element, and no further.
class RootProbe : private orvsepa::XmlEventHandler {
 public:
  RootProbe()
      : parser_(*this, EInetEncodedBuffer::EncodingNone,
                EXMLReader::kMaxDepth) {}

  // True when the root is a Document of a namespace read here.
  bool IsStatusReport(EInetIStream& stream) {
    // Testing seen_ first ends the loop without receiving more once the root is met; input that
    // ends or is malformed before it gives false.
    while (!seen_ && stream.Receive()) {
      const bool fed = parser_.Feed(
          std::string_view(stream.Content(), stream.ContentLength()));
      stream.Extract(stream.ContentLength());
      if (!fed) break;
    }
    return seen_ && local_ == "Document" &&
           (uri_ == orvsepa::sepa::kPain002V03Namespace ||
            uri_ == orvsepa::sepa::kPain002V10Namespace);
  }

 private:
  void StartElement(const orvsepa::XmlName& name, const char**) override {
    // The names are copied because IsStatusReport compares them after Feed has returned. Stopping
    // here spares a large file from being read beyond its first pieces.
    seen_ = true;
    uri_.assign(name.uri);
    local_.assign(name.local);
    parser_.Stop(Chaine());
  }
  void EndElement() override {}
  void Text(std::string_view) override {}

  orvsepa::XmlEventParser parser_;
  bool seen_ = false;
  std::string uri_;
  std::string local_;
};

}  // namespace

EPaymentStatusReport::EPaymentStatusReport() = default;
EPaymentStatusReport::EPaymentStatusReport(const EPaymentStatusReport& other) =
    default;
EPaymentStatusReport& EPaymentStatusReport::operator=(
    const EPaymentStatusReport& other) = default;
EPaymentStatusReport::~EPaymentStatusReport() = default;

void EPaymentStatusReport::Clear() { *this = EPaymentStatusReport(); }

bool EPaymentStatusReport::Read(const Chaine& fileName) {
  try {
    EInetFileIStream stream(fileName, false);
    return Read(stream);
  } catch (const EInetException& failure) {
    // Clear also empties last_error_, so the message has to be set after it.
    Clear();
    last_error_ = failure.Message();
    return false;
  }
}

bool EPaymentStatusReport::Read(EInetIStream& stream) {
  Clear();
  bool read = false;
  Chaine error;
  try {
    orvsepa::sepa::StatusReportHandler handler(*this);
    read = handler.Read(stream);
    error = handler.Error();
  } catch (...) {
    Clear();
    throw;
  }
  if (!read) {
    Clear();
    last_error_ = error;
  }
  return read;
}

bool EPaymentStatusReport::IsStatusReport(const Chaine& fileName) {
  try {
    EInetFileIStream stream(fileName, false);
    return RootProbe().IsStatusReport(stream);
  } catch (const EInetException&) {
    return false;
  }
}
