/*
 * Tests what the credit transfer and direct debit serializers have in common: options, the check
 * before an export, writing to a file, and the text of a time. ScriptedDocument decides which
 * findings validation reports, and ScriptedSerializer which text is sent and whether the writer
 * then throws, so results depend on the base classes and not on a format's rules. Export to a path
 * leads to the typed Export to a stream, and CanExport on a general document leads to the typed
 * CanExport. The file tests work in a temporary folder, while the time test changes the zone of
 * the whole process and must restore it.
 */
#include "orvsepa/serializers/payment_serializer.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/platform/inet_exception.h"
#include "orvsepa/platform/inet_istream.h"
#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "support/findings.h"
#include "support/temp_folder.h"

namespace {

using Level = EBankingDataValidationMessage::LevelCode;
using Quality = EBankingDataValidationMessageCollection::QualityLevel;
using orvsepa::test::FindingLines;
using orvsepa::test::ReadFile;
using orvsepa::test::TempFolder;

// A credit transfer whose validation reports exactly the given findings, so
// that the base check is seen apart from the rules of the model.
class ScriptedDocument : public ECreditTransferData {
 public:
  explicit ScriptedDocument(std::vector<Level> levels)
      : levels_(std::move(levels)) {}

  // Adds one finding per listed level, in list order and with repeats kept. The context is passed
  // on unchanged, so a test can see which one the base check supplied.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override {
    for (Level level : levels_) {
      const Chaine text = Chaine::Format("finding of level %d", level);
      switch (level) {
        case EBankingDataValidationMessage::LevelCriticalError:
          messages.AddCriticalError(text, context);
          break;
        case EBankingDataValidationMessage::LevelError:
          messages.AddError(text, context);
          break;
        case EBankingDataValidationMessage::LevelWarning:
          messages.AddWarning(text, context);
          break;
      }
    }
  }

 private:
  std::vector<Level> levels_;
};

// A credit transfer format whose writer sends a text, then fails when told.
class ScriptedSerializer : public ECreditTransferSerializer {
 public:
  ScriptedSerializer()
      : ECreditTransferSerializer(FormatSEPA, "Export Essai") {}

  using ECreditTransferSerializer::CanExport;
  using ECreditTransferSerializer::Export;
  using ECreditTransferSerializer::Import;
  using EPaymentSerializer::FormatTime;

  // The text is sent before the exception, so a failing export has already produced output by
  // then. That is the case in which a half-written file could replace a good one.
  void Export(const ECreditTransferData&, EInetOStream& stream) override {
    stream.Send(text_);
    if (fail_) throw EInetException("Le disque est plein");
  }
  bool CanExport(const ECreditTransferData& data,
                 EBankingDataValidationMessageCollection& messages,
                 EBankingDataValidationMessageCollection::QualityLevel level)
      const override {
    // The qualified name calls the base check directly. An unqualified call would come back to
    // this override and never end.
    return ECreditTransferSerializer::CanExport(data, messages, level);
  }
  bool Import(ECreditTransferData&, EInetIStream&) override { return false; }

  // Sets up the exports that follow; text and failure stay in force until the next call.
  void Write(const Chaine& text, bool fail) {
    text_ = text;
    fail_ = fail;
  }

 private:
  Chaine text_;
  bool fail_ = false;
};

TEST(EPaymentSerializer, StartsWithLineEndsUtf8HeaderAndNoError) {
  ScriptedSerializer serializer;
  EXPECT_TRUE(serializer.EndOfLine());
  EXPECT_TRUE(serializer.UTF8InHeader());
  EXPECT_TRUE(serializer.LastError().IsEmpty());
  EXPECT_EQ(serializer.Context(), "Export Essai");

  serializer.SetEndOfLine(false);
  serializer.SetUTF8InHeader(false);
  serializer.SetLastError("erreur");
  // The values are changed from their defaults before copying, so a copy that merely started
  // afresh would fail. The copy is const, which also requires the getters to be const.
  const ScriptedSerializer copy(serializer);
  EXPECT_FALSE(copy.EndOfLine());
  EXPECT_FALSE(copy.UTF8InHeader());
  EXPECT_EQ(copy.LastError(), "erreur");
  EXPECT_EQ(copy.Context(), "Export Essai");
}

