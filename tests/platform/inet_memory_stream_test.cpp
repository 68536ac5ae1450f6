/*
 * Checks the in-memory streams. The input stream hands out its text chunk by chunk: Receive adds
 * the next chunk to the content, and Extract takes bytes off its front. The output stream gathers
 * what is sent, converting with Send and copying unchanged with SendRaw.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"

namespace {

TEST(EInetMemoryIStream, ReceivesInChunksUntilTheEnd) {
  EInetMemoryIStream stream("0123456789", 4);
  EXPECT_EQ(stream.ContentLength(), 0u);
  ASSERT_TRUE(stream.Receive());
  EXPECT_EQ(std::string(stream.Content(), stream.ContentLength()), "0123");
  ASSERT_TRUE(stream.Receive());
  // Two chunks of 4 are held, "01234567"; taking 3 leaves "34567".
  EXPECT_EQ(stream.Extract(3), "012");
  EXPECT_EQ(std::string(stream.Content(), stream.ContentLength()), "34567");
  ASSERT_TRUE(stream.Receive());
  // The last chunk has only 2 bytes, so 5 + 2 are held, and asking for 100 gives those 7.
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
  // Sent raw, E9 stays one byte, whereas Send made C3 A9 of it above.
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

// Past a few megabytes the content grows in larger steps: every byte sent
// stays, in order, through each growth.
TEST(EInetMemoryOStream, KeepsEveryByteOfALargeContent) {
  EInetMemoryOStream stream;
  std::string expected;
  for (int i = 0; i < 40000; ++i) {
    const std::string piece(static_cast<size_t>(1 + i % 997),
                            static_cast<char>('a' + i % 26));
    stream.SendRaw(piece);
    expected += piece;
  }
  // Pieces average about 499 bytes, so 40000 of them make nearly 20 million, past 16 MiB.
  EXPECT_GT(expected.size(), size_t{16} << 20);
  EXPECT_EQ(stream.Content().size(), expected.size());
  // Comparing inside EXPECT_TRUE keeps a failure from printing both contents.
  EXPECT_TRUE(stream.Content() == expected);
}

TEST(EInetMemoryOStream, ReserveMakesRoomAndKeepsTheContent) {
  EInetMemoryOStream stream;
  stream.SendRaw("ab");
  stream.Reserve(100000);
  // Room is counted beyond the content: 2 bytes held plus 100000 asked.
  EXPECT_GE(stream.Content().capacity(), 100002u);
  // A hint beyond what a text can hold is ignored.
  stream.Reserve(std::numeric_limits<size_t>::max() / 2);
  stream.SendRaw("c");
  EXPECT_EQ(stream.Content(), "abc");
}

}  // namespace
