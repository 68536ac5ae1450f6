/*
 * Parses an XSD once with libxml2, then checks XML held in memory for well-formedness and against
 * that schema. The messages pass through one callback that appends to a string: the validator's
 * own error text while loading and validating, a local one in the static well-formedness check.
 * Contexts and documents are freed on each return path by the deleters, while the schema lives as
 * long as the validator.
 */
#include "support/schema_validator.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace orvsepa::test {
namespace {

// Appends each libxml2 message to the std::string given as context.
void Collect(void* context, xmlErrorPtr error) {
  auto& text = *static_cast<std::string*>(context);
  if (error && error->message) {
    text += "line " + std::to_string(error->line) + ": " + error->message;
  }
}

struct ParserContextDeleter {
  void operator()(xmlSchemaParserCtxtPtr p) const {
    xmlSchemaFreeParserCtxt(p);
  }
};
struct ValidContextDeleter {
  void operator()(xmlSchemaValidCtxtPtr p) const { xmlSchemaFreeValidCtxt(p); }
};
struct DocDeleter {
  void operator()(xmlDocPtr p) const { xmlFreeDoc(p); }
};

}  // namespace

SchemaValidator::SchemaValidator(const std::string& schema_path) {
  std::unique_ptr<xmlSchemaParserCtxt, ParserContextDeleter> parser(
      xmlSchemaNewParserCtxt(schema_path.c_str()));
  if (!parser) {
    errors_ = "cannot read " + schema_path;
    return;
  }
  // Has to precede the parse for its messages to reach errors_. A failed parse leaves schema_
  // null, which IsLoaded reports.
  xmlSchemaSetParserStructuredErrors(parser.get(), Collect, &errors_);
  schema_ = xmlSchemaParse(parser.get());
}

SchemaValidator::~SchemaValidator() {
  if (schema_) xmlSchemaFree(static_cast<xmlSchemaPtr>(schema_));
}

::testing::AssertionResult SchemaValidator::IsWellFormed(
    const std::string& bytes) {
  std::string errors;
  xmlSetStructuredErrorFunc(&errors, Collect);
  std::unique_ptr<xmlDoc, DocDeleter> document(
      xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "file.xml",
                    nullptr, XML_PARSE_NONET));
  // The handler outlives this call inside libxml2 and points at a local string, so it is reset
  // before that string goes away.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (document) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "not well-formed: " << errors;
}

::testing::AssertionResult SchemaValidator::Validate(const std::string& bytes) {
  errors_.clear();
  if (!schema_) return ::testing::AssertionFailure() << "no schema";
  xmlSetStructuredErrorFunc(&errors_, Collect);
  std::unique_ptr<xmlDoc, DocDeleter> document(
      xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), "file.xml",
                    nullptr, XML_PARSE_NONET));
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  if (!document)
    return ::testing::AssertionFailure() << "not well-formed: " << errors_;
  std::unique_ptr<xmlSchemaValidCtxt, ValidContextDeleter> validation(
      xmlSchemaNewValidCtxt(static_cast<xmlSchemaPtr>(schema_)));
  xmlSchemaSetValidStructuredErrors(validation.get(), Collect, &errors_);
  // Zero means valid; a positive error code and the -1 of an internal error both end in the
  // failure below.
  if (xmlSchemaValidateDoc(validation.get(), document.get()) == 0)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << errors_;
}

}  // namespace orvsepa::test
