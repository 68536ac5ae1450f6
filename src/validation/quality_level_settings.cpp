#include "orvsepa/validation/quality_level_settings.h"

#include <mutex>

#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/platform/file_version.h"
#include "orvsepa/platform/ini_file.h"
#include "orvsepa/platform/special_orv_path.h"
#include "platform/file_system.h"

namespace {

using QualityLevel = EBankingDataQualityLevelSettings::QualityLevel;

// The prefixes keep equal format numbers of the two kinds apart in the one file. Changing a prefix
// would leave the levels already saved under it unread.
constexpr char kCreditTransfer[] = "CT";
constexpr char kDirectDebit[] = "DD";

// One lock for every instance: it guards the levels in memory, the short name
// and the settings file, which all instances share, so that threads checking
// their own documents through the level-less CanExport never race.
std::mutex& SettingsMutex() {
  static std::mutex mutex;
  return mutex;
}

// The level of format in cache, read once by read_file.
template <typename Format, typename ReadFile>
QualityLevel Cached(std::map<Format, QualityLevel>& cache, Format format,
                    ReadFile read_file) {
  auto found = cache.find(format);
  if (found == cache.end()) {
    // Whatever read_file returns is kept, the default for a missing entry included, so later
    // changes to the file are not seen by this object.
    found = cache.emplace(format, read_file()).first;
  }
  return found->second;
}

// Stores level in cache; true when it changed, and must then be saved.
template <typename Format>
bool Store(std::map<Format, QualityLevel>& cache, Format format,
           QualityLevel level) {
  // A format not yet in the cache counts as changed, even if the file already holds the same
  // level, because the file is not read for the comparison.
  const auto found = cache.find(format);
  if (found != cache.end() && found->second == level) return false;
  cache[format] = level;
  return true;
}

}  // namespace

// The instance is built on the first call and shared by all callers, so a level set through it
// holds for each of them.
EBankingDataQualityLevelSettings& EBankingDataQualityLevelSettings::Default() {
  static EBankingDataQualityLevelSettings instance;
  return instance;
}

EBankingDataQualityLevelSettings::EBankingDataQualityLevelSettings() = default;

EBankingDataQualityLevelSettings::EBankingDataQualityLevelSettings(
    const EBankingDataQualityLevelSettings& other) {
  const std::lock_guard<std::mutex> lock(SettingsMutex());
  credit_transfer_levels_ = other.credit_transfer_levels_;
  direct_debit_levels_ = other.direct_debit_levels_;
}

EBankingDataQualityLevelSettings& EBankingDataQualityLevelSettings::operator=(
    const EBankingDataQualityLevelSettings& other) {
  const std::lock_guard<std::mutex> lock(SettingsMutex());
  credit_transfer_levels_ = other.credit_transfer_levels_;
  direct_debit_levels_ = other.direct_debit_levels_;
  return *this;
}

EBankingDataQualityLevelSettings::~EBankingDataQualityLevelSettings() = default;

QualityLevel EBankingDataQualityLevelSettings::Get(
    ECreditTransferSerializer::Format format) const {
  const std::lock_guard<std::mutex> lock(SettingsMutex());
  return Cached(credit_transfer_levels_, format,
                [&] { return Get(kCreditTransfer, format); });
}

QualityLevel EBankingDataQualityLevelSettings::Get(
    EDirectDebitSerializer::Format format) const {
  const std::lock_guard<std::mutex> lock(SettingsMutex());
  return Cached(direct_debit_levels_, format,
                [&] { return Get(kDirectDebit, format); });
}

void EBankingDataQualityLevelSettings::Set(
    ECreditTransferSerializer::Format format, QualityLevel level) {
  const std::lock_guard<std::mutex> lock(SettingsMutex());
  if (Store(credit_transfer_levels_, format, level)) {
    Set(kCreditTransfer, format, level);
  }
}

