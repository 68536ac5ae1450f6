// In-process validation of XML bytes against an XSD file, through libxml2's
// schema API: the schema is parsed once, then each document is checked in
// memory, which lets a test validate thousands of files.
//
//   orvsepa::test::SchemaValidator validator(schema_path);
//   ASSERT_TRUE(validator.IsLoaded()) << validator.Errors();
//   EXPECT_TRUE(validator.Validate(bytes));
#ifndef ORVSEPA_TESTS_SUPPORT_SCHEMA_VALIDATOR_H_
#define ORVSEPA_TESTS_SUPPORT_SCHEMA_VALIDATOR_H_

#include <gtest/gtest.h>

#include <string>

namespace orvsepa::test {

class SchemaValidator {
 public:
  explicit SchemaValidator(const std::string& schema_path);
  ~SchemaValidator();
  SchemaValidator(const SchemaValidator&) = delete;
  SchemaValidator& operator=(const SchemaValidator&) = delete;

  bool IsLoaded() const { return schema_ != nullptr; }
  // libxml2's messages of the last load or validation.
  const std::string& Errors() const { return errors_; }
  // Success when bytes form a document valid against the schema; the
  // failure carries libxml2's messages.
  ::testing::AssertionResult Validate(const std::string& bytes);
  // Success when bytes form a well-formed XML document, whatever its schema.
  static ::testing::AssertionResult IsWellFormed(const std::string& bytes);

 private:
  void* schema_ = nullptr;  // xmlSchemaPtr, kept out of this header
  std::string errors_;
};

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SUPPORT_SCHEMA_VALIDATOR_H_
