// EPaymentStatusMatch: what a payment status report says of each
// transaction of the document that was sent.
#ifndef ORVSEPA_SERIALIZERS_SEPA_PAYMENT_STATUS_MATCH_H_
#define ORVSEPA_SERIALIZERS_SEPA_PAYMENT_STATUS_MATCH_H_

#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/document.h"
#include "orvsepa/serializers/sepa/payment_status_report.h"

// Matches a report to the credit transfer or direct debit document it
// answers: the report's original message identification to the document's,
// each original block to the document's block of that identification, each
// transaction of a block to the block's transaction of that end-to-end
// identification, or of that instruction identification where end-to-end
// identifications repeat or are missing, or, for a report giving neither, of
// that UETR. A transaction takes the status of
// the report's transaction, else of its block, else of the group: a group or
// block rejection applies to all it holds. Nothing is guessed: a report for
// another message matches no transaction (each stays pending), and a part of
// the report that matches no transaction, or more than one, or a
// transaction already answered, is listed as unmatched with the reason.
//
// A value type holding copies of what it reports: the report and document
// may go once it is built.
//
// Example:
//   EPaymentStatusMatch match(report, document);
//   if (!match.AnswersDocument()) Show(match.MismatchReason());
//   for (unsigned int i = 0; i < match.TransactionCount(); ++i)
//     if (match.Transaction(i).Outcome() ==
//         EPaymentStatusReport::OutcomeRejected) ...
class ORVSEPA_EXPORT EPaymentStatusMatch {
 public:
  // What the report says of one transaction of the document.
  class ORVSEPA_EXPORT CTransactionOutcome {
   public:
    // The transaction's place in the document, counted from 0.
    unsigned int PaymentIndex() const { return payment_index_; }
    unsigned int TransactionIndex() const { return transaction_index_; }
    const Chaine& PaymentInformationIdentification() const {
      return payment_id_;
    }
    const Chaine& EndToEndIdentification() const { return end_to_end_id_; }
    const Chaine& InstructionIdentification() const { return instruction_id_; }
    // The credit transfer's UETR, or empty.
    const Chaine& UETR() const { return uetr_; }
    // The transaction's amount in the document.
    const ECurrency& Amount() const { return amount_; }
    EPaymentStatusReport::Outcome Outcome() const { return outcome_; }
    // The status that decided, the transaction's, its block's or the
    // group's; empty when the report gives none for it.
    const Chaine& Status() const { return status_; }
    // The reasons given with that status, and those of the report's
    // transaction.
    unsigned int ReasonCount() const {
      return static_cast<unsigned int>(reasons_.size());
    }
    // REQUIRES: i < ReasonCount().
    const EPaymentStatusReport::CStatusReason& Reason(unsigned int i) const {
      return reasons_[i];
    }

   private:
    friend class EPaymentStatusMatch;

    unsigned int payment_index_ = 0;
    unsigned int transaction_index_ = 0;
    Chaine payment_id_;
    Chaine end_to_end_id_;
    Chaine instruction_id_;
    Chaine uetr_;
    ECurrency amount_;
    EPaymentStatusReport::Outcome outcome_ =
        EPaymentStatusReport::OutcomePending;
    Chaine status_;
    std::vector<EPaymentStatusReport::CStatusReason> reasons_;
    bool answered_ = false;
  };

  // A block or transaction of the report that was not applied.
  class ORVSEPA_EXPORT CUnmatched {
   public:
    // The place in the report, counted from 0.
    unsigned int PaymentIndex() const { return payment_index_; }
    // False when the block as a whole matched no block of the document.
    bool IsTransaction() const { return is_transaction_; }
    // REQUIRES: IsTransaction().
    unsigned int TransactionIndex() const { return transaction_index_; }
    // Why it was not applied, in French.
    const Chaine& Reason() const { return reason_; }

   private:
    friend class EPaymentStatusMatch;

    unsigned int payment_index_ = 0;
    bool is_transaction_ = false;
    unsigned int transaction_index_ = 0;
    Chaine reason_;
  };

  EPaymentStatusMatch(const EPaymentStatusReport& report,
                      const EPaymentData& document);

  // Whether the report answers the document: the same message
  // identification, a message name of the document's kind, and the number
  // of transactions and control sum of the document where the report gives
  // them. When not, MismatchReason() says why, in French.
  bool AnswersDocument() const { return mismatch_reason_.IsEmpty(); }
  const Chaine& MismatchReason() const { return mismatch_reason_; }

  // One outcome per transaction of the document, in the document's order.
  unsigned int TransactionCount() const {
    return static_cast<unsigned int>(transactions_.size());
  }
  // REQUIRES: i < TransactionCount().
  const CTransactionOutcome& Transaction(unsigned int i) const {
    return transactions_[i];
  }
  // The number of transactions of each outcome.
  unsigned int Count(EPaymentStatusReport::Outcome outcome) const;

  unsigned int UnmatchedCount() const {
    return static_cast<unsigned int>(unmatched_.size());
  }
  // REQUIRES: i < UnmatchedCount().
  const CUnmatched& Unmatched(unsigned int i) const { return unmatched_[i]; }

 private:
  // The document's identifications, looked up in constant time so that a
  // report naming every transaction of a large file is matched in linear
  // time.
  struct Index;

  template <typename Document>
  void Collect(const Document& document);
  void CheckMessage(const EPaymentStatusReport& report,
                    const EPaymentData& document);
  void ApplyPayment(
      const EPaymentStatusReport::CPaymentInformationStatus& payment,
      unsigned int payment_index, Index& index);
  // The index in transactions_ of the transaction of the document's block
  // that the report's transaction names, or -1 with the reason.
  int FindTransaction(Index& index, size_t block,
                      const EPaymentStatusReport::CTransactionStatus& answer,
                      const Chaine& payment_id, Chaine& reason) const;
  void AddUnmatched(unsigned int payment_index, bool is_transaction,
                    unsigned int transaction_index, const Chaine& reason);

  Chaine mismatch_reason_;
  std::vector<Chaine> payment_ids_;  // the document's blocks
  // The first transaction of each of the document's blocks, then the end.
  std::vector<size_t> payment_starts_;
  std::vector<CTransactionOutcome> transactions_;
  std::vector<CUnmatched> unmatched_;
};

#endif  // ORVSEPA_SERIALIZERS_SEPA_PAYMENT_STATUS_MATCH_H_
