// orvsepa identify FILE...: the format recognised from each file's content.
#include <algorithm>
#include <string>

#include "commands.h"
#include "formats.h"
#include "input_file.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/payment_serializer.h"
#include "orvsepa/serializers/sepa/payment_status_report.h"

namespace orvsepa::tool {
namespace {

// " pain.008.001.02 (direct debit)" after the name of a SEPA file, from the
// message its namespace names; "not read yet" for a version no reader takes.
std::string MessageText(const Chaine& message, bool readable) {
  if (message.IsEmpty()) return "";
  const std::string name = message.ToUtf8();
  std::string kind = name.starts_with("pain.001.")   ? "credit transfer"
                     : name.starts_with("pain.008.") ? "direct debit"
                                                     : "other message";
  if (!readable) kind += ", not read yet";
  return " " + name + " (" + kind + ")";
}

int RunIdentify(const Console& console, const Arguments& arguments) {
  int status = kSuccess;
  for (const std::string& path : arguments.Operands()) {
    if (!CheckInputFile(console, path)) {
      status = kFailure;
      continue;
    }
    const Chaine name = *LibraryFileName(path);
    int format = ECreditTransferSerializer::IdentifyFormat(name);
    // A status report is XML too: its root tells it from a payment file.
    if ((format < 0 || format == ECreditTransferSerializer::FormatSEPA) &&
        EPaymentStatusReport::IsStatusReport(name)) {
      console.Line(path + ": SEPA status report (pain.002)");
      continue;
    }
    // XML without declaration is SEPA when its root names a message, as the
    // library's readers take it.
    bool readable = false;
    const Chaine message =
        format < 0 || format == ECreditTransferSerializer::FormatSEPA
            ? EPaymentSerializer::IdentifyMessage(name, readable)
            : Chaine();
    if (format < 0 && !message.IsEmpty()) {
      format = ECreditTransferSerializer::FormatSEPA;
    }
    if (format < 0) {
      console.Line(path + ": not recognised");
      status = std::max<int>(status, kRefused);
    } else {
      // The name --to takes first, so that scripts can pass it on.
      console.Line(path + ": " +
                   FormatKey(static_cast<CreditTransferFormat>(format)) +
                   MessageText(message, readable));
    }
  }
  return status;
}

}  // namespace

const Command kIdentifyCommand = {
    "identify",
    "FILE...",
    "print the format recognised from each file's content",
    "Prints one line per FILE: its name and the format recognised from its\n"
    "first characters, named as --to names it (sepa, cfonb, collectivites,\n"
    "efci), or \"not recognised\". A SEPA file is recognised by its XML\n"
    "declaration or the message its root names, which follows the name with\n"
    "its kind (\"sepa pain.008.001.02 (direct debit)\"; \"not read yet\" for\n"
    "a version the library does not read); a bank's payment status report\n"
    "(pain.002) by its root element.\n"
    "\n"
    "Exit status: 0 when every file was recognised, 1 when one was not, 2 "
    "when\n"
    "one could not be read.",
    {},
    1,
    SIZE_MAX,
    RunIdentify,
};

}  // namespace orvsepa::tool
