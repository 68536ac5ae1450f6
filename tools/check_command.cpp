// orvsepa check FILE [--to FORMAT] [--quality LEVEL]: the findings of
// exporting a payment file, and whether the export is allowed.
#include "commands.h"
#include "export_check.h"
#include "input_file.h"

namespace orvsepa::tool {
namespace {

constexpr OptionSpec kOptions[] = {ORVSEPA_EXPORT_OPTION_SPECS};

int RunCheck(const Console& console, const Arguments& arguments) {
  // The options are parsed before the file is opened, so a bad option ends the command without
  // reading anything.
  std::optional<ExportOptions> options = ParseExportOptions(console, arguments);
  if (!options) return kFailure;
  // Operands()[0] is an unchecked access: at least one operand must be present by the time this
  // function runs.
  ReadResult read = ReadPaymentFile(console, arguments.Operands()[0]);
  if (read.status != kSuccess) return read.status;
  // A non-null debits marks a file of direct debits; otherwise the code below relies on
  // read.document.
  if (read.debits != nullptr) {
    // Has no value until DirectDebitWriter sets it, so it is used only after the null test on the
    // serializer.
    DirectDebitFormat format;
    std::unique_ptr<EDirectDebitSerializer> serializer =
        DirectDebitWriter(console, arguments.Operands()[0], options->format,
                          read.DebitFormat(), format);
    // A missing direct debit writer counts as a refusal, while a missing credit transfer
    // serializer further down counts as a failure; the two give different exit statuses.
    if (serializer == nullptr) return kRefused;
    const std::unique_ptr<EDirectDebitData> document = CompleteDocument(
        console, arguments.Operands()[0], *read.debits, options->header);
    return CheckExport(console, *serializer, format, *document, options->level)
               ? kSuccess
               : kRefused;
  }
  // The format asked for wins over the file's own: a SEPA file with "--to cfonb" is checked as
  // CFONB, and without "--to" as SEPA.
  const CreditTransferFormat format = options->format.value_or(read.format);
  std::unique_ptr<ECreditTransferSerializer> serializer =
      AllocSerializer(console, format);
  if (serializer == nullptr) return kFailure;
  // The check runs on the completed document, not on the one read, so values made up for the
  // header are already in place and are not reported as absent.
  const std::unique_ptr<ECreditTransferData> document = CompleteDocument(
      console, arguments.Operands()[0], *read.document, options->header);
  return CheckExport(console, *serializer, format, *document, options->level)
             ? kSuccess
             : kRefused;
}

}  // namespace

// RunCheck and kOptions have internal linkage, so this entry is how the rest of the tool reaches
// them. ORVSEPA_HEADER_OPTIONS_HELP has to expand to string literals, because it is joined to its
// neighbours at compile time.
const Command kCheckCommand = {
    "check",
    "FILE [--to FORMAT] [--quality low|normal|strict] [header options]",
    "print the findings of exporting a payment file",
    "Reads FILE and checks the export of its document in FORMAT (default: the\n"
    "file's own format). Prints one line per finding (level, context, text),\n"
    "then whether the export is allowed at the quality level: the one given,\n"
    "or the one stored in the settings for FORMAT. What the file lacks and a\n"
    "SEPA file needs is made up as 'convert' makes it up.\n"
    "\n"
    "Options:\n"
    "  --to FORMAT         sepa, cfonb, collectivites or efci\n"
    "  --quality LEVEL     low (critical errors refuse), normal (errors too),\n"
    "                      strict (every finding "
    "refuses)\n" ORVSEPA_HEADER_OPTIONS_HELP
    "\n"
    "The stored levels are kept in $XDG_CONFIG_HOME/orvsepa/BDQL_orvsepa.ini\n"
    "(~/.config/orvsepa when XDG_CONFIG_HOME is not set), in the section\n"
    "named after the tool's version, as CT0 (SEPA), CT1 (CFONB), CT2\n"
    "(Collectivit\xC3\xA9s) or CT3 (EFCI) = 0 (low), 1 (normal) or 2 "
    "(strict).\n"
    "\n"
    "A file of direct debits is checked with the direct debit writer of\n"
    "FORMAT; EFCI, which holds credit transfers only, is refused for it.\n"
    "\n"
    "Exit status: 0 when the export is allowed, 1 when it is refused or the\n"
    "file is not a payment file, 2 on a usage error or a file that\n"
    "cannot be read.",
    kOptions,
    1,
    1,
    RunCheck,
};

}  // namespace orvsepa::tool
