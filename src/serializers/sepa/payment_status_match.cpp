/*
 * Ties a payment status report to the transfer or debit document it answers, and works out the
 * status and reasons of each transaction of the document. The constructor does the work in a fixed
 * order: the transactions are listed flat, the report's header is compared with the document, then
 * statuses are laid down from group to block to transaction, the narrower replacing the wider. A
 * block or transaction of the report that cannot be tied to exactly one of the document's goes to
 * a separate list, with a reason in French.
 */
#include "orvsepa/serializers/sepa/payment_status_match.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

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

// Takes the bytes as they stand, without trimming or folding case, so "A1" and "a1" are different
// identifications.
std::string Key(const Chaine& text) {
  return std::string(text.c_str(), text.Length());
}

using Positions = std::vector<size_t>;
using PositionsByKey = std::unordered_map<std::string, Positions>;

}  // namespace

// Lives only during the constructor, which fills blocks for the whole document and sizes keys
// once, since Keys hands out references into it. The positions in blocks are block numbers, while
// those in a Block's maps are indexes into transactions_.
struct EPaymentStatusMatch::Index {
  // The identification keys of one of the document's blocks, made when the
  // report first names the block.
  struct Block {
    bool made = false;
    bool answered = false;  // by a block of the report
    PositionsByKey by_end_to_end;
    PositionsByKey by_instruction;
    PositionsByKey by_uetr;
  };

  PositionsByKey blocks;  // the document's blocks by identification
  std::vector<Block> keys;

  const Block& Keys(const EPaymentStatusMatch& match, size_t block) {
    Block& found = keys[block];
    if (found.made) return found;
    found.made = true;
    // payment_starts_ has one entry more than there are blocks, so block + 1 is in range for the
    // last block too.
    for (size_t i = match.payment_starts_[block];
         i < match.payment_starts_[block + 1]; ++i) {
      const CTransactionOutcome& transaction = match.transactions_[i];
      found.by_end_to_end[Key(transaction.end_to_end_id_)].push_back(i);
      found.by_instruction[Key(transaction.instruction_id_)].push_back(i);
      // Collect leaves the UETR of debits empty, and indexing empty ones would gather all those
      // transactions under one key.
      if (!transaction.uetr_.IsEmpty()) {
        found.by_uetr[Key(transaction.uetr_)].push_back(i);
      }
    }
    return found;
  }
};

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
  // Needs Collect to have run, as the declared number of transactions is compared with the size of
  // transactions_.
  CheckMessage(report, document);
  if (!AnswersDocument()) return;
  for (CTransactionOutcome& outcome : transactions_) {
    outcome.status_ = report.GroupStatus();
    outcome.outcome_ = EReport::StatusOutcome(report.GroupStatus());
    for (unsigned int i = 0; i < report.GroupReasonCount(); ++i) {
      outcome.reasons_.push_back(report.GroupReason(i));
    }
  }
  Index index;
  for (size_t p = 0; p < payment_ids_.size(); ++p) {
    index.blocks[Key(payment_ids_[p])].push_back(p);
  }
  index.keys.resize(payment_ids_.size());
  for (unsigned int p = 0; p < report.PaymentInformationCount(); ++p) {
    ApplyPayment(report.PaymentInformation(p), p, index);
  }
}

// Flattens the blocks into transactions_ and notes where each one starts. Blocks of 2 and 3
// transactions give payment_starts_ 0, 2, 5, the last entry closing the list: block 1 runs from 2
// up to but not including 5.
template <typename Document>
void EPaymentStatusMatch::Collect(const Document& document) {
  for (unsigned int p = 0; p < document.PaymentsCount(); ++p) {
    const auto& payment = document.Payment(p);
    payment_ids_.push_back(payment.PaymentInformationIdentification());
    payment_starts_.push_back(transactions_.size());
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
      if constexpr (std::is_same_v<Document, ECreditTransferData>) {
        outcome.uetr_ = transaction.UETR();
      }
      transactions_.push_back(std::move(outcome));
    }
  }
  payment_starts_.push_back(transactions_.size());
}

// Keeps the first disagreement found as the reason. The number of transactions and the control sum
// are compared only when the report gives them.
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
  // Only the other family's name is a mismatch: for a debit document pain.001 is refused, while
  // pain.008 passes and so does a name Family does not know.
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

