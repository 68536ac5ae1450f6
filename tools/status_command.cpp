// orvsepa status REPORT [--against SENT-FILE]: a bank's payment status report
// printed for a person and, with the file it answers, each transaction sent
// with its outcome.
#include <memory>
#include <string>

#include "commands.h"
#include "input_file.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/credit_transfer_serializer.h"
#include "orvsepa/serializers/direct_debit_serializer.h"
#include "orvsepa/serializers/sepa/payment_status_match.h"
#include "orvsepa/serializers/sepa/payment_status_report.h"

namespace orvsepa::tool {
namespace {

using EReport = EPaymentStatusReport;

// The flag true marks an option that takes a value, here the path RunStatus fetches with
// Value("--against").
constexpr OptionSpec kStatusOptions[] = {{"--against", true}};

// Zero is written out here as "0.00" and does not go through ToText. The currency is not part of
// the result, so a caller that wants it shown appends it, as PrintTransaction does.
std::string Amount(const ECurrency& amount) {
  return amount == ECurrency() ? "0.00" : amount.ToText(2, 34, ".").ToUtf8();
}

// "RJCT (Rejet)", "XXXX" for a status not known, "(none)".
std::string StatusLabel(const Chaine& status) {
  if (status.IsEmpty()) return "(none)";
  const Chaine text = EReport::StatusText(status);
  return status.ToUtf8() + (text.IsEmpty() ? "" : " (" + text.ToUtf8() + ")");
}

// Pending leaves the switch for the final return, so a value outside the three enumerators also
// reads as "pending" and can never pass for an acceptance.
const char* OutcomeName(EReport::Outcome outcome) {
  switch (outcome) {
    case EReport::OutcomeAccepted:
      return "accepted";
    case EReport::OutcomeRejected:
      return "rejected";
    case EReport::OutcomePending:
      break;
  }
  return "pending";
}

// "AC04 Compte clôturé", "BQ-117 (bank's own reason)", then the lines of
// additional information.
void PrintReason(const Console& console, const EReport::CStatusReason& reason,
                 const std::string& indent) {
  std::string line = indent + "reason: ";
  // A standard code wins over the bank's own reason: when a reason carries both, only the code and
  // its text are printed.
  if (!reason.Code().IsEmpty()) {
    line += reason.Code().ToUtf8();
    if (!reason.Text().IsEmpty()) line += " " + reason.Text().ToUtf8();
  } else if (!reason.Proprietary().IsEmpty()) {
    line += reason.Proprietary().ToUtf8() + " (bank's own reason)";
  } else {
    line += "(no code)";
  }
  if (!reason.OriginatorName().IsEmpty()) {
    line += ", from " + reason.OriginatorName().ToUtf8();
  }
  console.Line(line);
  // Additional lines sit two spaces deeper than their reason: under a transaction, whose reasons
  // are indented by four, they start after six.
  for (unsigned int i = 0; i < reason.AdditionalInformationCount(); ++i) {
    console.Line(indent + "  " + reason.AdditionalInformation(i).ToUtf8());
  }
}

// Serves a part that offers ReasonCount() and Reason(i), such as a block. The report names its
// group reasons differently, so PrintReport loops over those itself.
template <typename Part>
void PrintReasons(const Console& console, const Part& part,
                  const std::string& indent) {
  for (unsigned int i = 0; i < part.ReasonCount(); ++i) {
    PrintReason(console, part.Reason(i), indent);
  }
}

// Builds one line from the fields the report gives, then lists the reasons beneath it. A rejected
// transaction may read "  Transaction E2E-1: RJCT (Rejet), 10.00 EUR"; absent parts leave no gap
// or empty brackets, except that a missing end-to-end id is said to be missing.
void PrintTransaction(const Console& console,
                      const EReport::CTransactionStatus& transaction) {
  std::string line =
      "  Transaction " +
      (transaction.OriginalEndToEndIdentification().IsEmpty()
           ? std::string("(no end-to-end id)")
           : transaction.OriginalEndToEndIdentification().ToUtf8());
  if (!transaction.OriginalInstructionIdentification().IsEmpty()) {
    line += " (instruction " +
            transaction.OriginalInstructionIdentification().ToUtf8() + ")";
  }
  line += ": " + StatusLabel(transaction.TransactionStatus());
  // Presence is asked for separately because Amount prints zero as "0.00", which would make an
  // absent amount look like a real one.
  if (transaction.HasOriginalAmount()) {
    line += ", " + Amount(transaction.OriginalAmount()) + " " +
            transaction.OriginalCurrency().ToUtf8();
  }
  if (!transaction.OriginalRequestedDate().IsEmpty()) {
    line += ", requested for " +
            transaction.OriginalRequestedDate().Format("yyyy-MM-dd").ToUtf8();
  }
  console.Line(line);
  for (unsigned int r = 0; r < transaction.ReasonCount(); ++r) {
    PrintReason(console, transaction.Reason(r), "    ");
  }
}

// Prints from the outside in: the message and what it answers, the group status with its reasons,
// then each block followed by its transactions. It only prints; the exit status is worked out by
// AcceptsAll or PrintMatch.
void PrintReport(const Console& console, const EReport& report) {
  console.Line(
      "Report:           " + report.MessageIdentification().ToUtf8() + ", " +
      report.CreationDateTime().Format("yyyy-MM-dd hh:mm:ss", false).ToUtf8() +
      (report.Version() == EReport::MessageVersion2019 ? " (pain.002.001.10)"
                                                       : " (pain.002.001.03)"));
  std::string answers =
      "Answers:          " + report.OriginalMessageIdentification().ToUtf8() +
      " (" + report.OriginalMessageNameIdentification().ToUtf8() + ")";
  // The count and the control sum are optional in the report, so each is printed only when present
  // and not as a misleading zero.
  if (report.HasOriginalNumberOfTransactions()) {
    answers += ", " + std::to_string(report.OriginalNumberOfTransactions()) +
               " transactions";
  }
  if (report.HasOriginalControlSum()) {
    answers += ", " + Amount(report.OriginalControlSum());
  }
  console.Line(answers);
  console.Line("Group status:     " + StatusLabel(report.GroupStatus()));
  for (unsigned int i = 0; i < report.GroupReasonCount(); ++i) {
    PrintReason(console, report.GroupReason(i), "  ");
  }
  for (unsigned int p = 0; p < report.PaymentInformationCount(); ++p) {
    const auto& payment = report.PaymentInformation(p);
    console.Line("Block " +
                 payment.OriginalPaymentInformationIdentification().ToUtf8() +
                 ": " + StatusLabel(payment.PaymentInformationStatus()));
    PrintReasons(console, payment, "  ");
    for (unsigned int t = 0; t < payment.TransactionCount(); ++t) {
      PrintTransaction(console, payment.Transaction(t));
    }
  }
}

// Whether everything the report says is an acceptance. A report without a
// group status speaks through its blocks and transactions: it accepts
// everything when it gives at least one status and all accept.
bool AcceptsAll(const EReport& report) {
  bool any = false;
  bool accepted = true;
  // Folds one status into the verdict. An empty status is skipped and counts neither for nor
  // against, and accepted can only go from true to false, so one rejected or pending status
  // anywhere decides the result whatever the order.
  const auto take = [&](const Chaine& status) {
    if (status.IsEmpty()) return;
    any = true;
    accepted =
        accepted && EReport::StatusOutcome(status) == EReport::OutcomeAccepted;
  };
  take(report.GroupStatus());
  for (unsigned int p = 0; p < report.PaymentInformationCount(); ++p) {
    const auto& payment = report.PaymentInformation(p);
    take(payment.PaymentInformationStatus());
    for (unsigned int t = 0; t < payment.TransactionCount(); ++t) {
      take(payment.Transaction(t).TransactionStatus());
    }
  }
  // Without any, a report that gives no status at all would count as accepted, since accepted
  // starts out true. An accepted block holding one rejected transaction gives any true and
  // accepted false, hence false.
  return any && accepted;
}

// Prints the outcome of each transaction of the sent file and returns the command's exit status,
// which rests on the match alone.
int PrintMatch(const Console& console, const EPaymentStatusMatch& match,
               const std::string& sent_path) {
  console.Line("");
  console.Line("Against " + sent_path + ":");
  // When the report answers another message, outcomes for this file would mean nothing, so the
  // mismatch is reported as an error and the listing is left out.
  if (!match.AnswersDocument()) {
    console.Error(sent_path + ": the report answers another message: " +
                  match.MismatchReason().ToUtf8());
    return kRefused;
  }
  for (unsigned int i = 0; i < match.TransactionCount(); ++i) {
    const auto& outcome = match.Transaction(i);
    std::string line = "  " + std::string(OutcomeName(outcome.Outcome())) +
                       "  " +
                       outcome.PaymentInformationIdentification().ToUtf8() +
                       "  " + outcome.EndToEndIdentification().ToUtf8() + "  " +
                       Amount(outcome.Amount());
    if (!outcome.Status().IsEmpty()) line += "  " + outcome.Status().ToUtf8();
    console.Line(line);
    for (unsigned int r = 0; r < outcome.ReasonCount(); ++r) {
      PrintReason(console, outcome.Reason(r), "    ");
    }
  }
  // These are entries of the report that found no transaction in the sent file; they have no
  // outcome and are counted apart from the three outcome totals.
  for (unsigned int i = 0; i < match.UnmatchedCount(); ++i) {
    console.Line("  not matched: " + match.Unmatched(i).Reason().ToUtf8());
  }
  const unsigned int accepted = match.Count(EReport::OutcomeAccepted);
  console.Line(
      "Outcome:          " + std::to_string(accepted) + " accepted, " +
      std::to_string(match.Count(EReport::OutcomeRejected)) + " rejected, " +
      std::to_string(match.Count(EReport::OutcomePending)) + " pending, " +
      std::to_string(match.UnmatchedCount()) + " not matched");
  // Both conditions are needed: with three transactions sent and all three accepted, one unmatched
  // entry still gives kRefused, and so does a single pending transaction.
  return accepted == match.TransactionCount() && match.UnmatchedCount() == 0
             ? kSuccess
             : kRefused;
}

// The document read from the sent file, of the kind its content shows: the
// kind the report answers is tried first, then the other, so that a file of
// the other kind is matched and said to answer another message. Null when
// neither reads it, which is reported with the first kind's reason.
std::unique_ptr<EPaymentData> ReadSentFile(const Console& console,
                                           const EReport& report,
                                           const std::string& path) {
  // This check must stay first, because the next line dereferences the optional from
  // LibraryFileName without testing it. It has reported the problem itself when it fails.
  if (!CheckInputFile(console, path)) return nullptr;
  const Chaine name = *LibraryFileName(path);
  // Eight characters hold the message kind without its version: "pain.008.001.02" is cut to
  // "pain.008" and compared in upper case. Any other name, an empty one included, has credit
  // transfers tried first.
  const bool debits_first =
      report.OriginalMessageNameIdentification().Left(8).ToUpper() ==
      "PAIN.008";
  // Each reader writes to its own reason, so the second attempt cannot overwrite the explanation
  // of the first, which is the one reported.
  Chaine transfers_reason;
  Chaine debits_reason;
  // The reader's raw pointer is owned from here on. Both lambdas return the common base type,
  // which lets the two attempts be run in either order.
  const auto read_transfers = [&]() -> std::unique_ptr<EPaymentData> {
    return std::unique_ptr<EPaymentData>(
        ECreditTransferSerializer::Read(name, transfers_reason));
  };
  const auto read_debits = [&]() -> std::unique_ptr<EPaymentData> {
    return std::unique_ptr<EPaymentData>(
        EDirectDebitSerializer::Read(name, debits_reason));
  };
  std::unique_ptr<EPaymentData> document =
      debits_first ? read_debits() : read_transfers();
  // The second reader runs only after the first has failed, so a file the expected reader accepts
  // is never parsed twice.
  if (document == nullptr) {
    document = debits_first ? read_transfers() : read_debits();
  }
  if (document == nullptr) {
    console.Error(path +
                  ": not a readable credit transfer or direct debit "
                  "file: " +
                  (debits_first ? debits_reason : transfers_reason).ToUtf8());
  }
  return document;
}

// Does all the reading first, then the printing, then gives the verdict. Files that cannot be read
// end in kFailure, while kRefused is kept for reports that were read but do not accept everything.
int RunStatus(const Console& console, const Arguments& arguments) {
  const std::string& path = arguments.Operands()[0];
  if (!CheckInputFile(console, path)) return kFailure;
  EReport report;
  // The name can be dereferenced because CheckInputFile has accepted the path just above.
  if (!report.Read(*LibraryFileName(path))) {
    console.Error(path + ": " + report.LastError().ToUtf8());
    return kFailure;
  }
  const std::optional<std::string> sent_path = arguments.Value("--against");
  std::unique_ptr<EPaymentData> sent;
  if (sent_path) {
    // The sent file is read before anything is printed, so that a reading
    // error comes alone.
    sent = ReadSentFile(console, report, *sent_path);
    // ReadSentFile has already said why it failed, so nothing is added here.
    if (sent == nullptr) return kFailure;
  }
  console.Line("File:             " + path);
  PrintReport(console, report);
  // Without a sent file the verdict comes from the report's own statuses. With one, PrintMatch
  // decides, so a transaction the report leaves pending or an entry matching nothing also counts.
  if (!sent) return AcceptsAll(report) ? kSuccess : kRefused;
  // The temporary match lives until PrintMatch returns, and the report and sent document it is
  // built from outlive it.
  return PrintMatch(console, EPaymentStatusMatch(report, *sent), *sent_path);
}

}  // namespace

// Exactly one operand, the report, is accepted; the sent file comes in through the option and does
// not count as an operand.
const Command kStatusCommand = {
    "status",
    "REPORT [--against SENT-FILE]",
    "print a bank's payment status report (pain.002)",
    "Reads REPORT, a customer payment status report (pain.002.001.03 or\n"
    "pain.002.001.10), and prints what it answers, the group's status, then\n"
    "each block and transaction it names with its status and reasons, each\n"
    "reason code with its French text.\n"
    "\n"
    "--against SENT-FILE  the file the report answers, credit transfers or\n"
    "                     direct debits in any format read: each of its\n"
    "                     transactions is printed with its outcome\n"
    "                     (accepted, rejected or pending) and reasons, then\n"
    "                     what the report names that matches nothing.\n"
    "\n"
    "Exit status: 0 when everything is accepted, 1 when something is\n"
    "rejected, pending or not matched, or when the report answers another\n"
    "message, 2 on a usage error or a file that cannot be read.",
    kStatusOptions,
    1,
    1,
    RunStatus,
};

}  // namespace orvsepa::tool
