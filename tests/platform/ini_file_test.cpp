/*
 * Checks EIniFile on real files in a temporary folder: what it reads, what a save changes and what
 * it leaves alone. Open takes a path and two flags, read-only and must-exist. Two subscripts,
 * section then key, give an entry that can be read as a Chaine or assigned to. Changes stay in
 * memory until Close, which writes them and returns false when that fails. Tests of saved content
 * therefore open, change and close, then compare the whole file byte for byte.
 */
#include "orvsepa/platform/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace {

using orvsepa::test::ReadFile;
using orvsepa::test::TempFolder;
using orvsepa::test::WriteFile;

// Shared by several tests, which count on its oddities: a key before any header, comments, blank
// lines, and spaces around names and values. A change here must be carried into their expected
// values and texts.
const char kHandWritten[] =
    "; settings of the host\n"
    "global=top\n"
    "\n"
    "[Other]\n"
    "Name = Dupont & Fils \n"
    "# kept as written\n"
    "[1.2.3.4]\n"
    "CT0=2\n"
    "DD1 =0\n"
    "\n"
    "[Last]\n"
    "x=1\n";

// A file replaced by a new one normally shows another inode even when the bytes are equal, which
// comparing the content would miss. Gives 0 when the file can't be examined.
ino_t InodeOf(const std::string& path) {
  struct stat info;
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(EIniFile, ReadsSectionsKeysAndValues) {
  TempFolder folder;
  const std::string path = folder.Child("a.ini");
  WriteFile(path, kHandWritten);
  EIniFile ini;
  ASSERT_TRUE(ini.Open(Chaine(path), true, false));
  struct Case {
    const char* section;
    const char* key;
    bool exists;
    const char* value;
  };
  const Case cases[] = {
      {"Other", "Name", true, "Dupont & Fils"},  // spaces around trimmed
      {"other", "NAME", true, "Dupont & Fils"},  // names ignore case
      {"1.2.3.4", "DD1", true, "0"},
      {"", "global", true, "top"},  // before any header
      {"Last", "x", true, "1"},
      {"1.2.3.4", "x", false, ""},  // belongs to another section
      {"Missing", "CT0", false, ""},
      {"Other", "# kept as written", false, ""},
  };
  // Exist tells a missing key from an empty value, since reading either gives an empty text. A
  // comment line is no key, even when asked for by its full text.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    EXPECT_EQ(ini[c.section].Exist(c.key), c.exists);
    EXPECT_EQ(Chaine(ini[c.section][c.key]), Chaine(c.value));
  }
  EXPECT_TRUE(ini.SectionExist("1.2.3.4"));
  EXPECT_TRUE(ini.SectionExist("LAST"));
  EXPECT_FALSE(ini.SectionExist("Missing"));
  EXPECT_EQ(EIniFile::ReadValue(Chaine(path), "Other", "Name"),
            "Dupont & Fils");
  // The static shortcut reports no error: a file that doesn't exist reads as an empty value.
  EXPECT_EQ(EIniFile::ReadValue(folder.Child("none.ini").c_str(), "a", "b"),
            "");
}

// The mark must not become part of the first header, or the section would not be found. On saving,
// the mark stays and the added line takes the CR LF of the others.
TEST(EIniFile, ToleratesByteOrderMarkAndCarriageReturns) {
  TempFolder folder;
  const std::string path = folder.Child("a.ini");
  WriteFile(path, "\xEF\xBB\xBF[Countries]\r\nISOCountry=CH\r\n");
  EIniFile ini;
  ASSERT_TRUE(ini.Open(Chaine(path), false, false));
  EXPECT_EQ(Chaine(ini["Countries"]["ISOCountry"]), "CH");
  ini["Countries"]["Other"] = "FR";
  ASSERT_TRUE(ini.Close());
  EXPECT_EQ(ReadFile(path),
            "\xEF\xBB\xBF[Countries]\r\nISOCountry=CH\r\nOther=FR\r\n");
}

// Neither the file nor its folders a and b exist at Open, which accepts that because must-exist is
// false; they are made by Close.
TEST(EIniFile, SavingCreatesTheFileAndItsFolders) {
  TempFolder folder;
  const std::string path = folder.Child("a/b/c.ini");
  EIniFile ini;
  ASSERT_TRUE(ini.Open(Chaine(path), false, false));
  ini["1.2.3.4"]["CT0"] = "2";
  EXPECT_EQ(Chaine(ini["1.2.3.4"]["CT0"]), "2");
  ASSERT_TRUE(ini.Close());
  EXPECT_EQ(ReadFile(path), "[1.2.3.4]\nCT0=2\n");
}

