#include "orvsepa/serializers/sepa/payment_status_match.h"

#include <string_view>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/model/payment_information.h"
#include "orvsepa/model/transaction_information.h"

namespace {

using EReport = EPaymentStatusReport;

Chaine AmountText(const ECurrency& amount) {
  return amount == ECurrency() ? Chaine("0.00") : amount.ToText(2, 34, ".");
}

// "pain.001" or "pain.008": the message family of a message name, written
// in any case ("pain.001.001.03", "PAIN.008.001.02", "pain.001").
std::string_view Family(const Chaine& message_name) {
  const Chaine upper = message_name.Left(8).ToUpper();
  if (upper == "PAIN.001") return "pain.001";
  if (upper == "PAIN.008") return "pain.008";
  return {};
}

}  // namespace

EPaymentStatusMatch::EPaymentStatusMatch(const EPaymentStatusReport& report,
                                         const EPaymentData& document) {
  // The document's kind gives its blocks and transactions.
  if (const auto* transfers =
          dynamic_cast<const ECreditTransferData*>(&document)) {
    Collect(*transfers);
  } else if (const auto* debits =
                 dynamic_cast<const EDirectDebitData*>(&document)) {
    Collect(*debits);
  }
  CheckMessage(report, document);
  if (!AnswersDocument()) return;
  for (CTransactionOutcome& outcome : transactions_) {
    outcome.status_ = report.GroupStatus();
    outcome.outcome_ = EReport::StatusOutcome(report.GroupStatus());
    for (unsigned int i = 0; i < report.GroupReasonCount(); ++i) {
      outcome.reasons_.push_back(report.GroupReason(i));
    }
  }
  for (unsigned int p = 0; p < report.PaymentInformationCount(); ++p) {
    ApplyPayment(report.PaymentInformation(p), p);
  }
}

template <typename Document>
void EPaymentStatusMatch::Collect(const Document& document) {
  for (unsigned int p = 0; p < document.PaymentsCount(); ++p) {
    const auto& payment = document.Payment(p);
    payment_ids_.push_back(payment.PaymentInformationIdentification());
    for (unsigned int t = 0; t < payment.TransactionCount(); ++t) {
      const auto& transaction = payment.Transaction(t);
      CTransactionOutcome outcome;
      outcome.payment_index_ = p;
      outcome.transaction_index_ = t;
      outcome.payment_id_ = payment.PaymentInformationIdentification();
      outcome.end_to_end_id_ =
          transaction.PaymentIdentification().EndToEndIdentification();
      outcome.instruction_id_ =
          transaction.PaymentIdentification().InstructionIdentification();
      outcome.amount_ = transaction.ControlSum();
      transactions_.push_back(std::move(outcome));
    }
  }
}

void EPaymentStatusMatch::CheckMessage(const EPaymentStatusReport& report,
                                       const EPaymentData& document) {
  if (report.OriginalMessageIdentification() !=
      document.MessageIdentification()) {
    mismatch_reason_ = Chaine::Format(
        "Le compte rendu r\xE9pond au message \"%s\", le document est le "
        "message \"%s\"",
        report.OriginalMessageIdentification().c_str(),
        document.MessageIdentification().c_str());
    return;
  }
  const bool is_direct_debit =
      dynamic_cast<const EDirectDebitData*>(&document) != nullptr;
  const std::string_view family =
      Family(report.OriginalMessageNameIdentification());
  if (family == (is_direct_debit ? "pain.001" : "pain.008")) {
    mismatch_reason_ = Chaine::Format(
        "Le compte rendu r\xE9pond \xE0 un message %s, le document est %s",
        report.OriginalMessageNameIdentification().c_str(),
        is_direct_debit ? "un pr\xE9l\xE8vement" : "un virement");
    return;
  }
  if (report.HasOriginalNumberOfTransactions() &&
      report.OriginalNumberOfTransactions() !=
          static_cast<int64_t>(transactions_.size())) {
    mismatch_reason_ = Chaine::Format(
        "Le compte rendu compte %lld transactions, le document en contient "
        "%zu",
        static_cast<long long>(report.OriginalNumberOfTransactions()),
        transactions_.size());
    return;
  }
  if (report.HasOriginalControlSum() &&
      report.OriginalControlSum() != document.ControlSum()) {
    mismatch_reason_ = Chaine::Format(
        "Le compte rendu donne un montant de contr\xF4le de %s, le document "
        "de %s",
        AmountText(report.OriginalControlSum()).c_str(),
        AmountText(document.ControlSum()).c_str());
  }
}

