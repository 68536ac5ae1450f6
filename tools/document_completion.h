// What convert and check give a document read from a file before its export:
// the header and issuer given on the command line, and the identifications a
// file of another format may lack.
#ifndef ORVSEPA_TOOLS_DOCUMENT_COMPLETION_H_
#define ORVSEPA_TOOLS_DOCUMENT_COMPLETION_H_

#include <memory>
#include <optional>
#include <string>

#include "arguments.h"
#include "console.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"

namespace orvsepa::tool {

// The options --message-id, --created, --issuer and --initiating-party, as
// given (texts converted to Windows-1252).
struct HeaderOptions {
  std::optional<Chaine> message_id;
  std::optional<ETimeStamp> created;
  std::optional<Chaine> issuer;
  std::optional<Chaine> initiating_party;
};

// Reads the options; reports a usage error and returns nullopt when one
// cannot be used (a text with characters Windows-1252 lacks, a time that is
// not ISO 8601).
std::optional<HeaderOptions> ParseHeaderOptions(const Console& console,
                                                const Arguments& arguments);

// A copy of document with the options applied, then, for what is still
// missing, the values a SEPA file needs and that fixed-width files do not
// hold: a new message identification ("ORVSEPA:" and the time), the creation
// time (now), each block's identification (the message identification, with
// "-n" for block n of several) and the end-to-end identification
// "NOTPROVIDED", the standard's value for a transaction without reference. Each
// kind of value made up is noted on the console, once, naming path.
std::unique_ptr<ECreditTransferData> CompleteDocument(
    const Console& console, const std::string& path,
    const ECreditTransferData& document, const HeaderOptions& options);
std::unique_ptr<EDirectDebitData> CompleteDocument(
    const Console& console, const std::string& path,
    const EDirectDebitData& document, const HeaderOptions& options);

// The lines of the options, for the help of the commands that take them.
#define ORVSEPA_HEADER_OPTIONS_HELP                                          \
  "  --message-id ID     the message identification (default: the file's,\n" \
  "                      else \"ORVSEPA:\" and the time)\n"                  \
  "  --created TIME      the creation time in ISO 8601, "                    \
  "2024-06-03T09:30:00Z\n"                                                   \
  "                      (local time without zone; default: the file's,\n"   \
  "                      else now)\n"                                        \
  "  --issuer NUMBER     the CFONB issuer number of every block\n"           \
  "  --initiating-party NAME\n"                                              \
  "                      the name of the party that sends the file\n"

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_DOCUMENT_COMPLETION_H_
