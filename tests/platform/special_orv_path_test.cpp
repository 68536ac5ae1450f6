/*
 * Sets the environment, asks SpecialORVPath for a folder by number and compares the text it
 * returns. The settings folder comes from XDG_CONFIG_HOME or else from HOME, and the second
 * argument decides whether it is created on disk. The last test needs Linux, since it finds the
 * running program through /proc.
 */
#include "orvsepa/platform/special_orv_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace {

using orvsepa::test::ScopedEnvironment;
using orvsepa::test::TempFolder;

TEST(SpecialORVPath, SettingsFolderFollowsTheEnvironment) {
  struct Case {
    std::optional<std::string> xdg;
    std::optional<std::string> home;
    std::string expected;
  };
  // An empty XDG_CONFIG_HOME counts as absent and falls back to .config under HOME, and a trailing
  // slash is not doubled.
  const Case cases[] = {
      {"/x/config", "/home/u", "/x/config/orvsepa"},
      {"/x/config/", "/home/u", "/x/config/orvsepa"},
      {"", "/home/u", "/home/u/.config/orvsepa"},
      {std::nullopt, "/home/u/", "/home/u/.config/orvsepa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    ScopedEnvironment xdg("XDG_CONFIG_HOME", c.xdg);
    ScopedEnvironment home("HOME", c.home);
    EXPECT_EQ(SpecialORVPath::Get(4, 0), Chaine(c.expected));
  }
}

TEST(SpecialORVPath, UnknownIdentifierGivesNothing) {
  EXPECT_EQ(SpecialORVPath::Get(3, 0), "");
  EXPECT_EQ(SpecialORVPath::Get(5, 1), "");
}

TEST(SpecialORVPath, CreatesTheFolderOnlyWhenAsked) {
  TempFolder folder;
  ScopedEnvironment xdg("XDG_CONFIG_HOME", folder.Child("config"));
  const std::string expected = folder.Child("config/orvsepa");
  EXPECT_EQ(SpecialORVPath::Get(SpecialORVPath::IDSettings,
                                SpecialORVPath::NotExistIgnore),
            Chaine(expected));
  // This check must come before the creating call, which leaves the folder on disk.
  EXPECT_FALSE(std::filesystem::exists(expected));
  EXPECT_EQ(SpecialORVPath::Get(4, SpecialORVPath::NotExistCreate),
            Chaine(expected));
  EXPECT_TRUE(std::filesystem::is_directory(expected));
}

TEST(SpecialORVPath, HostIniFileIsBesideTheExecutable) {
  const std::string executable =
      std::filesystem::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(SpecialORVPath::HostIniFile(), Chaine(executable + ".ini"));
}

}  // namespace
