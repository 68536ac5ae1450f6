// orvsepa status REPORT [--against SENT-FILE]: a bank's payment status report
// printed for a person and, with the file it answers, each transaction sent
// with its outcome.
#include <string>

#include "commands.h"
#include "input_file.h"
#include "orvsepa/serializers/sepa/payment_status_match.h"
#include "orvsepa/serializers/sepa/payment_status_report.h"

namespace orvsepa::tool {
namespace {

using EReport = EPaymentStatusReport;

constexpr OptionSpec kStatusOptions[] = {{"--against", true}};

std::string Amount(const ECurrency& amount) {
  return amount == ECurrency() ? "0.00" : amount.ToText(2, 34, ".").ToUtf8();
}

// "RJCT (Rejet)", "XXXX" for a status not known, "(none)".
std::string StatusLabel(const Chaine& status) {
  if (status.IsEmpty()) return "(none)";
  const Chaine text = EReport::StatusText(status);
  return status.ToUtf8() + (text.IsEmpty() ? "" : " (" + text.ToUtf8() + ")");
}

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
  for (unsigned int i = 0; i < reason.AdditionalInformationCount(); ++i) {
    console.Line(indent + "  " + reason.AdditionalInformation(i).ToUtf8());
  }
}

template <typename Part>
void PrintReasons(const Console& console, const Part& part,
                  const std::string& indent) {
  for (unsigned int i = 0; i < part.ReasonCount(); ++i) {
    PrintReason(console, part.Reason(i), indent);
  }
}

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

void PrintReport(const Console& console, const EReport& report) {
  console.Line(
      "Report:           " + report.MessageIdentification().ToUtf8() + ", " +
      report.CreationDateTime().Format("yyyy-MM-dd hh:mm:ss", false).ToUtf8() +
      (report.Version() == EReport::MessageVersion2019 ? " (pain.002.001.10)"
                                                       : " (pain.002.001.03)"));
  std::string answers =
      "Answers:          " + report.OriginalMessageIdentification().ToUtf8() +
      " (" + report.OriginalMessageNameIdentification().ToUtf8() + ")";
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
  return any && accepted;
}

int PrintMatch(const Console& console, const EPaymentStatusMatch& match,
               const std::string& sent_path) {
  console.Line("");
  console.Line("Against " + sent_path + ":");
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
  for (unsigned int i = 0; i < match.UnmatchedCount(); ++i) {
    console.Line("  not matched: " + match.Unmatched(i).Reason().ToUtf8());
  }
  const unsigned int accepted = match.Count(EReport::OutcomeAccepted);
  console.Line(
      "Outcome:          " + std::to_string(accepted) + " accepted, " +
      std::to_string(match.Count(EReport::OutcomeRejected)) + " rejected, " +
      std::to_string(match.Count(EReport::OutcomePending)) + " pending, " +
      std::to_string(match.UnmatchedCount()) + " not matched");
  return accepted == match.TransactionCount() && match.UnmatchedCount() == 0
             ? kSuccess
             : kRefused;
}

int RunStatus(const Console& console, const Arguments& arguments) {
  const std::string& path = arguments.Operands()[0];
  if (!CheckInputFile(console, path)) return kFailure;
  EReport report;
  if (!report.Read(*LibraryFileName(path))) {
    console.Error(path + ": " + report.LastError().ToUtf8());
    return kFailure;
  }
  const std::optional<std::string> sent = arguments.Value("--against");
  ReadResult read;
  if (sent) {
    // The sent file is read before anything is printed, so that a reading
    // error comes alone.
    read = ReadCreditTransferFile(console, *sent);
    if (read.status != kSuccess) return kFailure;
  }
  console.Line("File:             " + path);
  PrintReport(console, report);
  if (!sent) return AcceptsAll(report) ? kSuccess : kRefused;
  return PrintMatch(console, EPaymentStatusMatch(report, *read.document),
                    *sent);
}

}  // namespace

const Command kStatusCommand = {
    "status",
    "REPORT [--against SENT-FILE]",
    "print a bank's payment status report (pain.002)",
    "Reads REPORT, a customer payment status report (pain.002.001.03 or\n"
    "pain.002.001.10), and prints what it answers, the group's status, then\n"
    "each block and transaction it names with its status and reasons, each\n"
    "reason code with its French text.\n"
    "\n"
    "--against SENT-FILE  the credit transfer file the report answers: each\n"
    "                     of its transactions is printed with its outcome\n"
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
