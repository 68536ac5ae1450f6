/*
 * Joins parser and assembler for one document; the reader gets its root only after
 * parser_.Finish() succeeds, so a fault leaves root_ untouched.
 */
#include "platform/xml_tree_builder.h"

namespace orvsepa {

XmlTreeBuilder::XmlTreeBuilder(EXMLReader& reader,
                               EInetEncodedBuffer::eType encoding)
    : reader_(reader),
      assembler_(reader.namespaces_),
      parser_(*this, encoding, EXMLReader::kMaxDepth) {}

XmlTreeBuilder::~XmlTreeBuilder() = default;

bool XmlTreeBuilder::Finish() {
  if (!parser_.Finish()) return false;
  reader_.root_ = assembler_.TakeRoot();
  return true;
}

}  // namespace orvsepa
