/*
 * Checks the in-memory streams: input handed out in chunks of a chosen size, and output collected
 * after conversion from windows-1252.
 */
#include <gtest/gtest.h>

#include <string>

#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"

namespace {

// Receive appends to what has not been extracted yet: taking "012" from "01234567" leaves "34567",
// and the last chunk, "89", makes it "3456789".
TEST(EInetMemoryIStream, ReceivesInChunksUntilTheEnd) {
  EInetMemoryIStream stream("0123456789", 4);
  EXPECT_EQ(stream.ContentLength(), 0u);
  ASSERT_TRUE(stream.Receive());
  EXPECT_EQ(std::string(stream.Content(), stream.ContentLength()), "0123");
  ASSERT_TRUE(stream.Receive());
  EXPECT_EQ(stream.Extract(3), "012");
  EXPECT_EQ(std::string(stream.Content(), stream.ContentLength()), "34567");
  ASSERT_TRUE(stream.Receive());
  EXPECT_EQ(stream.Extract(100), "3456789");
  EXPECT_FALSE(stream.Receive());
  EXPECT_FALSE(stream.Receive());
  EXPECT_EQ(stream.ContentLength(), 0u);
  EXPECT_TRUE(stream.WaitForData(0xFFFFFFFF));
}

TEST(EInetMemoryOStream, ConvertsTextsToItsEncoding) {
  EInetMemoryOStream utf8;
  utf8.Send(
      "Cr\xE9"
      "dit");
  utf8.SendEol(false);
  // SendRaw bypasses the conversion, so the byte stays E9 where Send would have written C3 A9.
  utf8.SendRaw("\xE9");
  EXPECT_EQ(utf8.Content(),
            "Cr\xC3\xA9"
            "dit\r\n\xE9");

  EInetMemoryOStream raw(EInetEncodedBuffer::EncodingNone);
  raw.Send(
      "Cr\xE9"
      "dit");
  raw.SendEol(true);
  EXPECT_EQ(raw.Content(),
            "Cr\xE9"
            "dit\r\n");
}

}  // namespace
