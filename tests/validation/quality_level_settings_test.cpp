/*
 * Checks how quality levels are kept for each payment format, in memory and in a settings file
 * with one section per host version. A key is CT or DD followed by the format number, and the
 * normal level is expressed by having no key. An instance remembers the levels it has read or set,
 * so tests that want to see the file's content ask a fresh one. The host's name and version come
 * from the process dictionary and the short name is also kept in a static, so the fixture sets
 * this shared state and puts it back.
 */
#include "orvsepa/validation/quality_level_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "orvsepa/foundation/process_dictionary.h"
#include "support/temp_folder.h"

using orvsepa::test::ReadFile;
using orvsepa::test::ScopedEnvironment;
using orvsepa::test::TempFolder;
using orvsepa::test::WriteFile;

using Collection = EBankingDataValidationMessageCollection;
using CT = ECreditTransferSerializer;
using DD = EDirectDebitSerializer;

// Keeps a key of the process dictionary as it was before the test.
class SavedDictionaryKey {
 public:
  // The old state is read while the members are initialised, so the object has to exist before the
  // key is changed. Whether the key existed is kept apart from its value, so that an absent key is
  // removed again and not left behind as an empty one.
  explicit SavedDictionaryKey(const char* key)
      : key_(key),
        had_(EProcessDictionary::Has(key)),
        value_(EProcessDictionary::Get(key)) {}
  ~SavedDictionaryKey() {
    if (had_) {
      EProcessDictionary::Set(key_, value_);
    } else {
      EProcessDictionary::Remove(key_);
    }
  }

 private:
  Chaine key_;
  bool had_;
  Chaine value_;
};

// Each test runs on its own settings folder, as host "Compta" version
// 5.1.0.7. A fresh instance stands for a new process of the host.
class EBankingDataQualityLevelSettingsTest : public ::testing::Test {
 protected:
  // The members, including the two saved keys, are initialised before this body runs. They
  // therefore hold the values from before the test, not the ones set here.
  EBankingDataQualityLevelSettingsTest()
      : config_("XDG_CONFIG_HOME", folder_.Child("config")),
        saved_short_name_(EBankingDataQualityLevelSettings::ShortName()) {
    EProcessDictionary::Set("App.ShortName", "Compta");
    EProcessDictionary::Set("App.Version", "5.1.0.7");
    // The static keeps the first name found, so a name left by earlier code would otherwise decide
    // the file and "Compta" would be ignored.
    EBankingDataQualityLevelSettings::ShortName() = Chaine();
  }
  ~EBankingDataQualityLevelSettingsTest() override {
    EBankingDataQualityLevelSettings::ShortName() = saved_short_name_;
  }

  static EBankingDataQualityLevelSettings Fresh() {
    return EBankingDataQualityLevelSettings();
  }
  static Chaine SettingsFile() {
    return EBankingDataQualityLevelSettings::SettingsFile("CT", 0);
  }
  static void ForgetShortName() {
    EBankingDataQualityLevelSettings::ShortName() = Chaine();
  }

  // Spelled out by hand and not asked of the class, so that a wrong folder or file name in the
  // class makes the tests fail.
  std::string File() const {
    return folder_.Child("config/orvsepa/BDQL_Compta.ini");
  }

  // Has to stay ahead of config_, whose initialiser uses it; members are built in the order of
  // declaration.
  TempFolder folder_;

 private:
  ScopedEnvironment config_;
  SavedDictionaryKey short_name_key_{"App.ShortName"};
  SavedDictionaryKey version_key_{"App.Version"};
  Chaine saved_short_name_;
};

