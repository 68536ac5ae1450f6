// orvsepa show FILE: a payment file printed for a person.
#include "commands.h"
#include "document_printer.h"
#include "formats.h"
#include "input_file.h"

namespace orvsepa::tool {
namespace {

// Operands()[0] exists because RunCommand turns away fewer operands than the minimum of one set in
// kShowCommand.
int RunShow(const Console& console, const Arguments& arguments) {
  const std::string& path = arguments.Operands()[0];
  ReadResult read = ReadPaymentFile(console, path);
  // ReadPaymentFile has already reported the failure, so its exit status is passed on before
  // either document pointer is used.
  if (read.status != kSuccess) return read.status;
  // A successful read fills either debits or document, so this test must come before document is
  // dereferenced below. The early return keeps a direct debit file from reaching the credit
  // transfer printer.
  if (read.debits != nullptr) {
    console.Line("File:             " + path + " (" +
                 FormatName(read.DebitFormat()) + ")");
    PrintDirectDebit(console, *read.debits);
    return kSuccess;
  }
  console.Line("File:             " + path + " (" + FormatName(read.format) +
               ")");
  PrintCreditTransfer(console, *read.document);
  return kSuccess;
}

}  // namespace

// The empty braces mean the command has no option of its own, and the two ones are the least and
// the most operands RunCommand accepts.
const Command kShowCommand = {
    "show",
    "FILE",
    "print a payment file of any supported format",
    "Reads FILE in the format recognised from its content and prints the\n"
    "document: the header, each block (debtor, account, bank, date, ultimate\n"
    "debtor, category purpose) with its transactions (creditor, account,\n"
    "bank, amount, remittance text, ultimate parties, purpose) and its total,\n"
    "then the file's total. Totals are given per currency, never added\n"
    "across currencies. An XML file without XML declaration is\n"
    "given to the SEPA reader, with a note on standard error.\n"
    "\n"
    "A file of direct debits (SEPA pain.008, CFONB) is shown as collections\n"
    "from debtors: each block's creditor, account, bank, creditor\n"
    "identifier and collection date, each debit's debtor, account, bank,\n"
    "amount, mandate and text. A public-sector file, whose two kinds share\n"
    "one layout, is shown as credit transfers.\n"
    "\n"
    "Exit status: 0 when the file was read, 1 when it is not a payment file\n"
    "of a supported format, 2 when it cannot be read.",
    {},
    1,
    1,
    RunShow,
};

}  // namespace orvsepa::tool
