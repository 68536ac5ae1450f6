// Helpers of the CFONB tests: expected records given by their fields, and the
// records of a written file.
#ifndef ORVSEPA_TESTS_SERIALIZERS_FLAT_CFONB_TEST_SUPPORT_H_
#define ORVSEPA_TESTS_SERIALIZERS_FLAT_CFONB_TEST_SUPPORT_H_

#include <gtest/gtest.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvsepa::test::cfonb {

// A 160-character record of spaces holding each text at its position
// (counted from 1).
inline std::string Record(
    std::initializer_list<std::pair<size_t, std::string_view>> fields) {
  std::string record(160, ' ');
  for (const auto& [position, text] : fields)
    record.replace(position - 1, text.size(), text);
  EXPECT_EQ(record.size(), 160u);
  return record;
}

// The records of a file whose records each end with CR LF.
inline std::vector<std::string> Records(std::string_view file) {
  std::vector<std::string> records;
  while (!file.empty()) {
    const size_t end = file.find("\r\n");
    records.emplace_back(file.substr(0, end));
    if (end == std::string_view::npos) break;
    file.remove_prefix(end + 2);
  }
  return records;
}

// The characters of a record at positions [position, position + width).
inline std::string Field(const std::string& record, size_t position,
                         size_t width) {
  return record.substr(position - 1, width);
}

}  // namespace orvsepa::test::cfonb

#endif  // ORVSEPA_TESTS_SERIALIZERS_FLAT_CFONB_TEST_SUPPORT_H_
