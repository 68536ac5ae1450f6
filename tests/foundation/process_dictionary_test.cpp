/*
 * Checks a process-wide store of texts by key, first through the life of one key and then with
 * four threads writing at once. The entries outlive a test, so each test removes the keys it has
 * set.
 */
#include "orvsepa/foundation/process_dictionary.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Keys of their own, so that no other test's keys are touched.
TEST(EProcessDictionary, SetsGetsAndRemovesTexts) {
  const Chaine key("Test.Dictionary.Name");
  EXPECT_FALSE(EProcessDictionary::Has(key));
  EXPECT_EQ(EProcessDictionary::Get(key, "absent"), "absent");
  EXPECT_EQ(EProcessDictionary::Get(key), "");
  EProcessDictionary::Set(key, "Caf\xE9");
  EXPECT_TRUE(EProcessDictionary::Has(key));
  EXPECT_EQ(EProcessDictionary::Get(key, "absent"), "Caf\xE9");
  // An empty text is a stored value: Has stays true and the default is not used.
  EProcessDictionary::Set(key, "");
  EXPECT_TRUE(EProcessDictionary::Has(key));
  EXPECT_EQ(EProcessDictionary::Get(key, "absent"), "");
  // Keys are compared with case.
  EXPECT_FALSE(EProcessDictionary::Has("test.dictionary.name"));
  EProcessDictionary::Remove(key);
  EXPECT_FALSE(EProcessDictionary::Has(key));
  // Removing an absent key does nothing.
  EProcessDictionary::Remove(key);
  EXPECT_EQ(EProcessDictionary::Get(key, "absent"), "absent");
}

TEST(EProcessDictionary, IsSharedByEveryThread) {
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      // Each thread writes a key of its own, so its last value is predictable, while all of them
      // read the key of thread 0 to mix reads with writes.
      const Chaine key = Chaine::Format("Test.Dictionary.Thread%d", t);
      for (int i = 0; i < 500; ++i) {
        EProcessDictionary::Set(key, Chaine::Format("%d", i));
        EXPECT_TRUE(EProcessDictionary::Has(key));
        (void)EProcessDictionary::Get("Test.Dictionary.Thread0");
      }
    });
  }
  // Joined before reading, so each key holds its final text, "499".
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 4; ++t) {
    const Chaine key = Chaine::Format("Test.Dictionary.Thread%d", t);
    EXPECT_EQ(EProcessDictionary::Get(key), "499");
    EProcessDictionary::Remove(key);
  }
}

}  // namespace
