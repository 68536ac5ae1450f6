// The value formats of the SEPA writers' blocks, against the general forms
// they stand for.
#include "serializers/sepa/sepa_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "orvsepa/foundation/date.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/platform/xml_doc.h"

namespace {

std::string WrittenDate(const BDate& date) {
  EInetMemoryOStream stream;
  {
    EXMLDoc doc("D", &stream, false);
    orvsepa::sepa::WriteDate(doc, "Dt", date);
  }
  return stream.Content();
}

std::string ThroughThePattern(const BDate& date) {
  EInetMemoryOStream stream;
  {
    EXMLDoc doc("D", &stream, false);
    doc["Dt"] <<= EVariant(date.Format("yyyy-MM-dd"));
  }
  return stream.Content();
}

TEST(SepaBlocks, DatesAsTheGeneralPatternWritesThem) {
  const BDate dates[] = {
      BDate(15, 6, 2024),     BDate(1, 1, 1),
      BDate(31, 12, 9999),    BDate(1, 1, 10000),
      BDate(1, 1, 0),         BDate(29, 2, -44),
      BDate(0, 0, 2024),      BDate(32, 13, 2024),
      BDate(300, 255, 40000), BDate(),
  };
  for (const BDate& date : dates) {
    SCOPED_TRACE(ThroughThePattern(date));
    EXPECT_EQ(WrittenDate(date), ThroughThePattern(date));
  }
  EXPECT_EQ(
      WrittenDate(BDate(5, 3, 987)),
      "<?xml version=\"1.0\"?>\r\n<D>\r\n  <Dt>0987-03-05</Dt>\r\n</D>\r\n");
}

}  // namespace
