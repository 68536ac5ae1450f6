// The files the orvsepa tool is given: whether they can be read, and the
// reading of a credit transfer file of any supported format.
#ifndef ORVSEPA_TOOLS_INPUT_FILE_H_
#define ORVSEPA_TOOLS_INPUT_FILE_H_

#include <memory>
#include <optional>
#include <string>

#include "console.h"
#include "formats.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"

namespace orvsepa::tool {

// The library's name of a file the tool was given in UTF-8, or nullopt when
// the name holds a character Windows-1252 lacks (the library would open
// another file).
std::optional<Chaine> LibraryFileName(const std::string& path);

// Why the file at path cannot be read, as a phrase that follows its name
// ("no such file", "is a folder, not a file", "no read permission"), or
// nullopt when it is a regular file that can be opened for reading.
std::optional<std::string> ReadProblem(const std::string& path);

// Reports on the console why the file cannot be given to the library; false
// then, true when it can.
[[nodiscard]] bool CheckInputFile(const Console& console,
                                  const std::string& path);

// A credit transfer document read from a file, or the exit status of the
// failure, which is already reported on the console.
struct ReadResult {
  std::unique_ptr<ECreditTransferData> document;
  // Instead of document, for a file of direct debits (ReadPaymentFile).
  std::unique_ptr<EDirectDebitData> debits;
  CreditTransferFormat format = ECreditTransferSerializer::FormatSEPA;
  int status = kSuccess;
  // Whether the file is large enough for progress lines.
  bool large = false;

  // The file's layout as a direct debit format: both kinds number the
  // layouts they share alike.
  DirectDebitFormat DebitFormat() const {
    return static_cast<DirectDebitFormat>(format);
  }
};

// Reads the file in the format recognised from its first characters. A file
// that format recognition leaves out but that starts like XML (one without
// an XML declaration) is given to the SEPA reader, with a note saying so. A
// large file shows the progress of its reading and the count read on the
// console's progress line.
ReadResult ReadCreditTransferFile(const Console& console,
                                  const std::string& path);

// The same, but a file in which the credit transfer reader finds direct
// debits (a pain.008 message, a CFONB direct debit operation code) is read
// by the direct debit reader of its format into debits. A public-sector
// file, whose two kinds share one layout, reads as credit transfers.
ReadResult ReadPaymentFile(const Console& console, const std::string& path);

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_INPUT_FILE_H_
