// Helpers for the tests of the 240-character formats: expected records built
// from their fields, written files cut into records, and byte surgery on
// files for the readers.
#ifndef ORVSEPA_TESTS_SERIALIZERS_FLAT_LONG_RECORDS_H_
#define ORVSEPA_TESTS_SERIALIZERS_FLAT_LONG_RECORDS_H_

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/payment_serializer.h"

namespace orvsepa::test::flat {

inline constexpr size_t kLongRecord = 240;

// A record of 240 characters holding each text at its 1-based position and
// spaces everywhere else.
inline std::string LongRecord(
    std::initializer_list<std::pair<size_t, std::string_view>> fields) {
  std::string record(kLongRecord, ' ');
  for (const auto& [position, text] : fields)
    record.replace(position - 1, text.size(), text);
  return record;
}

// The characters at the 1-based positions first to last of a record.
inline std::string At(const std::string& record, size_t first, size_t last) {
  return record.substr(first - 1, last - first + 1);
}

// What the serializer writes for the document.
inline std::string Written(EPaymentSerializer& serializer,
                           const EPaymentData& document) {
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return stream.Content();
}

// The records of a file whose records are each followed by CR LF.
inline std::vector<std::string> LinesOf(const std::string& file) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = file.find("\r\n", start)) != std::string::npos;
       start = end + 2)
    lines.push_back(file.substr(start, end - start));
  if (start < file.size()) lines.push_back(file.substr(start));
  return lines;
}

// The file of these records, each followed by separator.
inline std::string FileOf(const std::vector<std::string>& records,
                          std::string_view separator = "\r\n") {
  std::string file;
  for (const std::string& record : records) {
    file += record;
    file += separator;
  }
  return file;
}

// Writes text at the 1-based position of a record.
inline void Overwrite(std::string& record, size_t position,
                      std::string_view text) {
  record.replace(position - 1, text.size(), text);
}

}  // namespace orvsepa::test::flat

#endif  // ORVSEPA_TESTS_SERIALIZERS_FLAT_LONG_RECORDS_H_