void EPaymentStatusMatch::ApplyPayment(
    const EPaymentStatusReport::CPaymentInformationStatus& payment,
    unsigned int payment_index) {
  const Chaine& payment_id = payment.OriginalPaymentInformationIdentification();
  int found = -1;
  unsigned int matches = 0;
  for (size_t p = 0; p < payment_ids_.size(); ++p) {
    if (payment_ids_[p] == payment_id) {
      found = static_cast<int>(p);
      ++matches;
    }
  }
  if (matches != 1) {
    AddUnmatched(
        payment_index, false, 0,
        Chaine::Format(matches == 0 ? "Le bloc \"%s\" n'est pas dans le "
                                      "document"
                                    : "Le bloc \"%s\" figure plusieurs fois "
                                      "dans le document",
                       payment_id.c_str()));
    return;
  }
  std::vector<size_t> block;
  for (size_t i = 0; i < transactions_.size(); ++i) {
    if (transactions_[i].payment_index_ == static_cast<unsigned int>(found)) {
      block.push_back(i);
    }
  }
  // A block's status replaces the group's for all its transactions.
  if (!payment.PaymentInformationStatus().IsEmpty()) {
    for (size_t i : block) {
      CTransactionOutcome& outcome = transactions_[i];
      outcome.status_ = payment.PaymentInformationStatus();
      outcome.outcome_ = EReport::StatusOutcome(outcome.status_);
      outcome.reasons_.clear();
      for (unsigned int r = 0; r < payment.ReasonCount(); ++r) {
        outcome.reasons_.push_back(payment.Reason(r));
      }
    }
  }
  for (unsigned int t = 0; t < payment.TransactionCount(); ++t) {
    const EReport::CTransactionStatus& answer = payment.Transaction(t);
    Chaine reason;
    const int index = FindTransaction(block, answer, payment_id, reason);
    if (index < 0) {
      AddUnmatched(payment_index, true, t, reason);
      continue;
    }
    CTransactionOutcome& outcome = transactions_[static_cast<size_t>(index)];
    outcome.answered_ = true;
    if (!answer.TransactionStatus().IsEmpty()) {
      outcome.status_ = answer.TransactionStatus();
      outcome.outcome_ = EReport::StatusOutcome(outcome.status_);
      outcome.reasons_.clear();
    }
    for (unsigned int r = 0; r < answer.ReasonCount(); ++r) {
      outcome.reasons_.push_back(answer.Reason(r));
    }
  }
}

int EPaymentStatusMatch::FindTransaction(
    const std::vector<size_t>& block,
    const EPaymentStatusReport::CTransactionStatus& answer,
    const Chaine& payment_id, Chaine& reason) const {
  const Chaine& end_to_end = answer.OriginalEndToEndIdentification();
  const Chaine& instruction = answer.OriginalInstructionIdentification();
  if (end_to_end.IsEmpty() && instruction.IsEmpty()) {
    reason = Chaine::Format(
        "Une transaction du bloc \"%s\" ne donne ni r\xE9"
        "f\xE9rence de bout "
        "en bout ni identification d'instruction",
        payment_id.c_str());
    return -1;
  }
  // The end-to-end identification decides; where it repeats in the block
  // (or is missing from the report), the instruction identification.
  std::vector<size_t> candidates;
  for (size_t i : block) {
    if (end_to_end.IsEmpty() || transactions_[i].end_to_end_id_ == end_to_end) {
      candidates.push_back(i);
    }
  }
  if (candidates.size() > 1 || end_to_end.IsEmpty()) {
    std::vector<size_t> narrowed;
    for (size_t i : candidates) {
      if (!instruction.IsEmpty() &&
          transactions_[i].instruction_id_ == instruction) {
        narrowed.push_back(i);
      }
    }
    if (!narrowed.empty() || end_to_end.IsEmpty()) candidates = narrowed;
  }
  const Chaine named = end_to_end.IsEmpty() ? instruction : end_to_end;
  if (candidates.empty()) {
    reason = Chaine::Format(
        "La transaction \"%s\" n'est pas dans le bloc \"%s\" du document",
        named.c_str(), payment_id.c_str());
    return -1;
  }
  if (candidates.size() > 1) {
    reason = Chaine::Format(
        "La r\xE9"
        "f\xE9rence \"%s\" figure plusieurs fois dans le bloc \"%s\" "
        "sans identification d'instruction qui les distingue",
        named.c_str(), payment_id.c_str());
    return -1;
  }
  const CTransactionOutcome& outcome = transactions_[candidates.front()];
  if (outcome.answered_) {
    reason = Chaine::Format(
        "La transaction \"%s\" du bloc \"%s\" re\xE7oit plus d'une r\xE9ponse",
        named.c_str(), payment_id.c_str());
    return -1;
  }
  if (answer.HasOriginalAmount() &&
      answer.OriginalAmount() != outcome.amount_) {
    reason = Chaine::Format(
        "Le montant d'origine de la transaction \"%s\" (%s) n'est pas celui du "
        "document (%s)",
        named.c_str(), AmountText(answer.OriginalAmount()).c_str(),
        AmountText(outcome.amount_).c_str());
    return -1;
  }
  return static_cast<int>(candidates.front());
}

void EPaymentStatusMatch::AddUnmatched(unsigned int payment_index,
                                       bool is_transaction,
                                       unsigned int transaction_index,
                                       const Chaine& reason) {
  CUnmatched unmatched;
  unmatched.payment_index_ = payment_index;
  unmatched.is_transaction_ = is_transaction;
  unmatched.transaction_index_ = transaction_index;
  unmatched.reason_ = reason;
  unmatched_.push_back(std::move(unmatched));
}

unsigned int EPaymentStatusMatch::Count(
    EPaymentStatusReport::Outcome outcome) const {
  unsigned int count = 0;
  for (const CTransactionOutcome& transaction : transactions_) {
    if (transaction.outcome_ == outcome) ++count;
  }
  return count;
}
