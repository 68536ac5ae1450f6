// orvsepa convert FILE --to FORMAT -o OUT: a credit transfer file read,
// checked and written in another format.
#include "commands.h"
#include "document_printer.h"
#include "export_check.h"
#include "input_file.h"

namespace orvsepa::tool {
namespace {

// The options marked false are plain switches: they are stored with an empty value and asked for
// with Has().
constexpr OptionSpec kOptions[] = {{"--to", true},
                                   {"-o", true},
                                   {"--quality", true},
                                   {"--compact", false},
                                   {"--force", false}};

// Works in the order usage, reading, check, writing. Everything wrong with the options is reported
// before FILE is opened, and nothing is written before the check has answered.
int RunConvert(const Console& console, const Arguments& arguments) {
  std::optional<ExportOptions> options = ParseExportOptions(console, arguments);
  if (!options) return kFailure;
  // The option table cannot mark an option as required, so --to and -o are demanded here. The
  // check command shares the option parsing but does without --to.
  if (!options->format)
    return UsageError(console, "missing option --to FORMAT");
  std::optional<std::string> out = arguments.Value("-o");
  if (!out) return UsageError(console, "missing option -o OUT");
  // The library takes file names as Chaine, so a name it cannot represent is refused here, and so
  // is an empty one, as in "-o=" or -o followed by an empty word.
  std::optional<Chaine> out_name = LibraryFileName(*out);
  if (!out_name || out->empty()) {
    return UsageError(console, "'" + *out + "' cannot name the output file");
  }

  ReadResult read = ReadCreditTransferFile(console, arguments.Operands()[0]);
  if (read.status != kSuccess) return read.status;
  const CreditTransferFormat format = *options->format;
  std::unique_ptr<ECreditTransferSerializer> serializer =
      AllocSerializer(console, format);
  if (serializer == nullptr) return kFailure;
  // Has to come before Export, which writes with the setting in force at that moment.
  serializer->SetEndOfLine(!arguments.Has("--compact"));

  // The check runs even with --force, so a forced export still goes through it. Only the
  // consequence differs: without --force the command stops here with status 1, with it a note goes
  // to standard error and writing goes on.
  if (!CheckExport(console, *serializer, format, *read.document,
                   options->level)) {
    if (!arguments.Has("--force")) {
      console.Error(*out + ": not written: the " + FormatName(format) +
                    " check refused the export (--force writes it anyway)");
      return kRefused;
    }
    console.Error("note: writing " + *out +
                  " although the check refused the export (--force)");
  }
  // Export writes a temporary file and renames it over OUT only once it is
  // complete, so a failure leaves no partial OUT and keeps an older one.
  if (!serializer->Export(*read.document, *out_name)) {
    console.Error(*out + ": not written: " + serializer->LastError().ToUtf8());
    return kFailure;
  }
  // Reached after a forced write too, so the status is then 0 although the check refused the
  // export.
  console.Line("Wrote " + *out + " (" + FormatName(format) + ", " +
               DocumentSummary(*read.document) + ")");
  return kSuccess;
}

}  // namespace

const Command kConvertCommand = {
    "convert",
    "FILE --to FORMAT -o OUT [--quality LEVEL] [--compact] [--force]",
    "read, check and write a credit transfer file in another format",
    "Reads FILE, checks the export of its document in FORMAT as 'check' does,\n"
    "and writes OUT when the export is allowed. OUT is written whole or not\n"
    "at all: a refused check or a failed write leaves no partial OUT, and an\n"
    "existing OUT is kept.\n"
    "\n"
    "Options:\n"
    "  --to FORMAT         sepa, cfonb, collectivites or efci (required)\n"
    "  -o OUT              the file to write (required)\n"
    "  --quality LEVEL     low, normal or strict (default: the level stored "
    "in\n"
    "                      the settings for FORMAT)\n"
    "  --compact           no line ends: XML without indentation, records one\n"
    "                      after the other\n"
    "  --force             write even when the check refuses the export\n"
    "\n"
    "Exit status: 0 when OUT was written, 1 when the check refused the export\n"
    "or FILE is not a credit transfer file, 2 on a usage error or a file that\n"
    "cannot be read or written.",
    kOptions,
    1,
    1,
    RunConvert,
};

}  // namespace orvsepa::tool