// The header of a section the file lacks is added before the key: the key's
// place must be taken after it, whatever the compiler's order of evaluation.
TEST(EIniFile, NewSectionGetsItsHeaderThenItsKey) {
  struct Case {
    const char* before;
    const char* after;
  };
  const Case cases[] = {
      {nullptr, "[1.0.0.0]\nCT0=2\n"},  // no file
      {"", "[1.0.0.0]\nCT0=2\n"},
      {"[Other]\n", "[Other]\n[1.0.0.0]\nCT0=2\n"},
      {"[Other]", "[Other]\n[1.0.0.0]\nCT0=2\n"},  // no final line end
      {"x=1\r\n[Other]\r\nk=v\r\n",
       "x=1\r\n[Other]\r\nk=v\r\n[1.0.0.0]\r\nCT0=2\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before == nullptr ? "(none)" : c.before);
    TempFolder folder;
    const std::string path = folder.Child("a.ini");
    // A null content leaves the file out altogether, unlike the empty text, which creates an empty
    // file.
    if (c.before != nullptr) WriteFile(path, c.before);
    EIniFile ini;
    ASSERT_TRUE(ini.Open(Chaine(path), false, false));
    ini["1.0.0.0"]["CT0"] = "2";
    ini["1.0.0.0"]["CT0"] = "2";  // found again, not added twice
    EXPECT_EQ(Chaine(ini["1.0.0.0"]["CT0"]), "2");
    ASSERT_TRUE(ini.Close());
    EXPECT_EQ(ReadFile(path), c.after);
  }
}

// Whatever its line ends, a file saved after a change elsewhere reads back
// with the same values, and its untouched lines are kept byte for byte.
TEST(EIniFile, SavedFileReadsBackWithTheSameValues) {
  struct Case {
    const char* content;
    const char* value;
    const char* saved;
  };
  // Just one CR before the LF belongs to the line end; further ones belong to the value, so
  // "k=v\r\r\n" holds "v\r". A last line without LF gets one on saving, and a single final CR
  // there counts as part of the line end, not of the value. In these rows the added lines end as
  // the file's first line does, even where the two kinds are mixed.
  const Case cases[] = {
      // the value ends in CR
      {"[S]\nk=v\r\r\n", "v\r", "[S]\nk=v\r\r\n[T]\nnew=1\n"},
      // in a file of CR LF lines
      {"[S]\r\nk=v\r\r\n", "v\r", "[S]\r\nk=v\r\r\n[T]\r\nnew=1\r\n"},
      // one CR LF line in a file of LF lines, and the other way round
      {"[S]\nk=v\r\n", "v", "[S]\nk=v\r\n[T]\nnew=1\n"},
      {"[S]\r\nk=v\n", "v", "[S]\r\nk=v\n[T]\r\nnew=1\r\n"},
      // a last line without its LF
      {"[S]\nk=v\r", "v", "[S]\nk=v\r\n[T]\nnew=1\n"},
      {"[S]\nk=v\r\r", "v\r", "[S]\nk=v\r\r\n[T]\nnew=1\n"},
      {"[S]\nk=v", "v", "[S]\nk=v\n[T]\nnew=1\n"},
      // a value of CRs only
      {"[S]\nk=\r\r\r\n", "\r\r", "[S]\nk=\r\r\r\n[T]\nnew=1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.content)));
    TempFolder folder;
    const std::string path = folder.Child("a.ini");
    WriteFile(path, c.content);
    EIniFile ini;
    ASSERT_TRUE(ini.Open(Chaine(path), false, false));
    EXPECT_EQ(Chaine(ini["S"]["k"]), c.value);
    ini["T"]["new"] = "1";
    ASSERT_TRUE(ini.Close());
    EXPECT_EQ(ReadFile(path), c.saved);
    // The same object is opened again, now read-only and with the file required, so the values
    // come from the saved file.
    ASSERT_TRUE(ini.Open(Chaine(path), true, true));
    EXPECT_EQ(Chaine(ini["S"]["k"]), c.value);
    EXPECT_EQ(Chaine(ini["T"]["new"]), "1");
  }
}

// Each kind of change is made in one session, and the expected text shows where it lands. DD3 goes
// right after DD1, before the blank line that ends the section, and "DD1 =0" keeps its odd space
// because it was not assigned. The empty section name stands for the lines before the first
// header.
TEST(EIniFile, SavingKeepsEverythingElseInPlace) {
  TempFolder folder;
  const std::string path = folder.Child("a.ini");
  WriteFile(path, kHandWritten);
  EIniFile ini;
  ASSERT_TRUE(ini.Open(Chaine(path), false, false));
  ini["1.2.3.4"]["CT0"] = "0";   // changed in place
  ini["1.2.3.4"]["DD3"] = "2";   // after the section's last key
  ini["New"]["CT1"] = "2";       // a new section at the end
  ini[""]["second"] = "global";  // before the first header
  ini["Other"].RemoveLine("Name");
  ini["Last"].RemoveLine("absent");
  ASSERT_TRUE(ini.Close());
  EXPECT_EQ(ReadFile(path),
            "; settings of the host\n"
            "global=top\n"
            "second=global\n"
            "\n"
            "[Other]\n"
            "# kept as written\n"
            "[1.2.3.4]\n"
            "CT0=0\n"
            "DD1 =0\n"
            "DD3=2\n"
            "\n"
            "[Last]\n"
            "x=1\n"
            "[New]\n"
            "CT1=2\n");
}

// A section may appear twice in a file, and both parts are searched, ignoring case: "k=1" and
// "K=4" go, while the k of [T] stays. The headers remain, even with nothing left under them.
TEST(EIniFile, RemoveLineRemovesEveryLineOfTheKey) {
  TempFolder folder;
  const std::string path = folder.Child("a.ini");
  WriteFile(path, "[S]\nk=1\nother=2\n[T]\nk=3\n[S]\nK=4\n");
  EIniFile ini;
  ASSERT_TRUE(ini.Open(Chaine(path), false, false));
  ini["S"].RemoveLine("k");
  EXPECT_FALSE(ini["S"].Exist("k"));
  ASSERT_TRUE(ini.Close());
  EXPECT_EQ(ReadFile(path), "[S]\nother=2\n[T]\nk=3\n[S]\n");
}

// Each CR and each LF becomes one space, so "a\r\n[" is saved as "a", two spaces and "[". Written
// as they are, the breaks would make "[Injected]" a section header on the next read.
TEST(EIniFile, ValueWithLineBreaksStaysOnItsLine) {
  TempFolder folder;
  const std::string path = folder.Child("a.ini");
  EIniFile ini;
  ASSERT_TRUE(ini.Open(Chaine(path), false, false));
  ini["S"]["k"] = "a\r\n[Injected]\nb";
  ASSERT_TRUE(ini.Close());
  EXPECT_EQ(ReadFile(path), "[S]\nk=a  [Injected] b\n");
}

TEST(EIniFile, UnchangedOrReadOnlyFileIsNotWritten) {
  TempFolder folder;
  const std::string path = folder.Child("a.ini");
  WriteFile(path, kHandWritten);
  const ino_t before = InodeOf(path);

  EIniFile ini;
  ASSERT_TRUE(ini.Open(Chaine(path), true, false));
  // Assigning is allowed on a read-only file, and Close still returns true, but the change is
  // dropped.
  ini["New"]["k"] = "v";
  EXPECT_TRUE(ini.Close());

  ASSERT_TRUE(ini.Open(Chaine(path), false, false));
  ini["1.2.3.4"]["CT0"] = "2";  // the value it already has
  ini["Last"].RemoveLine("absent");
  EXPECT_TRUE(ini.Close());

  // Opening a missing file and changing nothing must not create it.
  ASSERT_TRUE(ini.Open(folder.Child("missing.ini").c_str(), false, false));
  EXPECT_TRUE(ini.Close());

  EXPECT_EQ(InodeOf(path), before);
  EXPECT_EQ(ReadFile(path), kHandWritten);
  EXPECT_FALSE(ReadFile(folder.Child("missing.ini")).has_value());
}

// Destroying the object does not save: without Close the file is never created.
TEST(EIniFile, ChangesWithoutCloseAreDropped) {
  TempFolder folder;
  const std::string path = folder.Child("a.ini");
  {
    EIniFile ini;
    ASSERT_TRUE(ini.Open(Chaine(path), false, false));
    ini["S"]["k"] = "v";
  }
  EXPECT_FALSE(ReadFile(path).has_value());
}

TEST(EIniFile, OpenFailsOnWhatIsNotAReadableFile) {
  TempFolder folder;
  WriteFile(folder.Child("file"), "x=1\n");
  // Opening a pipe for reading normally waits for a writer, and none comes here, so an Open that
  // did so would hang the test instead of failing.
  ASSERT_EQ(::mkfifo(folder.Child("pipe").c_str(), 0600), 0);
  struct Case {
    std::string path;
    bool read_only;
    bool must_exist;
  };
  const Case cases[] = {
      {"", true, false},
      {folder.path(), true, false},  // a folder
      {folder.path(), false, false},
      {folder.Child("pipe"), true, false},  // must not block
      {folder.Child("missing.ini"), true, true},
      {folder.Child("file/below.ini"), true, true},  // a file as folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EIniFile ini;
    EXPECT_FALSE(ini.Open(Chaine(c.path), c.read_only, c.must_exist));
    EXPECT_FALSE(ini.IsOpen());
    EXPECT_FALSE(ini.LastError().IsEmpty());
  }
  // The counterpart of the failing rows: a missing file that isn't required opens as one with no
  // sections.
  EIniFile ini;
  EXPECT_TRUE(ini.Open(folder.Child("missing.ini").c_str(), true, false));
  EXPECT_FALSE(ini.SectionExist("S"));
}

TEST(EIniFile, FailedSaveReportsWhy) {
  TempFolder folder;
  std::filesystem::create_directory(folder.Child("dir"));
  EIniFile ini;
  // Open succeeds because the folder exists and the file isn't required, so the failure can only
  // show at Close.
  ASSERT_TRUE(ini.Open(folder.Child("dir/a.ini").c_str(), false, false));
  ini["S"]["k"] = "v";
  // The folder becomes a file before the save.
  std::filesystem::remove(folder.Child("dir"));
  WriteFile(folder.Child("dir"), "x=1\n");
  EXPECT_FALSE(ini.Close());
  EXPECT_FALSE(ini.LastError().IsEmpty());
  // The file now standing where the folder was must survive the failed save unchanged.
  EXPECT_EQ(ReadFile(folder.Child("dir")), "x=1\n");
}

}  // namespace