// Each level counts the findings of the one below and one kind more: low counts critical errors,
// normal adds errors, strict adds warnings. An error with a warning thus passes at low and fails
// at normal and strict.
TEST(EPaymentSerializer, BaseCheckCountsTheFindingsOfTheLevel) {
  const Level critical = EBankingDataValidationMessage::LevelCriticalError;
  const Level error = EBankingDataValidationMessage::LevelError;
  const Level warning = EBankingDataValidationMessage::LevelWarning;
  struct Case {
    std::vector<Level> findings;
    bool low, normal, strict;
  };
  const Case cases[] = {
      {{}, true, true, true},
      {{warning}, true, true, false},
      {{error, warning}, true, false, false},
      {{warning, critical}, false, false, false},
  };
  ScriptedSerializer serializer;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.findings));
    const ScriptedDocument document(c.findings);
    EBankingDataValidationMessageCollection messages;
    EXPECT_EQ(serializer.CanExport(
                  document, messages,
                  EBankingDataValidationMessageCollection::QualityLow),
              c.low);
    EXPECT_EQ(serializer.CanExport(
                  document, messages,
                  EBankingDataValidationMessageCollection::QualityNormal),
              c.normal);
    EXPECT_EQ(serializer.CanExport(
                  document, messages,
                  EBankingDataValidationMessageCollection::QualityStrict),
              c.strict);
    // Any level above strict counts every finding.
    EXPECT_EQ(serializer.CanExport(document, messages, static_cast<Quality>(7)),
              c.strict);
    // The collection went through four checks and still holds the findings once: two findings
    // would be eight if each check appended its own.
    EXPECT_EQ(messages.Size(), c.findings.size());
  }
}

TEST(EPaymentSerializer,
     BaseCheckReplacesEarlierFindingsAndUsesTheRootContext) {
  ScriptedSerializer serializer;
  EBankingDataValidationMessageCollection messages;
  // An error left over from before would make the check fail at the normal level, since the
  // document itself reports only a warning.
  messages.AddError("ancienne", "Ailleurs");
  const ScriptedDocument document(
      {EBankingDataValidationMessage::LevelWarning});
  EXPECT_TRUE(serializer.CanExport(
      document, messages,
      EBankingDataValidationMessageCollection::QualityNormal));
  EXPECT_TRUE(serializer.CanExport(
      document, messages,
      EBankingDataValidationMessageCollection::QualityNormal));
  // The text between the two bars is the context, empty for the root. One line after two checks
  // shows that neither the old error nor the first check's warning was kept.
  EXPECT_EQ(FindingLines(messages),
            (std::vector<std::string>{"Warning||finding of level 2"}));
}

TEST(EPaymentSerializer, CheckThroughTheBaseReachesTheTypedCheck) {
  ScriptedSerializer serializer;
  const EPaymentSerializer& base = serializer;
  const ScriptedDocument document({EBankingDataValidationMessage::LevelError});
  const EPaymentData& data = document;
  EBankingDataValidationMessageCollection messages;
  // Both static types are the general ones here. The false result and the single finding can come
  // only from the scripted document's own validation, reached through the typed overload.
  EXPECT_FALSE(base.CanExport(
      data, messages, EBankingDataValidationMessageCollection::QualityNormal));
  EXPECT_EQ(messages.Size(), 1u);
}

TEST(EPaymentSerializer, DocumentOfTheOtherKindRaisesBadCast) {
  ScriptedSerializer serializer;
  const EDirectDebitData direct_debit;
  EBankingDataValidationMessageCollection messages;
  // The cast to EPaymentData selects the general overload, which compiles for either kind of
  // document. The mismatch then shows only at run time, when the document is converted to the
  // serializer's own kind.
  EXPECT_THROW((void)serializer.CanExport(
                   static_cast<const EPaymentData&>(direct_debit), messages,
                   EBankingDataValidationMessageCollection::QualityLow),
               std::bad_cast);

  std::unique_ptr<EDirectDebitSerializer> lsv(
      EDirectDebitSerializer::Alloc(EDirectDebitSerializer::FormatLSV));
  const ECreditTransferData credit_transfer;
  EXPECT_THROW((void)lsv->CanExport(
                   static_cast<const EPaymentData&>(credit_transfer), messages,
                   EBankingDataValidationMessageCollection::QualityLow),
               std::bad_cast);

  // Writing to a file lets the exception through and leaves no file.
  TempFolder folder;
  const std::string target = folder.Child("sortie.xml");
  // Unlike an EInetException, which Export turns into false and a last error, bad_cast reaches the
  // caller. The empty folder shows that no partial file stays behind even so.
  EXPECT_THROW(
      (void)serializer.Export(static_cast<const EPaymentData&>(direct_debit),
                              Chaine(target)),
      std::bad_cast);
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// Whether serializer.Export(document, stream) and CanExport(document,
// findings) compile.
template <class Serializer, class Document>
concept Exports = requires(Serializer& serializer, const Document& document,
                           EInetOStream& stream,
                           EBankingDataValidationMessageCollection& findings) {
  // All three calls must compile for the concept to hold, so it is false as soon as one of them is
  // refused. Checks looks at CanExport with an explicit level on its own.
  serializer.Export(document, stream);
  serializer.Export(document, Chaine());
  serializer.CanExport(document, findings);
};
template <class Serializer, class Document>
concept Checks = requires(Serializer& serializer, const Document& document,
                          EBankingDataValidationMessageCollection& findings) {
  serializer.CanExport(document, findings,
                       EBankingDataValidationMessageCollection::QualityLow);
};

// The checks happen at compile time, so a regression breaks the build and not the run. They
// complement the bad_cast test: a document passed with its own type is refused by the compiler,
// one passed as EPaymentData only when the call is made.
TEST(EPaymentSerializer, DocumentOfTheOtherKindDoesNotCompileWithItsOwnType) {
  static_assert(Exports<ECreditTransferSerializer, ECreditTransferData>);
  static_assert(Exports<EDirectDebitSerializer, EDirectDebitData>);
  static_assert(!Exports<ECreditTransferSerializer, EDirectDebitData>);
  static_assert(!Exports<EDirectDebitSerializer, ECreditTransferData>);
  static_assert(!Checks<ECreditTransferSerializer, EDirectDebitData>);
  static_assert(!Checks<EDirectDebitSerializer, ECreditTransferData>);
  // The formats' own classes keep the refusal.
  static_assert(!Exports<ECreditTransferSerializerSEPA, EDirectDebitData>);
  static_assert(!Exports<EDirectDebitSerializerSEPA, ECreditTransferData>);
  // The registry's interface still takes either kind.
  static_assert(Checks<ECreditTransferSerializer, EPaymentData>);
  static_assert(Checks<EDirectDebitSerializer, EPaymentData>);
}

// The names in folder, sorted.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator gives no fixed order, so the names are sorted before being compared.
  // Comparing the whole list also reveals a leftover temporary file.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(EPaymentSerializer, ExportWritesTheFileAndEmptiesTheLastError) {
  TempFolder folder;
  ScriptedSerializer serializer;
  const ECreditTransferData document;

  // The failure comes first on purpose: the folder "absent" does not exist, so the export sets the
  // last error, and the success below must then empty it.
  serializer.Write("ignored", false);
  EXPECT_FALSE(
      serializer.Export(document, Chaine(folder.Child("absent/sortie.xml"))));
  EXPECT_FALSE(serializer.LastError().IsEmpty());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

  // Four bytes go in and five come out, 0xE9 becoming 0xC3 0xA9.
  serializer.Write("Caf\xE9", false);
  EXPECT_TRUE(serializer.Export(document, Chaine(folder.Child("sortie.xml"))));
  EXPECT_TRUE(serializer.LastError().IsEmpty());
  // The file is written in UTF-8.
  EXPECT_EQ(ReadFile(folder.Child("sortie.xml")), "Caf\xC3\xA9");
  EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"sortie.xml"}));
}

