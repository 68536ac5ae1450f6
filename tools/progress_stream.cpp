/*
 * Counts the bytes each read delivers and turns the running total into a whole percentage for the
 * console's progress line.
 */
#include "progress_stream.h"

namespace orvsepa::tool {

ProgressFileIStream::ProgressFileIStream(const Chaine& name,
                                         const std::string& path, uint64_t size,
                                         const Console& console)
    : EInetFileIStream(name, false),
      path_(path),
      size_(size),
      console_(console) {}

size_t ProgressFileIStream::ReadSome(char* data, size_t size) {
  const size_t got = EInetFileIStream::ReadSome(data, size);
  read_ += got;
  // The line changes once per percent, not once per read.
  const int percent =
      size_ == 0
          ? 100
          : static_cast<int>(std::min<uint64_t>(read_, size_) * 100 / size_);
  // Starting at -1, shown_percent_ lets the first read print even 0%; at 1,048,576 of 3,145,728
  // bytes the line says 33% and stays until 34%.
  if (percent != shown_percent_) {
    shown_percent_ = percent;
    console_.Progress("reading " + path_ + ": " + std::to_string(percent) +
                      "%");
  }
  return got;
}

}  // namespace orvsepa::tool
