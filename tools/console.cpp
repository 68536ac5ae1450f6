#include "console.h"

#include <ostream>

namespace orvsepa::tool {

void Console::Line(std::string_view text) const { out_ << text << '\n'; }

void Console::Error(std::string_view text) const {
  // Results written so far come first on a terminal that shows both.
  out_.flush();
  err_ << "orvsepa";
  if (!command_.empty()) err_ << ' ' << command_;
  err_ << ": " << text << std::endl;
}

}  // namespace orvsepa::tool
