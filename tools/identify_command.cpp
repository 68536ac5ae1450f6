// orvsepa identify FILE...: the format recognised from each file's content.
#include <algorithm>

#include "commands.h"
#include "formats.h"
#include "input_file.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/sepa/payment_status_report.h"

namespace orvsepa::tool {
namespace {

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
    } else if (format < 0) {
      console.Line(path + ": not recognised");
      status = std::max<int>(status, kRefused);
    } else {
      // The name --to takes, so that scripts can pass it on.
      console.Line(path + ": " +
                   FormatKey(static_cast<CreditTransferFormat>(format)));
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
    "declaration, a bank's payment status report (pain.002) by its root\n"
    "element.\n"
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
