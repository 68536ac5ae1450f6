#include "orvsepa/platform/xml_reader.h"

#include <string_view>

#include "orvsepa/platform/inet_istream.h"
#include "platform/xml_tree_builder.h"

EXMLReader::EXMLReader() = default;

EXMLReader::~EXMLReader() = default;

EXMLElement* EXMLReader::Read(EInetIStream* stream,
                              EInetEncodedBuffer::eType encoding) {
  root_.reset();
  namespaces_.clear();
  last_error_ = Chaine();
  if (stream == nullptr) {
    last_error_ = "Aucun flux XML \xE0 lire";
    return nullptr;
  }
  bool well_formed = true;
  try {
    orvsepa::XmlTreeBuilder builder(*this, encoding);
    // The bytes are parsed as they come and then dropped, so the stream's
    // buffer stays at the size of one read.
    while (well_formed && stream->Receive()) {
      well_formed = builder.Feed(
          std::string_view(stream->Content(), stream->ContentLength()));
      stream->Skip(stream->ContentLength());
    }
    if (well_formed) well_formed = builder.Finish();
    if (!well_formed) last_error_ = builder.Error();
  } catch (...) {
    root_.reset();
    throw;
  }
  if (!well_formed) {
    root_.reset();
    return nullptr;
  }
  return root_.get();
}