// Lays the answers of one block of the report over the group's. A block that cannot be tied to the
// document is noted once as a whole and changes no transaction.
void EPaymentStatusMatch::ApplyPayment(
    const EPaymentStatusReport::CPaymentInformationStatus& payment,
    unsigned int payment_index, Index& index) {
  const Chaine& payment_id = payment.OriginalPaymentInformationIdentification();
  const auto blocks = index.blocks.find(Key(payment_id));
  const size_t matches =
      blocks == index.blocks.end() ? 0 : blocks->second.size();
  // Taking front() below needs exactly one match, as the identification alone cannot choose among
  // blocks that share it.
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
  const size_t block = blocks->second.front();
  // A second answer for a block is not applied over the first: which one
  // holds would be a guess.
  if (index.keys[block].answered) {
    AddUnmatched(
        payment_index, false, 0,
        Chaine::Format("Le bloc \"%s\" re\xE7oit plus d'une r\xE9ponse",
                       payment_id.c_str()));
    return;
  }
  index.keys[block].answered = true;
  // A block's status replaces the group's for all its transactions.
  if (!payment.PaymentInformationStatus().IsEmpty()) {
    for (size_t i = payment_starts_[block]; i < payment_starts_[block + 1];
         ++i) {
      CTransactionOutcome& outcome = transactions_[i];
      outcome.status_ = payment.PaymentInformationStatus();
      outcome.outcome_ = EReport::StatusOutcome(outcome.status_);
      // Reasons belong to the status they came with, so the group's go when its status does.
      outcome.reasons_.clear();
      for (unsigned int r = 0; r < payment.ReasonCount(); ++r) {
        outcome.reasons_.push_back(payment.Reason(r));
      }
    }
  }
  for (unsigned int t = 0; t < payment.TransactionCount(); ++t) {
    const EReport::CTransactionStatus& answer = payment.Transaction(t);
    Chaine reason;
    const int found = FindTransaction(index, block, answer, payment_id, reason);
    if (found < 0) {
      AddUnmatched(payment_index, true, t, reason);
      continue;
    }
    CTransactionOutcome& outcome = transactions_[static_cast<size_t>(found)];
    // Set only by a transaction's own answer, not by a group or block status; FindTransaction
    // reads it to refuse a second answer.
    outcome.answered_ = true;
    // Without a status of its own the transaction keeps the inherited one, and its reasons are
    // added after the inherited ones. A block at RJCT with reason AC04 and a transaction giving
    // only MS03 end as RJCT with AC04 and MS03.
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

// Gives the position in transactions_ of the one transaction the answer names, or -1 with the
// cause in reason. Marking it as answered is left to ApplyPayment.
int EPaymentStatusMatch::FindTransaction(
    Index& index, size_t block,
    const EPaymentStatusReport::CTransactionStatus& answer,
    const Chaine& payment_id, Chaine& reason) const {
  const Chaine& end_to_end = answer.OriginalEndToEndIdentification();
  const Chaine& instruction = answer.OriginalInstructionIdentification();
  const Chaine& uetr = answer.OriginalUETR();
  if (end_to_end.IsEmpty() && instruction.IsEmpty() && uetr.IsEmpty()) {
    // The literal is cut after the \xE9 because a hex escape takes in every hex digit that
    // follows, and the f of the word is one.
    reason = Chaine::Format(
        "Une transaction du bloc \"%s\" ne donne ni r\xE9"
        "f\xE9rence de bout en bout ni identification d'instruction",
        payment_id.c_str());
    return -1;
  }
  const Index::Block& keys = index.Keys(*this, block);
  static const Positions kNone;
  const auto lookup = [](const PositionsByKey& map,
                         const Chaine& key) -> const Positions& {
    const auto found = map.find(Key(key));
    return found == map.end() ? kNone : found->second;
  };
  // The end-to-end identification decides; where it repeats in the block
  // (or is missing from the report), the instruction identification; where
  // the report gives neither, the UETR of a 2019 credit transfer. Only
  // positions are kept, never copies of a long list of repeats.
  const Positions* candidates = instruction.IsEmpty()
                                    ? &lookup(keys.by_uetr, uetr)
                                    : &lookup(keys.by_instruction, instruction);
  // Declared outside the branch because candidates may point to it until the return.
  Positions narrowed;
  if (!end_to_end.IsEmpty()) {
    // A given end-to-end identification overrides the choice made above, so one the block does not
    // hold is refused even when the instruction identification would match.
    candidates = &lookup(keys.by_end_to_end, end_to_end);
    // If NOTPROVIDED stands at positions 4, 7 and 9 and the instruction identification at 7 and
    // 12, only 7 is left: position 12 has another end-to-end identification.
    if (candidates->size() > 1 && !instruction.IsEmpty()) {
      for (size_t i : lookup(keys.by_instruction, instruction)) {
        if (transactions_[i].end_to_end_id_ == end_to_end) {
          narrowed.push_back(i);
        }
      }
      // With no position in common the repeats stay the candidates, so the answer is refused as
      // ambiguous and not as absent.
      if (!narrowed.empty()) candidates = &narrowed;
    }
  }
  const Chaine named = !end_to_end.IsEmpty()    ? end_to_end
                       : !instruction.IsEmpty() ? instruction
                                                : uetr;
  if (candidates->empty()) {
    reason = Chaine::Format(
        "La transaction \"%s\" n'est pas dans le bloc \"%s\" du document",
        named.c_str(), payment_id.c_str());
    return -1;
  }
  if (candidates->size() > 1) {
    reason = Chaine::Format(
        "La r\xE9"
        "f\xE9rence \"%s\" figure plusieurs fois dans le bloc \"%s\" "
        "sans identification d'instruction qui les distingue",
        named.c_str(), payment_id.c_str());
    return -1;
  }
  const CTransactionOutcome& outcome = transactions_[candidates->front()];
  if (outcome.answered_) {
    reason = Chaine::Format(
        "La transaction \"%s\" du bloc \"%s\" re\xE7oit plus d'une r\xE9ponse",
        named.c_str(), payment_id.c_str());
    return -1;
  }
  // The last test before the match is accepted. A differing amount leaves the transaction
  // unanswered, so a later answer in the block may still take it.
  if (answer.HasOriginalAmount() &&
      answer.OriginalAmount() != outcome.amount_) {
    reason = Chaine::Format(
        "Le montant d'origine de la transaction \"%s\" (%s) n'est pas celui "
        "du document (%s)",
        named.c_str(), AmountText(answer.OriginalAmount()).c_str(),
        AmountText(outcome.amount_).c_str());
    return -1;
  }
  return static_cast<int>(candidates->front());
}

// The indexes are those of the report, not of the document; transaction_index has a meaning only
// when is_transaction is true, and blocks pass 0.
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

// Goes through the document's transactions on each call; the report's unmatched entries are not
// among them.
unsigned int EPaymentStatusMatch::Count(
    EPaymentStatusReport::Outcome outcome) const {
  unsigned int count = 0;
  for (const CTransactionOutcome& transaction : transactions_) {
    if (transaction.outcome_ == outcome) ++count;
  }
  return count;
}