namespace {

TEST_F(EBankingDataQualityLevelSettingsTest,
       WithoutFileEveryFormatIsNormalAndNothingIsCreated) {
  EBankingDataQualityLevelSettings settings = Fresh();
  // Walks the enumeration by number, so a format numbered after the last one named here is not
  // covered.
  for (int format = CT::FormatSEPA; format <= CT::FormatDTA; ++format) {
    SCOPED_TRACE(format);
    EXPECT_EQ(settings.Get(static_cast<CT::Format>(format)),
              Collection::QualityNormal);
  }
  for (int format = DD::FormatSEPA; format <= DD::FormatLSV; ++format) {
    SCOPED_TRACE(format);
    EXPECT_EQ(settings.Get(static_cast<DD::Format>(format)),
              Collection::QualityNormal);
  }
  // Setting the level that already applies must not write: even the config folder stays absent.
  settings.Set(CT::FormatCFONB, Collection::QualityNormal);
  EXPECT_FALSE(std::filesystem::exists(folder_.Child("config")));
}

TEST_F(EBankingDataQualityLevelSettingsTest,
       SetWritesTheLevelUnderTheVersionSection) {
  EBankingDataQualityLevelSettings settings = Fresh();
  settings.Set(CT::FormatSEPA, Collection::QualityStrict);
  // CT0=2 is credit transfer format 0 at level 2, strict. The DD1=0 added below is direct debit
  // format 1 at level 0, low.
  EXPECT_EQ(ReadFile(File()), "[5.1.0.7]\nCT0=2\n");
  settings.Set(DD::FormatCFONB, Collection::QualityLow);
  EXPECT_EQ(ReadFile(File()), "[5.1.0.7]\nCT0=2\nDD1=0\n");

  EBankingDataQualityLevelSettings next_run = Fresh();
  EXPECT_EQ(next_run.Get(CT::FormatSEPA), Collection::QualityStrict);
  // CT0 is stored but DD0 is not: the same format number under the other prefix must not be picked
  // up.
  EXPECT_EQ(next_run.Get(DD::FormatSEPA), Collection::QualityNormal);
  EXPECT_EQ(next_run.Get(DD::FormatCFONB), Collection::QualityLow);
}

TEST_F(EBankingDataQualityLevelSettingsTest, SettingNormalRemovesTheKey) {
  EBankingDataQualityLevelSettings settings = Fresh();
  settings.Set(CT::FormatEFCI, Collection::QualityStrict);
  settings.Set(CT::FormatEFCI, Collection::QualityNormal);
  EXPECT_EQ(settings.Get(CT::FormatEFCI), Collection::QualityNormal);
  // The section header stays when its last key goes.
  EXPECT_EQ(ReadFile(File()), "[5.1.0.7]\n");

  WriteFile(File(), "[5.1.0.7]\nDD2=2\n");
  // This instance has not read the level yet. It has to find the stored 2 before it can tell that
  // going back to normal is a change and remove the key.
  Fresh().Set(DD::FormatCollectivites, Collection::QualityNormal);
  EXPECT_EQ(ReadFile(File()), "[5.1.0.7]\n");
}

TEST_F(EBankingDataQualityLevelSettingsTest,
       CachedLevelIsNeitherReadAgainNorWrittenAgain) {
  EBankingDataQualityLevelSettings settings = Fresh();
  settings.Set(CT::FormatSEPA, Collection::QualityStrict);
  // This read puts the normal level of DD0 in memory before the file changes, which the calls
  // further down rely on.
  EXPECT_EQ(settings.Get(DD::FormatSEPA), Collection::QualityNormal);
  // Another process changes the file.
  WriteFile(File(), "[5.1.0.7]\nCT0=0\nDD0=2\n");
  // Both calls repeat the remembered level, so nothing is written and the other process's values
  // stay, although they differ from what this instance answers.
  settings.Set(CT::FormatSEPA, Collection::QualityStrict);
  settings.Set(DD::FormatSEPA, Collection::QualityNormal);
  EXPECT_EQ(ReadFile(File()), "[5.1.0.7]\nCT0=0\nDD0=2\n");
  EXPECT_EQ(settings.Get(CT::FormatSEPA), Collection::QualityStrict);
  EXPECT_EQ(settings.Get(DD::FormatSEPA), Collection::QualityNormal);
}

TEST_F(EBankingDataQualityLevelSettingsTest, FileValuesAreWholeNumbers) {
  Collection warnings;
  warnings.AddWarning("Avertissement", "");
  // Blanks are skipped even between digits, so "1 2" reads as 12. Text without a number gives 0,
  // the low level, and not the normal level of a missing key. Numbers above strict are kept as
  // they are.
  const struct {
    const char* value;
    int level;
    bool warnings_count;
  } cases[] = {
      {" 2 ", 2, true},  {"x", 0, false}, {"7", 7, true},
      {"1 2", 12, true}, {"1", 1, false}, {"", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.value + "\"");
    WriteFile(File(), std::string("[5.1.0.7]\nCT1=") + c.value + "\n");
    const Collection::QualityLevel level = Fresh().Get(CT::FormatCFONB);
    EXPECT_EQ(level, c.level);
    // The collection holds one warning and no error, so this tells whether warnings count at the
    // level read: they do at 2, 7 and 12, and do not at 0 and 1.
    EXPECT_EQ(warnings.HasMessage(level), c.warnings_count);
  }
}

TEST_F(EBankingDataQualityLevelSettingsTest,
       AnotherHostVersionKeepsItsOwnLevels) {
  Fresh().Set(CT::FormatSEPA, Collection::QualityStrict);
  EProcessDictionary::Set("App.Version", "5.2.0.0");
  EBankingDataQualityLevelSettings settings = Fresh();
  EXPECT_EQ(settings.Get(CT::FormatSEPA), Collection::QualityNormal);
  settings.Set(CT::FormatSEPA, Collection::QualityLow);
  EXPECT_EQ(ReadFile(File()), "[5.1.0.7]\nCT0=2\n[5.2.0.0]\nCT0=0\n");
  EProcessDictionary::Remove("App.Version");
  // The file holds strict and low for this format, so the normal level shows that neither section
  // is used when the host gives no version.
  EXPECT_EQ(Fresh().Get(CT::FormatSEPA), Collection::QualityNormal);
}

TEST_F(EBankingDataQualityLevelSettingsTest, HandWrittenContentIsKept) {
  const std::string before =
      "; quality levels\n"
      "[4.0.0.0]\n"
      "CT0=0\n"
      "\n"
      "[5.1.0.7]\n"
      "# chosen by the accountant\n"
      "DD0=2\n";
  WriteFile(File(), before);
  Fresh().Set(CT::FormatSEPA, Collection::QualityStrict);
  // The new key goes at the end of the current version's section; comments, blank lines and the
  // other section stay byte for byte.
  EXPECT_EQ(ReadFile(File()), before + "CT0=2\n");
}

TEST_F(EBankingDataQualityLevelSettingsTest,
       UnwritableFileLeavesTheLevelInMemory) {
  // A plain file stands where the settings folder should be, so the settings file cannot be
  // created below it.
  WriteFile(folder_.Child("config/orvsepa"), "a file, not a folder");
  EBankingDataQualityLevelSettings settings = Fresh();
  settings.Set(CT::FormatSEPA, Collection::QualityStrict);
  EXPECT_EQ(settings.Get(CT::FormatSEPA), Collection::QualityStrict);
  EXPECT_EQ(Fresh().Get(CT::FormatSEPA), Collection::QualityNormal);
  EXPECT_EQ(ReadFile(folder_.Child("config/orvsepa")), "a file, not a folder");
}

TEST_F(EBankingDataQualityLevelSettingsTest, UnreadableFileGivesNormal) {
  std::filesystem::create_directories(File());  // a folder in its place
  EBankingDataQualityLevelSettings settings = Fresh();
  EXPECT_EQ(settings.Get(DD::FormatSEPA), Collection::QualityNormal);
  // Each of the two calls changes the remembered level, so neither is dropped as a repeat: one has
  // a key to store, the other a key to remove, and the folder must survive both.
  settings.Set(DD::FormatSEPA, Collection::QualityStrict);
  settings.Set(DD::FormatSEPA, Collection::QualityNormal);
  EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(EBankingDataQualityLevelSettingsTest,
       FileNameFollowsTheFirstShortNameFound) {
  const std::string folder = folder_.Child("config/orvsepa/");
  EProcessDictionary::Remove("App.ShortName");
  // An empty name is used but not kept, so the name set next still takes effect. Once "Compta" is
  // found it stays, even after the dictionary says "Paie", until the static is cleared.
  EXPECT_EQ(SettingsFile(), Chaine(folder + "BDQL_.ini"));
  EProcessDictionary::Set("App.ShortName", "Compta");
  EXPECT_EQ(SettingsFile(), Chaine(folder + "BDQL_Compta.ini"));
  EProcessDictionary::Set("App.ShortName", "Paie");
  EXPECT_EQ(SettingsFile(), Chaine(folder + "BDQL_Compta.ini"));
  ForgetShortName();
  EXPECT_EQ(SettingsFile(), Chaine(folder + "BDQL_Paie.ini"));
}

TEST_F(EBankingDataQualityLevelSettingsTest, CopiesHaveTheirOwnLevels) {
  EBankingDataQualityLevelSettings original = Fresh();
  original.Set(CT::FormatEFCI, Collection::QualityStrict);
  EBankingDataQualityLevelSettings copy(original);
  EXPECT_EQ(copy.Get(CT::FormatEFCI), Collection::QualityStrict);
  // This also stores the low level in the shared file. The original still answers strict because
  // it goes by its own memory.
  copy.Set(CT::FormatEFCI, Collection::QualityLow);
  EXPECT_EQ(original.Get(CT::FormatEFCI), Collection::QualityStrict);
  original = copy;
  EXPECT_EQ(original.Get(CT::FormatEFCI), Collection::QualityLow);
}

TEST_F(EBankingDataQualityLevelSettingsTest, DefaultIsOneInstance) {
  // Compares addresses, because two separate instances could hold equal levels.
  EXPECT_EQ(&EBankingDataQualityLevelSettings::Default(),
            &EBankingDataQualityLevelSettings::Default());
}

}  // namespace
