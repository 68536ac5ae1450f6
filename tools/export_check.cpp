/*
 * Turns command-line options into typed export settings, obtains the writer for a target format
 * and runs that writer's check on a document. A caller parses the options first, then gets a
 * serializer from AllocSerializer or DirectDebitWriter, and hands it to the matching CheckExport.
 * Failures are reported on the console where they are found, and callers see them as nullopt, null
 * or false.
 */
#include "export_check.h"

#include "commands.h"
#include "orvsepa/validation/quality_level_settings.h"

namespace orvsepa::tool {

std::optional<ExportOptions> ParseExportOptions(const Console& console,
                                                const Arguments& arguments) {
  ExportOptions options;
  // An option that is absent leaves its field empty, which later code reads as "not given". An
  // unknown name must therefore stop the parsing, or a mistyped --to would pass for no --to at
  // all.
  if (std::optional<std::string> name = arguments.Value("--to")) {
    options.format = ParseCreditTransferFormat(*name);
    if (!options.format) {
      UsageError(console, "unknown format '" + *name + "' (formats: " +
                              CreditTransferFormatKeys() + ")");
      return std::nullopt;
    }
  }
  if (std::optional<std::string> name = arguments.Value("--quality")) {
    options.level = ParseQualityLevel(*name);
    if (!options.level) {
      UsageError(console, "unknown quality level '" + *name +
                              "' (levels: low, normal, strict)");
      return std::nullopt;
    }
  }
  std::optional<HeaderOptions> header = ParseHeaderOptions(console, arguments);
  if (!header) return std::nullopt;
  options.header = *header;
  return options;
}

std::unique_ptr<ECreditTransferSerializer> AllocSerializer(
    const Console& console, CreditTransferFormat format) {
  // The unique_ptr owns what Alloc returns. A null is reported and still returned, so callers must
  // test the result before use.
  std::unique_ptr<ECreditTransferSerializer> serializer(
      ECreditTransferSerializer::Alloc(format));
  if (serializer == nullptr) {
    console.Error("this build has no " + FormatName(format) +
                  " credit transfer writer");
  }
  return serializer;
}

bool CheckExport(const Console& console,
                 const ECreditTransferSerializer& serializer,
                 CreditTransferFormat format,
                 const ECreditTransferData& document,
                 std::optional<QualityLevel> level) {
  // A level given by the caller wins over the stored one. The settings are read in both cases,
  // because the argument of value_or is evaluated before the call.
  const QualityLevel used =
      level.value_or(EBankingDataQualityLevelSettings::Default().Get(format));
  EBankingDataValidationMessageCollection findings;
  // CanExport fills findings, so it must run before they are printed and counted in the verdict.
  // It gets the same level that the verdict names.
  const bool allowed = serializer.CanExport(document, findings, used);
  PrintFindings(console, findings);
  console.Line(Verdict(FormatName(format), allowed, used, findings));
  return allowed;
}

bool CheckExport(const Console& console,
                 const EDirectDebitSerializer& serializer,
                 DirectDebitFormat format, const EDirectDebitData& document,
                 std::optional<QualityLevel> level) {
  // Follows the same steps as the credit transfer overload, with the stored level looked up for a
  // direct debit format.
  const QualityLevel used =
      level.value_or(EBankingDataQualityLevelSettings::Default().Get(format));
  EBankingDataValidationMessageCollection findings;
  const bool allowed = serializer.CanExport(document, findings, used);
  PrintFindings(console, findings);
  console.Line(Verdict(FormatName(format), allowed, used, findings));
  return allowed;
}

// format is an output, set before the first return, so it holds a value even when the result is
// null.
std::unique_ptr<EDirectDebitSerializer> DirectDebitWriter(
    const Console& console, const std::string& path,
    std::optional<CreditTransferFormat> target, DirectDebitFormat own,
    DirectDebitFormat& format) {
  // The layouts both kinds share carry the same values.
  format = target ? static_cast<DirectDebitFormat>(*target) : own;
  // Must come before Alloc: the cast above carried over only the number, and this format has no
  // direct debit layout to go with it. Without --to the file's own format is used and this test
  // does not apply.
  if (target && *target == ECreditTransferSerializer::FormatEFCI) {
    console.Error(path + ": a direct debit file cannot become " +
                  FormatName(*target) +
                  ", which holds credit transfers only (direct debit "
                  "formats: sepa, cfonb, collectivites)");
    return nullptr;
  }
  std::unique_ptr<EDirectDebitSerializer> serializer(
      EDirectDebitSerializer::Alloc(format));
  if (serializer == nullptr) {
    console.Error("this build has no " + FormatName(format) +
                  " direct debit writer");
  }
  return serializer;
}

}  // namespace orvsepa::tool
