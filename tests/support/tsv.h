// Test helper: reads a tab-separated table from tests/data/ into rows of
// fields, the header line first.
#ifndef ORVSEPA_TESTS_SUPPORT_TSV_H_
#define ORVSEPA_TESTS_SUPPORT_TSV_H_

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace orvsepa::test {

using TsvRow = std::vector<std::string>;

// The rows of the file name of the test data folder; empty when it cannot be
// read. Every line is one row, an empty field where two tabs meet.
inline std::vector<TsvRow> ReadTsv(const std::string& name) {
  std::vector<TsvRow> rows;
  std::ifstream file(std::string(ORVSEPA_TEST_DATA_DIR) + "/" + name);
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    TsvRow row;
    std::istringstream fields(line);
    std::string field;
    while (std::getline(fields, field, '\t')) row.push_back(field);
    if (!line.empty() && line.back() == '\t') row.emplace_back();
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SUPPORT_TSV_H_
