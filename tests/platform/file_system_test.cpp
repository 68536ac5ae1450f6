/*
 * Checks path joining, whole-file replacement and size-limited reading on real files, each of
 * those file tests in its own temporary folder. The write tests look at the target and, in two of
 * them, at the number of entries beside it, because a leftover temporary file would show only
 * there.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace {

using orvsepa::test::ReadFile;
using orvsepa::test::TempFolder;
using orvsepa::test::WriteFile;

// Counts direct children only, since directory_iterator does not descend: a folder with a file
// inside it counts as one.
size_t EntriesIn(const std::string& folder) {
  size_t count = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(folder)) {
    ++count;
  }
  return count;
}

TEST(FileSystem, JoinPathPutsOneSlash) {
  EXPECT_EQ(orvsepa::JoinPath("/a", "b.ini"), "/a/b.ini");
  EXPECT_EQ(orvsepa::JoinPath("/a/", "b.ini"), "/a/b.ini");
  // An empty side adds no slash, which would otherwise turn a relative name into an absolute path.
  EXPECT_EQ(orvsepa::JoinPath("", "b.ini"), "b.ini");
  EXPECT_EQ(orvsepa::JoinPath("/a", ""), "/a");
}

TEST(FileSystem, WriteReplacesTheFileAndKeepsItsPermissions) {
  TempFolder folder;
  const std::string path = folder.Child("a.ini");
  WriteFile(path, "old");
  // 0640 differs from the 0600 of mkstemp and from the 0644 of a usual umask, so a replacement
  // that lost the old mode would show.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  std::string error;
  ASSERT_TRUE(orvsepa::WriteFileAtomically(path, "new", &error)) << error;
  EXPECT_EQ(ReadFile(path), "new");
  struct stat info;
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(EntriesIn(folder.path()), 1u);
}

TEST(FileSystem, WriteThroughASymbolicLinkKeepsTheLink) {
  TempFolder folder;
  WriteFile(folder.Child("real/a.ini"), "old");
  std::filesystem::create_symlink(folder.Child("real/a.ini"),
                                  folder.Child("link.ini"));
  std::string error;
  ASSERT_TRUE(
      orvsepa::WriteFileAtomically(folder.Child("link.ini"), "new", &error));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Child("link.ini")));
  EXPECT_EQ(ReadFile(folder.Child("real/a.ini")), "new");
}

TEST(FileSystem, FailedWriteLeavesNoTemporaryFile) {
  TempFolder folder;
  // A regular file cannot be renamed over a folder, so this target makes the write fail.
  std::filesystem::create_directory(folder.Child("target"));
  WriteFile(folder.Child("target/inside"), "kept");
  std::string error;
  EXPECT_FALSE(
      orvsepa::WriteFileAtomically(folder.Child("target"), "new", &error));
  EXPECT_NE(error.find(folder.Child("target")), std::string::npos) << error;
  EXPECT_EQ(EntriesIn(folder.path()), 1u);
  EXPECT_EQ(ReadFile(folder.Child("target/inside")), "kept");
}

TEST(FileSystem, ReadRefusesFilesAboveTheLimit) {
  TempFolder folder;
  WriteFile(folder.Child("a"), std::string(100, 'x'));
  std::string content;
  std::string error;
  EXPECT_TRUE(orvsepa::ReadWholeFile(folder.Child("a"), 100, &content, &error));
  EXPECT_EQ(content.size(), 100u);
  EXPECT_FALSE(orvsepa::ReadWholeFile(folder.Child("a"), 99, &content, &error));
  // The string still held 100 bytes from the first call, so this shows that a refused read clears
  // it.
  EXPECT_TRUE(content.empty());
  EXPECT_FALSE(error.empty());
}

}  // namespace
