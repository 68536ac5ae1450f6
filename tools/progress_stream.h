// The reading of a large file with its progress on the console.
#ifndef ORVSEPA_TOOLS_PROGRESS_STREAM_H_
#define ORVSEPA_TOOLS_PROGRESS_STREAM_H_

#include <cstdint>
#include <string>

#include "console.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/inet_file_istream.h"

namespace orvsepa::tool {

// Files from this size on (some thousands of transactions) get a progress
// line when standard error is a terminal; smaller ones are read too fast for
// one to be seen.
inline constexpr uint64_t kProgressFileSize = uint64_t{1} << 20;

// A file stream that shows on the console's progress line the share of the
// file the reader has taken: "reading FILE: 45%". Raises EInetException as
// EInetFileIStream does.
class ProgressFileIStream : public EInetFileIStream {
 public:
  ProgressFileIStream(const Chaine& name, const std::string& path,
                      uint64_t size, const Console& console);

 protected:
  size_t ReadSome(char* data, size_t size) override;

 private:
  std::string path_;
  uint64_t size_;
  uint64_t read_ = 0;
  int shown_percent_ = -1;
  const Console& console_;
};

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_PROGRESS_STREAM_H_
