// orvsepa identify FILE...: the format recognised from each file's content.
#include <algorithm>

#include "commands.h"
#include "formats.h"
#include "input_file.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"

namespace orvsepa::tool {
namespace {

// Goes on after a bad file, so every operand gets its line or error, and returns the worst status
// met.
int RunIdentify(const Console& console, const Arguments& arguments) {
  int status = kSuccess;
  for (const std::string& path : arguments.Operands()) {
    if (!CheckInputFile(console, path)) {
      status = kFailure;
      continue;
    }
    int format =
        ECreditTransferSerializer::IdentifyFormat(*LibraryFileName(path));
    if (format < 0) {
      console.Line(path + ": not recognised");
      // Taking the maximum keeps an earlier failure: an unreadable file followed by an
      // unrecognised one still ends with kFailure, the 2 of the help text, not kRefused, the 1.
      status = std::max<int>(status, kRefused);
    } else {
      console.Line(path + ": " +
                   FormatName(static_cast<CreditTransferFormat>(format)));
    }
  }
  return status;
}

}  // namespace

// The help text repeats the statuses RunIdentify returns, so the two must change together. The
// bytes \xC3\xA9 are "é" in UTF-8; the "s" after them ends the escape because it is no hexadecimal
// digit.
const Command kIdentifyCommand = {
    "identify",
    "FILE...",
    "print the format recognised from each file's content",
    "Prints one line per FILE: its name and the format recognised from its\n"
    "first characters (SEPA, CFONB (ETEBAC), Collectivit\xC3\xA9s, EFCI), or\n"
    "\"not recognised\". A SEPA file is recognised by its XML declaration.\n"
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
