#include "orvsepa/platform/xml_optimize_fostream.h"

#include "orvsepa/platform/inet_exception.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

EXMLOptimizeFOStream::EXMLOptimizeFOStream(EInetOStream& target, int options)
    : EInetOStream(target.Encoding()), target_(target), options_(options) {}

EXMLOptimizeFOStream::~EXMLOptimizeFOStream() {
  if (state_ == State::kAfterLessThan) output_ += '<';
  // What follows the last markup is layout: with both options nothing is left
  // to send.
  DecideLayout(false);
  try {
    SendOutput();
  } catch (const EInetException&) {
    // The filter is deleted on every path, often by a smart pointer that cannot
    // let an exception through; the file stream keeps its failure and raises it
    // again when closed.
  }
}

void EXMLOptimizeFOStream::Flush() {
  SendOutput();
  target_.Flush();
}

void EXMLOptimizeFOStream::Write(const char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) Filter(data[i]);
  // Everything decided goes on at once, so that a failure of the target
  // surfaces here.
  SendOutput();
}

void EXMLOptimizeFOStream::Filter(char c) {
  switch (state_) {
    case State::kText:
      if (c == '<') {
        state_ = State::kAfterLessThan;
      } else if (blank_run_ && IsBlank(c)) {
        blanks_ += c;
      } else {
        if (blank_run_) {
          output_ += blanks_;
          blanks_.clear();
          blank_run_ = false;
        }
        output_ += c;
      }
      return;
    case State::kAfterLessThan:
      // Blanks between a start tag and its own end tag are the element's value.
      DecideLayout(after_start_tag_ && c == '/');
      output_ += '<';
      output_ += c;
      markup_ = c == '/'                 ? Markup::kEndTag
                : (c == '?' || c == '!') ? Markup::kOther
                                         : Markup::kStartTag;
      quote_ = 0;
      previous_ = c;
      state_ = State::kMarkup;
      return;
    case State::kMarkup:
      output_ += c;
      if (quote_ != 0) {
        if (c == quote_) quote_ = 0;
      } else if (c == '"' || c == '\'') {
        quote_ = c;
      } else if (c == '>') {
        after_start_tag_ = markup_ == Markup::kStartTag && previous_ != '/';
        blank_run_ = true;
        state_ = State::kText;
      }
      previous_ = c;
      return;
  }
}

void EXMLOptimizeFOStream::DecideLayout(bool keep) {
  if (!blank_run_) return;
  for (char c : blanks_) {
    const bool line_end = c == '\r' || c == '\n';
    if (keep || (line_end ? (options_ & OptimizeLineEnds) == 0
                          : (options_ & OptimizeIndentation) == 0)) {
      output_ += c;
    }
  }
  blanks_.clear();
  blank_run_ = false;
}

void EXMLOptimizeFOStream::SendOutput() {
  if (output_.empty()) return;
  target_.SendRaw(output_);
  output_.clear();
}
