// EXMLReader on any bytes: a tree or a refusal, never a crash. Every element
// is visited so that the tree's lookups run too.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/xml_reader.h"

namespace {

size_t Visit(const EXMLElement& element) {
  size_t total = element.Value().AsChaine().Length() + element.AttribCount();
  for (unsigned int i = 0; i < element.ChildCount(); ++i) {
    const EXMLElement& child = element.Child(i);
    total += element.Size(child.Name()) + element.Exist(child.Name(), 1);
    total += Visit(child);
  }
  return total;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Small reads exercise documents cut anywhere between two reads.
  EInetMemoryIStream stream(
      std::string_view(reinterpret_cast<const char*>(data), size),
      size % 7 + 1);
  EXMLReader reader;
  if (const EXMLElement* root = reader.Read(&stream)) Visit(*root);
  return 0;
}
