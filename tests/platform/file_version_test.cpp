/*
 * Checks that the host's version is read from the "App.Version" entry of the process dictionary
 * and is all zeros without one. The entry outlives a single test, so the fixture saves it first
 * and puts it back afterwards.
 */
#include "orvsepa/platform/file_version.h"

#include <gtest/gtest.h>

#include "orvsepa/foundation/process_dictionary.h"

namespace {

// Restores the host's "App.Version" at the end of a test.
class EFileVersionTest : public ::testing::Test {
 protected:
  EFileVersionTest()
      : had_(EProcessDictionary::Has("App.Version")),
        saved_(EProcessDictionary::Get("App.Version")) {}
  ~EFileVersionTest() override {
    if (had_) {
      EProcessDictionary::Set("App.Version", saved_);
    } else {
      EProcessDictionary::Remove("App.Version");
    }
  }

 private:
  // Tells an absent entry from an empty one, so that the destructor removes what was not there
  // before.
  bool had_;
  Chaine saved_;
};

TEST_F(EFileVersionTest, HostVersionComesFromTheProcessDictionary) {
  EProcessDictionary::Set("App.Version", "12.3.0.45");
  EFileVersion version;
  EXPECT_TRUE(version.GetModuleVersion(nullptr));
  EXPECT_EQ(version.VersionString(0), "12.3.0.45");
}

TEST_F(EFileVersionTest, WithoutDeclaredVersionGivesZeros) {
  EProcessDictionary::Remove("App.Version");
  EFileVersion version;
  EXPECT_EQ(version.VersionString(0), "0.0.0.0");
  EXPECT_TRUE(version.GetModuleVersion(nullptr));
  EXPECT_EQ(version.VersionString(0), "0.0.0.0");
}

}  // namespace
