// orvsepa demo [DIR]: sample documents checked and written in every format
// that takes them, then the credit transfer files read back.
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "commands.h"
#include "document_printer.h"
#include "findings_report.h"
#include "formats.h"
#include "input_file.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "orvsepa/validation/quality_level_settings.h"
#include "sample_documents.h"

namespace orvsepa::tool {
namespace {

// What the demo did so far: the credit transfer files it wrote, and whether
// a write failed.
struct DemoRun {
  // The base of every path written, set by RunDemo() and checked by PrepareFolder() before use.
  std::string folder;
  // Filled by CheckAndWrite() after a successful Export() when read_back is set, and walked by
  // ReadBack() in the same order.
  std::vector<std::string> written;
  // Set by a failed Export() and not cleared again, so one failure gives the whole demo status 2.
  // A document refused by the check leaves it alone.
  bool failed = false;
};

// Sets a SEPA serializer to the 2019 message; false for the other formats.
bool Use2019Message(ECreditTransferSerializer& serializer) {
  // The result tells WriteInEveryFormat() whether a second file is due: true means the serializer
  // has just been switched, and it stays so.
  auto* sepa = dynamic_cast<ECreditTransferSerializerSEPA*>(&serializer);
  if (sepa != nullptr)
    sepa->SetVersion(ECreditTransferSerializerSEPA::MessageVersion2019);
  return sepa != nullptr;
}

// The overload for direct debits. WriteInEveryFormat() calls either one by the type of its
// serializer, so a new kind of serializer would need its own.
bool Use2019Message(EDirectDebitSerializer& serializer) {
  auto* sepa = dynamic_cast<EDirectDebitSerializerSEPA*>(&serializer);
  if (sepa != nullptr)
    sepa->SetVersion(EDirectDebitSerializerSEPA::MessageVersion2019);
  return sepa != nullptr;
}

// Checks the document in every format offered for the host's country at the
// level stored for each, and writes it as DIR/<stem>.<format><extension>
// where the check allows it; SEPA in both message versions, the 2019 one as
// DIR/<stem>.sepa-2019.xml.
// Checks the document with serializer and writes it as path when the check
// allows it.
template <typename Serializer, typename Document>
void CheckAndWrite(const Console& console, DemoRun& run, Serializer& serializer,
                   const std::string& name, QualityLevel level,
                   const std::string& path, const Document& document,
                   bool read_back) {
  // A fresh collection for each call keeps the findings of the first SEPA version out of the
  // report on the second.
  EBankingDataValidationMessageCollection findings;
  const bool allowed = serializer.CanExport(document, findings);
  // The verdict and findings are printed whether or not the export is allowed, since an accepted
  // document may have findings too. level only goes into this line: CanExport() is not given one.
  console.Line("  " + Verdict(name, allowed, level, findings));
  PrintFindings(console, findings, "    ");
  if (!allowed) return;
  // The name is dereferenced without a test because PrepareFolder() has already refused a folder
  // that LibraryFileName() cannot convert, and the demo adds only its own fixed stems, format keys
  // and extensions.
  if (!serializer.Export(document, *LibraryFileName(path))) {
    console.Error(path + ": not written: " + serializer.LastError().ToUtf8());
    // The failure is recorded and the demo goes on with the remaining formats.
    run.failed = true;
    return;
  }
  console.Line("    wrote " + path);
  if (read_back) run.written.push_back(path);
}

// Serializer selects the kind of document: its Availables() lists the formats to try and its type
// picks the Use2019Message() overload. It is named explicitly by the caller, as no parameter would
// let the compiler deduce it.
template <typename Serializer, typename Document>
void WriteInEveryFormat(const Console& console, DemoRun& run,
                        const std::string& stem, const Document& document,
                        bool read_back) {
  for (const auto& descriptor : Serializer::Availables(Chaine())) {
    const std::string name = descriptor.Name.ToUtf8();
    // The unique_ptr takes over the object Alloc() returns. A null one means the format is skipped
    // with a line of output, without counting as a failure.
    std::unique_ptr<Serializer> serializer(descriptor.Alloc());
    if (serializer == nullptr) {
      console.Line("  " + name + ": not available in this build");
      continue;
    }
    const QualityLevel level =
        EBankingDataQualityLevelSettings::Default().Get(descriptor.FormatId);
    const std::filesystem::path folder(run.folder);
    CheckAndWrite(console, run, *serializer, name, level,
                  (folder / (stem + "." + FormatKey(descriptor.FormatId) +
                             FileExtension(descriptor.FormatId)))
                      .string(),
                  document, read_back);
    // This has to follow the first CheckAndWrite(): the call switches the same serializer to 2019,
    // and nothing switches it back. For the stem "salaries" in the default folder the second file
    // is orvsepa-demo/salaries.sepa-2019.xml, whose distinct name keeps it from replacing the
    // first.
    if (Use2019Message(*serializer)) {
      CheckAndWrite(console, run, *serializer, name + " 2019", level,
                    (folder / (stem + ".sepa-2019.xml")).string(), document,
                    read_back);
    }
  }
}

// Identifies each credit transfer file written and reads it back.
void ReadBack(const Console& console, const DemoRun& run) {
  console.Line("");
  console.Line("Reading the credit transfer files back:");
  for (const std::string& path : run.written) {
    const Chaine name = *LibraryFileName(path);
    // A negative result means no format was recognised, so it is tested before the cast to the
    // enumeration.
    int format = ECreditTransferSerializer::IdentifyFormat(name);
    if (format < 0) {
      console.Line("  " + path + ": not recognised");
      continue;
    }
    const auto identified = static_cast<CreditTransferFormat>(format);
    std::string line = "  " + path + ": " + FormatName(identified);
    // The reader is allocated for the format identified from the file, not the one it was written
    // in, so a wrong identification would show up in the output.
    std::unique_ptr<ECreditTransferSerializer> reader(
        ECreditTransferSerializer::Alloc(identified));
    auto document = std::make_unique<ECreditTransferData>();
    // The null test comes first because the next branch calls the reader. A refused import may
    // leave LastError() empty, in which case a fixed text stands in for the reason. None of these
    // outcomes changes the exit status: run is const here.
    if (reader == nullptr) {
      line += ", not read back: this build has no reader for it";
    } else if (!reader->Import(*document, name)) {
      line += ", not read back: ";
      line += reader->LastError().IsEmpty() ? "the reader refused it"
                                            : reader->LastError().ToUtf8();
    } else {
      line += ", read back: " + DocumentSummary(*document);
    }
    console.Line(line);
  }
}

// Returns false once it has reported why the folder cannot be used. The name is tested before
// anything is created, so a folder the library could not open is not left behind.
bool PrepareFolder(const Console& console, const std::string& folder) {
  if (!LibraryFileName(folder)) {
    console.Error(folder +
                  ": the folder name holds characters outside Windows-1252, "
                  "which the library cannot open");
    return false;
  }
  // With an error_code these calls report failures through it instead of throwing. A folder that
  // already exists is no error, so the demo can be run again in the same place.
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    console.Error(folder + ": cannot create the folder: " + error.message());
    return false;
  }
  // Catches a path that exists as something other than a folder. is_directory() also returns false
  // when it fails, so that case ends here too.
  if (!std::filesystem::is_directory(folder, error)) {
    console.Error(folder + ": is not a folder");
    return false;
  }
  return true;
}

int RunDemo(const Console& console, const Arguments& arguments) {
  DemoRun run;
  run.folder =
      arguments.Operands().empty() ? "orvsepa-demo" : arguments.Operands()[0];
  if (!PrepareFolder(console, run.folder)) return kFailure;
  console.Line("Sample documents written into " + run.folder +
               " in every format that accepts them.");

  const ECreditTransferData transfers = SampleCreditTransfer();
  console.Line("");
  console.Line("Credit transfer: suppliers and salaries, " +
               DocumentSummary(transfers) + " EUR");
  WriteInEveryFormat<ECreditTransferSerializer>(console, run, "credit-transfer",
                                                transfers, true);

  const ECreditTransferData salaries = SampleSalaries();
  console.Line("");
  console.Line("Credit transfer: the salaries alone, " +
               DocumentSummary(salaries) + " EUR");
  WriteInEveryFormat<ECreditTransferSerializer>(console, run, "salaries",
                                                salaries, true);

  const EDirectDebitData debits = SampleDirectDebit();
  console.Line("");
  console.Line("Direct debit: subscriptions under mandates, " +
               DocumentSummary(debits) + " EUR");
  // The last argument is false because ReadBack() uses credit transfer readers only.
  WriteInEveryFormat<EDirectDebitSerializer>(console, run, "direct-debit",
                                             debits, false);

  ReadBack(console, run);
  return run.failed ? kFailure : kSuccess;
}

}  // namespace

// The command takes no options, hence the empty list, and zero or one operand, which is why
// RunDemo() tests for an empty operand list before taking the first.
const Command kDemoCommand = {
    "demo",
    "[DIR]",
    "write sample credit transfers and direct debits in every format",
    "Builds a sample credit transfer (two blocks, several creditors, one of\n"
    "them paid to a German account), the same salaries block on its own, and\n"
    "a sample direct debit (mandates, one of them amended). Checks each in\n"
    "every format offered, at the quality level stored for the format, prints\n"
    "the findings, and writes it into DIR (default: ./orvsepa-demo) in every\n"
    "format that accepts it, SEPA in both message versions (the 2019 one as\n"
    "<name>.sepa-2019.xml). Then identifies the credit transfer files\n"
    "written and reads them back.\n"
    "\n"
    "Exit status: 0 when every accepted file was written, 2 when DIR or a\n"
    "file cannot be written.",
    {},
    0,
    1,
    RunDemo,
};

}  // namespace orvsepa::tool
