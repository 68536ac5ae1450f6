// Schema validation of XML bytes in tests, through xmllint (libxml2-utils).
//
//   if (!orvsepa::test::XmllintAvailable()) GTEST_SKIP() << "no xmllint";
//   EXPECT_TRUE(orvsepa::test::IsSchemaValid(bytes, schema_path));
#ifndef ORVSEPA_TESTS_SUPPORT_XML_SCHEMA_H_
#define ORVSEPA_TESTS_SUPPORT_XML_SCHEMA_H_

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace orvsepa::test {

inline bool XmllintAvailable() {
  static const bool available =
      std::system("xmllint --version >/dev/null 2>&1") == 0;
  return available;
}

// Success when xmllint finds bytes valid against the schema file; the
// failure carries xmllint's messages.
inline ::testing::AssertionResult IsSchemaValid(const std::string& bytes,
                                                const std::string& schema) {
  std::string folder = ::testing::TempDir();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  std::string document = folder + "orvsepa_schema_XXXXXX";
  const int fd = mkstemp(document.data());
  if (fd < 0) return ::testing::AssertionFailure() << "no temporary file";
  const bool written = write(fd, bytes.data(), bytes.size()) ==
                       static_cast<ssize_t>(bytes.size());
  close(fd);
  const std::string report = document + ".out";
  const std::string command = "xmllint --noout --schema '" + schema + "' '" +
                              document + "' >'" + report + "' 2>&1";
  const int status = written ? std::system(command.c_str()) : -1;
  std::ifstream in(report);
  std::stringstream messages;
  messages << in.rdbuf();
  std::remove(document.c_str());
  std::remove(report.c_str());
  if (status == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << messages.str();
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SUPPORT_XML_SCHEMA_H_