TEST(EPaymentSerializer, FailedExportLeavesThePreviousFileIntact) {
  TempFolder folder;
  const std::string target = folder.Child("sortie.xml");
  orvsepa::test::WriteFile(target, "previous");
  ScriptedSerializer serializer;
  serializer.Write(Chaine(std::string(100000, 'x')), true);

  // The writer fails after sending 100000 characters, yet the target keeps its old content, so
  // output must not go to the target before the writer has finished. The exception's text becomes
  // the last error.
  EXPECT_FALSE(serializer.Export(ECreditTransferData(), Chaine(target)));
  EXPECT_EQ(serializer.LastError(), "Le disque est plein");
  EXPECT_EQ(ReadFile(target), "previous");
  EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"sortie.xml"}));
}

// Sets the time zone of the process for the length of a scope.
class ScopedTimeZone {
 public:
  // The variable is set in the initializer, before tzset reads it in the body; the C library may
  // otherwise go on using the old zone.
  explicit ScopedTimeZone(const char* zone) : zone_(std::in_place, "TZ", zone) {
    ::tzset();
  }
  ~ScopedTimeZone() {
    // Restores TZ before tzset runs. Left to the member's own destructor, the variable would
    // change back only after this body, and the process would keep the test's zone.
    zone_.reset();
    ::tzset();
  }

 private:
  // Optional only so that the destructor can end it early.
  std::optional<orvsepa::test::ScopedEnvironment> zone_;
};

TEST(EPaymentSerializer, FormatTimeWritesLocalTimeWithItsOffset) {
  // 2013-05-02T08:15:30.123Z and 2013-01-15T23:59:59.005Z.
  const int64_t spring = 1367482530123;
  // Chosen one second before midnight UTC, so that Paris time falls on the next day, 16 January.
  // Its 5 milliseconds must be written as 005.
  const int64_t winter = 1358294399005;
  struct Case {
    const char* zone;
    int64_t milliseconds;
    const char* expected;
  };
  // POSIX zone rules, so that the test needs no time-zone database.
  const char* paris = "CET-1CEST,M3.5.0,M10.5.0/3";
  const Case cases[] = {
      {paris, spring, "2013-05-02T10:15:30.123+02:00"},
      {paris, winter, "2013-01-16T00:59:59.005+01:00"},
      {"UTC0", spring, "2013-05-02T08:15:30.123Z"},
      {"NST3:30NDT,M3.2.0,M11.1.0", winter, "2013-01-15T20:29:59.005-03:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    // Lasts for one case, so each starts from the zone the process had before.
    ScopedTimeZone zone(c.zone);
    EXPECT_EQ(ScriptedSerializer::FormatTime(
                  ETimeStamp::FromMilliseconds(c.milliseconds)),
              c.expected);
  }
}

}  // namespace