void EBankingDataQualityLevelSettings::Set(
    EDirectDebitSerializer::Format format, QualityLevel level) {
  const std::lock_guard<std::mutex> lock(SettingsMutex());
  if (Store(direct_debit_levels_, format, level)) {
    Set(kDirectDebit, format, level);
  }
}

// The reference can be written to, which lets a caller choose the name before SettingsFile first
// needs it. The name is shared by all instances.
Chaine& EBankingDataQualityLevelSettings::ShortName() {
  static Chaine short_name;
  return short_name;
}

Chaine EBankingDataQualityLevelSettings::SettingsFile(const Chaine& /*kind*/,
                                                      int /*format*/) {
  Chaine& short_name = ShortName();
  // A name already set wins over the dictionary. While it stays empty, the dictionary is asked
  // again on each call.
  if (short_name.IsEmpty())
    short_name = EProcessDictionary::Get("App.ShortName");
  const Chaine folder = SpecialORVPath::Get(SpecialORVPath::IDSettings,
                                            SpecialORVPath::NotExistIgnore);
  // Without a home folder there is no settings file, rather than one in the
  // current folder.
  if (folder.IsEmpty()) return Chaine();
  // Joined with "/": the context-path join of Chaine puts a backslash.
  const Chaine name = Chaine::Format("BDQL_%s.ini", short_name.c_str());
  return Chaine(orvsepa::JoinPath(folder.str(), name.str()));
}

// Levels are filed under the module's version text, so those saved under a different version are
// not found and read as normal.
Chaine EBankingDataQualityLevelSettings::SettingsSection(const Chaine& /*kind*/,
                                                         int /*format*/) {
  EFileVersion version;
  (void)version.GetModuleVersion(nullptr);
  return version.VersionString(0);
}

// Kind "CT" with format 3 gives the key "CT3".
Chaine EBankingDataQualityLevelSettings::SettingsLine(const Chaine& kind,
                                                      int format) {
  return Chaine::Format("%s%d", kind.c_str(), format);
}

QualityLevel EBankingDataQualityLevelSettings::Get(const Chaine& kind,
                                                   int format) const {
  EIniFile ini;
  if (!ini.Open(SettingsFile(kind, format), true, false)) {
    return EBankingDataValidationMessageCollection::QualityNormal;
  }
  const Chaine section = SettingsSection(kind, format);
  const Chaine key = SettingsLine(kind, format);
  // The section is tested first, so ini[section] is reached only for a section that exists.
  if (!ini.SectionExist(section) || !ini[section].Exist(key)) {
    return EBankingDataValidationMessageCollection::QualityNormal;
  }
  // Any number is kept: the collection treats every level above normal as
  // strict.
  return static_cast<QualityLevel>(
      static_cast<int32_t>(Chaine(ini[section][key]).ToLong()));
}

void EBankingDataQualityLevelSettings::Set(const Chaine& kind, int format,
                                           QualityLevel level) {
  const Chaine path = SettingsFile(kind, format);
  const Chaine section = SettingsSection(kind, format);
  const Chaine key = SettingsLine(kind, format);
  EIniFile ini;
  if (level != EBankingDataValidationMessageCollection::QualityNormal) {
    if (!ini.Open(path, false, false)) return;
    ini[section][key] = Chaine::Format("%d", static_cast<int>(level));
  } else {
    // The normal level is the absence of the key: nothing to create.
    int error = 0;
    // The path must already be a file before Open is tried, so going back to normal does not bring
    // a settings file into being.
    if (orvsepa::KindOfPath(path.str(), &error) != orvsepa::PathKind::kFile ||
        !ini.Open(path, false, false)) {
      return;
    }
    if (ini.SectionExist(section) && ini[section].Exist(key)) {
      // With the key gone, the next read from the file takes the missing-key way and returns
      // normal.
      ini[section].RemoveLine(key);
    }
  }
  // Failing to save leaves the level in memory only, as documented.
  (void)ini.Close();
}
