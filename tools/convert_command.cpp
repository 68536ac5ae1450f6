// orvsepa convert FILE --to FORMAT -o OUT: a payment file read,
// checked and written in another format.
#include "commands.h"
#include "document_printer.h"
#include "export_check.h"
#include "input_file.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"

namespace orvsepa::tool {
namespace {

// The flag is true for the options whose value is read with Value() and false for those only
// tested with Has(). RunConvert() receives arguments already checked against this table, so an
// option it reads has to be listed here.
constexpr OptionSpec kOptions[] = {ORVSEPA_EXPORT_OPTION_SPECS,
                                   {"-o", true},
                                   {"--compact", false},
                                   {"--message-version", true},
                                   {"--force", false}};

// Applies --message-version to the serializer when it writes SEPA (Sepa,
// of either kind): kSuccess, or the usage error of another value or another
// format.
template <typename Sepa, typename Serializer>
int ApplyMessageVersion(const Console& console, const Arguments& arguments,
                        Serializer& serializer) {
  // The format is judged before the value: --message-version 1999 with a CFONB serializer is
  // reported as the wrong format, not as a wrong version.
  const std::optional<std::string> version =
      arguments.Value("--message-version");
  // Without the option the serializer keeps the version it was created with, and formats other
  // than SEPA pass through untouched.
  if (!version) return kSuccess;
  // The cast yields null for a serializer of another class, so the object itself decides and not
  // the text of --to. The caller has to name the SEPA class of its own kind of document, transfers
  // or direct debits.
  auto* sepa = dynamic_cast<Sepa*>(&serializer);
  if (sepa == nullptr)
    return UsageError(console, "--message-version applies to --to sepa only");
  if (*version == "2009") {
    sepa->SetVersion(Sepa::MessageVersion2009);
  } else if (*version == "2019") {
    sepa->SetVersion(Sepa::MessageVersion2019);
  } else {
    return UsageError(console, "--message-version takes 2009 or 2019, not '" +
                                   *version + "'");
  }
  return kSuccess;
}

// Writes a document of direct debits, completed as a document of transfers
// is, in the direct debit format --to names.
int ConvertDirectDebits(const Console& console, const Arguments& arguments,
                        const ExportOptions& options, const std::string& in,
                        const std::string& out, const Chaine& out_name,
                        const EDirectDebitData& read, DirectDebitFormat own) {
  // Left unset until DirectDebitWriter() fills it along with the writer it returns, so format is
  // read only after the null check below.
  DirectDebitFormat format;
  std::unique_ptr<EDirectDebitSerializer> serializer =
      DirectDebitWriter(console, in, options.format, own, format);
  if (serializer == nullptr) return kRefused;
  // The completed copy owns what document refers to and has to live until the final summary; read
  // stays as it came from the file.
  const std::unique_ptr<EDirectDebitData> completed =
      CompleteDocument(console, in, read, options.header);
  const EDirectDebitData& document = *completed;
  // The version is set before CheckExport() so that the check judges the very message Export()
  // would write.
  if (const int status = ApplyMessageVersion<EDirectDebitSerializerSEPA>(
          console, arguments, *serializer);
      status != kSuccess)
    return status;
  serializer->SetEndOfLine(!arguments.Has("--compact"));
  // A refusal ends in status 1 without touching OUT, unless --force is given. With it the findings
  // still stand, a note is added and the run goes on to Export(), whose success gives status 0.
  if (!CheckExport(console, *serializer, format, document, options.level)) {
    if (!arguments.Has("--force")) {
      console.Error(out + ": not written: the " + FormatName(format) +
                    " check refused the export (--force writes it anyway)");
      return kRefused;
    }
    console.Error("note: writing " + out +
                  " although the check refused the export (--force)");
  }
  if (!serializer->Export(document, out_name)) {
    console.Error(out + ": not written: " + serializer->LastError().ToUtf8());
    return kFailure;
  }
  console.Line("Wrote " + out + " (" + FormatName(format) + ", " +
               DebitSummary(document) + ")");
  return kSuccess;
}

// Validates the command line first, so that a missing --to or -o is reported without opening FILE.
// It then reads the file, hands direct debits to ConvertDirectDebits(), and takes transfers
// through completion, check and export itself. --message-version is judged later than the other
// options, because that takes the serializer.
int RunConvert(const Console& console, const Arguments& arguments) {
  std::optional<ExportOptions> options = ParseExportOptions(console, arguments);
  if (!options) return kFailure;
  // ParseExportOptions() accepts a command line without --to and leaves format empty, so the
  // requirement is enforced here, before format is dereferenced.
  if (!options->format)
    return UsageError(console, "missing option --to FORMAT");
  std::optional<std::string> out = arguments.Value("-o");
  if (!out) return UsageError(console, "missing option -o OUT");
  // Two cases share this error: a name that cannot be expressed in the library's Windows-1252, for
  // which LibraryFileName() returns nothing, and an empty name.
  std::optional<Chaine> out_name = LibraryFileName(*out);
  if (!out_name || out->empty()) {
    return UsageError(console, "'" + *out + "' cannot name the output file");
  }

  // The operand exists because kConvertCommand asks for exactly one.
  const std::string& in = arguments.Operands()[0];
  ReadResult read = ReadPaymentFile(console, in);
  if (read.status != kSuccess) return read.status;
  // A non-null debits marks a file of direct debits; otherwise the code below relies on
  // read.document being set. options->format names a credit transfer format, which is why the
  // other path goes through DirectDebitWriter() to obtain its own.
  if (read.debits != nullptr)
    return ConvertDirectDebits(console, arguments, *options, in, *out,
                               *out_name, *read.debits, read.DebitFormat());
  const std::unique_ptr<ECreditTransferData> document =
      CompleteDocument(console, in, *read.document, options->header);
  const CreditTransferFormat format = *options->format;
  std::unique_ptr<ECreditTransferSerializer> serializer =
      AllocSerializer(console, format);
  if (serializer == nullptr) return kFailure;
  // As for direct debits, version and line ends are settled on the serializer before it checks and
  // writes.
  if (const int status = ApplyMessageVersion<ECreditTransferSerializerSEPA>(
          console, arguments, *serializer);
      status != kSuccess)
    return status;
  serializer->SetEndOfLine(!arguments.Has("--compact"));

  // The check sees the completed document, so identifications made up by CompleteDocument() do not
  // count as missing.
  if (!CheckExport(console, *serializer, format, *document, options->level)) {
    if (!arguments.Has("--force")) {
      console.Error(*out + ": not written: the " + FormatName(format) +
                    " check refused the export (--force writes it anyway)");
      return kRefused;
    }
    console.Error("note: writing " + *out +
                  " although the check refused the export (--force)");
  }
  // Nothing here has to erase the progress line: both Error() and Line(), one of which follows on
  // each path, call EndProgress() before writing.
  if (read.large) {
    console.Progress("writing " + *out + ": " +
                     std::to_string(document->TransactionCount()) +
                     " transactions");
  }
  // Export writes a temporary file and renames it over OUT only once it is
  // complete, so a failure leaves no partial OUT and keeps an older one.
  if (!serializer->Export(*document, *out_name)) {
    console.Error(*out + ": not written: " + serializer->LastError().ToUtf8());
    return kFailure;
  }
  console.Line("Wrote " + *out + " (" + FormatName(format) + ", " +
               TransferSummary(*document) + ")");
  return kSuccess;
}

}  // namespace

// The initialisers follow the member order of Command; the two ones are the least and the greatest
// operand count. ORVSEPA_HEADER_OPTIONS_HELP expands to string literals that the compiler joins
// with their neighbours, so no comma may stand around it.
const Command kConvertCommand = {
    "convert",
    "FILE --to FORMAT -o OUT [--quality LEVEL] [--compact] [--force] "
    "[--message-version 2009|2019] "
    "[header options]",
    "read, check and write a payment file in another format",
    "Reads FILE, checks the export of its document in FORMAT as 'check' does,\n"
    "and writes OUT when the export is allowed. What FILE lacks and a SEPA\n"
    "file needs is made up, with a note on standard error: the message\n"
    "identification, the creation time, the identification of a block (the\n"
    "message's) and the end-to-end identification of a transfer\n"
    "(NOTPROVIDED). OUT is written whole or not at all: a refused check or\n"
    "a failed write leaves no partial OUT, and an existing OUT is kept.\n"
    "\n"
    "Options:\n"
    "  --to FORMAT         sepa, cfonb, collectivites or efci (required)\n"
    "  -o OUT              the file to write (required)\n"
    "  --quality LEVEL     low, normal or strict (default: the level stored "
    "in\n"
    "                      the settings for FORMAT)\n"
    "  --message-version V with --to sepa, 2009 (pain.001.001.03, "
    "pain.008.001.02)\n"
    "                      or 2019 (pain.001.001.09, pain.008.001.08); "
    "default:\n"
    "                      the process's SEPA.MessageVersion, else 2009\n"
    "  --compact           no line ends: XML without indentation, records one\n"
    "                      after the other\n"
    "  --force             write even when the check refuses the "
    "export\n" ORVSEPA_HEADER_OPTIONS_HELP
    "\n"
    "A file of direct debits is written by the direct debit writer of\n"
    "FORMAT (sepa, cfonb or collectivites), completed in the same way: it\n"
    "never becomes a credit transfer file, and --to efci is refused for it.\n"
    "\n"
    "Exit status: 0 when OUT was written, 1 when the check refused the export\n"
    "or FILE is not a payment file, 2 on a usage error or a file that\n"
    "cannot be read or written.",
    kOptions,
    1,
    1,
    RunConvert,
};

}  // namespace orvsepa::tool
