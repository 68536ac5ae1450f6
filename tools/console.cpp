#include "console.h"

#include <ostream>

namespace orvsepa::tool {

namespace {

// Erases from the cursor to the end of the terminal's line.
constexpr char kEraseToEnd[] = "\x1b[K";

}  // namespace

void Console::Line(std::string_view text) const {
  EndProgress();
  out_ << text << '\n';
}

void Console::Progress(std::string_view text) const {
  if (!err_is_terminal_) return;
  out_.flush();
  err_ << "\rorvsepa " << command_ << ": " << text << kEraseToEnd << std::flush;
  progress_shown_ = true;
}

void Console::EndProgress() const {
  if (!progress_shown_) return;
  err_ << '\r' << kEraseToEnd << std::flush;
  progress_shown_ = false;
}

void Console::Error(std::string_view text) const {
  EndProgress();
  // Results written so far come first on a terminal that shows both.
  out_.flush();
  err_ << "orvsepa";
  if (!command_.empty()) err_ << ' ' << command_;
  err_ << ": " << text << std::endl;
}

}  // namespace orvsepa::tool
