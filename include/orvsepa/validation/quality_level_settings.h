// EBankingDataQualityLevelSettings: the quality level chosen for each output
// format, remembered between runs of the host in a settings file.
#ifndef ORVSEPA_VALIDATION_QUALITY_LEVEL_SETTINGS_H_
#define ORVSEPA_VALIDATION_QUALITY_LEVEL_SETTINGS_H_

#include <map>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/validation/validation_message_collection.h"

// The process-wide store of the quality level of every credit transfer and
// direct debit format. Levels live in the file "BDQL_<App.ShortName>.ini" of
// the user's settings folder, in the section named after the host's version,
// under the keys "CT<format>" and "DD<format>"; the normal level is the
// absence of the key. Each level is read from the file at most once per
// process, on its first Get(); Set() writes through at once. Failures are not
// reported: a missing or unreadable file gives QualityNormal, an unwritable
// one leaves only the level in memory changed. Safe from any thread: every
// instance, Default() included, takes one process-wide lock on each call.
//
// Example:
//   EBankingDataQualityLevelSettings::Default().Set(
//       ECreditTransferSerializer::FormatSEPA,
//       EBankingDataValidationMessageCollection::QualityStrict);
class ORVSEPA_EXPORT EBankingDataQualityLevelSettings {
 public:
  using QualityLevel = EBankingDataValidationMessageCollection::QualityLevel;

  // The instance of the process, created on the first call.
  static EBankingDataQualityLevelSettings& Default();

  QualityLevel Get(ECreditTransferSerializer::Format format) const;
  QualityLevel Get(EDirectDebitSerializer::Format format) const;
  // Sets the level and saves it; setting the level already held does nothing.
  void Set(ECreditTransferSerializer::Format format, QualityLevel level);
  void Set(EDirectDebitSerializer::Format format, QualityLevel level);

  // A copy has its own copy of the levels read or set so far; it reads and
  // writes the same file.
  EBankingDataQualityLevelSettings(const EBankingDataQualityLevelSettings&);
  EBankingDataQualityLevelSettings& operator=(
      const EBankingDataQualityLevelSettings&);
  ~EBankingDataQualityLevelSettings();

 private:
  friend class EBankingDataQualityLevelSettingsTest;  // fresh instances

  EBankingDataQualityLevelSettings();

  // The settings file, section and key of a format of a kind ("CT", "DD");
  // the file and the section are the same for every format.
  static Chaine SettingsFile(const Chaine& kind, int format);
  static Chaine SettingsSection(const Chaine& kind, int format);
  static Chaine SettingsLine(const Chaine& kind, int format);
  // The application short name in use: empty until the process dictionary
  // gives one, then that one for the life of the process.
  static Chaine& ShortName();

  // Read and write the level of the file.
  QualityLevel Get(const Chaine& kind, int format) const;
  void Set(const Chaine& kind, int format, QualityLevel level);

  mutable std::map<ECreditTransferSerializer::Format, QualityLevel>
      credit_transfer_levels_;
  mutable std::map<EDirectDebitSerializer::Format, QualityLevel>
      direct_debit_levels_;
};

#endif  // ORVSEPA_VALIDATION_QUALITY_LEVEL_SETTINGS_H_
