// EXMLOptimizeFOStream: a filter stream that takes the layout out of the XML
// sent through it.
#ifndef ORVSEPA_PLATFORM_XML_OPTIMIZE_FOSTREAM_H_
#define ORVSEPA_PLATFORM_XML_OPTIMIZE_FOSTREAM_H_

#include <cstddef>
#include <string>

#include "orvsepa/export.h"
#include "orvsepa/platform/inet_ostream.h"

// Passes the XML sent through it on to a target stream the caller keeps,
// without the white space that only lays out the markup: the runs of white
// space between two tags, or before the first and after the last. White space
// that is a value (between an element's start tag and its end tag) and every
// other character pass unchanged. Texts sent are encoded as the target encodes
// them. Expects markup without comments or CDATA sections, as EXMLDoc writes.
class ORVSEPA_EXPORT EXMLOptimizeFOStream : public EInetOStream {
 public:
  // Bits of the options: what layout white space is taken out.
  enum Option : int32_t {
    OptimizeIndentation = 1,  // spaces and tabs
    OptimizeLineEnds = 2,     // carriage returns and line feeds
  };

  // REQUIRES: target outlives the filter.
  EXMLOptimizeFOStream(EInetOStream& target, int options);
  // Passes on the layout still held when the options keep some of it. Raises
  // nothing: a failure of the target then is left to the target (the file
  // stream raises it when closed).
  ~EXMLOptimizeFOStream() override;

  // Flushes the target. Every byte the filter could decide on was already
  // passed on.
  void Flush() override;

 protected:
  void Write(const char* data, size_t size) override;

 private:
  enum class State { kText, kAfterLessThan, kMarkup };
  enum class Markup { kStartTag, kEndTag, kOther };

  const char* ScanWindows(const char* p, const char* end, const char*& pass);
  const char* ScanText(const char* p, const char* end, const char*& pass);
  const char* ScanMarkup(const char* p, const char* end);
  void StartMarkup(char first);
  void TakeOutLayout(const char* run, const char* next, const char*& pass);
  void AppendLayout(const char* begin, const char* end, bool keep);
  void DecideLayout(bool keep);
  void SendOutput();

  EInetOStream& target_;
  int options_;
  State state_ = State::kText;
  Markup markup_ = Markup::kOther;
  char quote_ = 0;
  char previous_ = 0;
  bool after_start_tag_ =
      false;               // the last markup was a start tag that is not empty
  bool blank_run_ = true;  // the text since the last markup is white space only
  std::string blanks_;     // that white space when it began in an earlier piece
  std::string output_;
};

#endif  // ORVSEPA_PLATFORM_XML_OPTIMIZE_FOSTREAM_H_
