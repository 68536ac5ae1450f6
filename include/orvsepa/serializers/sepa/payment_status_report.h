// EPaymentStatusReport: a bank's customer payment status report (pain.002),
// the answer to a credit transfer or direct debit file it received.
#ifndef ORVSEPA_SERIALIZERS_SEPA_PAYMENT_STATUS_REPORT_H_
#define ORVSEPA_SERIALIZERS_SEPA_PAYMENT_STATUS_REPORT_H_

#include <cstdint>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/foundation/time_stamp.h"

class EInetIStream;

namespace orvsepa::sepa {
class StatusReportHandler;
}

// One pain.002.001.03 or pain.002.001.10 message as read: the report's own
// header, the original message it answers with its group status, then each
// original payment block and each transaction the report names, each with
// its status and the reasons given. Status and reason codes are kept as the
// bank wrote them, known or not. A value type: copies are deep. Reading
// holds no state between calls; use one report from one thread at a time.
//
// Example:
//   EPaymentStatusReport report;
//   if (!report.Read(Chaine("retour.xml"))) Show(report.LastError());
//   else if (report.GroupStatus() == "RJCT") ...
class ORVSEPA_EXPORT EPaymentStatusReport {
 public:
  enum MessageVersion : int32_t {
    MessageVersion2009 = 2009,  // pain.002.001.03
    MessageVersion2019 = 2019,  // pain.002.001.10
  };
  // What a status means for the payments it covers.
  enum Outcome : int32_t {
    OutcomeAccepted = 0,
    OutcomeRejected = 1,
    OutcomePending = 2,
  };

  // One status reason (StsRsnInf): the ISO code or the bank's own reason,
  // the name of the party that gave it, and the lines of explanation.
  class ORVSEPA_EXPORT CStatusReason {
   public:
    // The ISO external status reason code (Rsn/Cd), or empty.
    const Chaine& Code() const { return code_; }
    // The bank's proprietary reason (Rsn/Prtry), or empty.
    const Chaine& Proprietary() const { return proprietary_; }
    // The name of the originator of the reason (Orgtr/Nm), or empty.
    const Chaine& OriginatorName() const { return originator_name_; }
    unsigned int AdditionalInformationCount() const {
      return static_cast<unsigned int>(additional_information_.size());
    }
    // REQUIRES: i < AdditionalInformationCount().
    const Chaine& AdditionalInformation(unsigned int i) const {
      return additional_information_[i];
    }
    // The French text of Code(), or empty when the code is not known.
    Chaine Text() const { return ReasonText(code_); }

   private:
    friend class orvsepa::sepa::StatusReportHandler;

    Chaine code_;
    Chaine proprietary_;
    Chaine originator_name_;
    std::vector<Chaine> additional_information_;
  };

  // The status of one original transaction (TxInfAndSts).
  class ORVSEPA_EXPORT CTransactionStatus {
   public:
    const Chaine& StatusIdentification() const { return status_id_; }
    const Chaine& OriginalInstructionIdentification() const {
      return instruction_id_;
    }
    const Chaine& OriginalEndToEndIdentification() const {
      return end_to_end_id_;
    }
    // The original UETR (2019 version), or empty.
    const Chaine& OriginalUETR() const { return uetr_; }
    // TxSts, or empty when the report gives none.
    const Chaine& TransactionStatus() const { return status_; }
    unsigned int ReasonCount() const {
      return static_cast<unsigned int>(reasons_.size());
    }
    // REQUIRES: i < ReasonCount().
    const CStatusReason& Reason(unsigned int i) const { return reasons_[i]; }
    // The original instructed amount (OrgnlTxRef/Amt), when the report gives
    // it, and its currency.
    bool HasOriginalAmount() const { return has_amount_; }
    const ECurrency& OriginalAmount() const { return amount_; }
    const Chaine& OriginalCurrency() const { return currency_; }
    // The original requested execution or collection date, or an empty date.
    const BDate& OriginalRequestedDate() const { return requested_date_; }

   private:
    friend class orvsepa::sepa::StatusReportHandler;

    Chaine status_id_;
    Chaine instruction_id_;
    Chaine end_to_end_id_;
    Chaine uetr_;
    Chaine status_;
    std::vector<CStatusReason> reasons_;
    bool has_amount_ = false;
    ECurrency amount_;
    Chaine currency_;
    BDate requested_date_;
  };

  // The status of one original payment block (OrgnlPmtInfAndSts) and of the
  // transactions of it the report names.
  class ORVSEPA_EXPORT CPaymentInformationStatus {
   public:
    const Chaine& OriginalPaymentInformationIdentification() const {
      return payment_id_;
    }
    // The block's number of transactions and control sum, when given.
    bool HasOriginalNumberOfTransactions() const { return has_count_; }
    int64_t OriginalNumberOfTransactions() const { return count_; }
    bool HasOriginalControlSum() const { return has_control_sum_; }
    const ECurrency& OriginalControlSum() const { return control_sum_; }
    // PmtInfSts, or empty when the report gives none.
    const Chaine& PaymentInformationStatus() const { return status_; }
    unsigned int ReasonCount() const {
      return static_cast<unsigned int>(reasons_.size());
    }
    // REQUIRES: i < ReasonCount().
    const CStatusReason& Reason(unsigned int i) const { return reasons_[i]; }
    unsigned int TransactionCount() const {
      return static_cast<unsigned int>(transactions_.size());
    }
    // REQUIRES: i < TransactionCount().
    const CTransactionStatus& Transaction(unsigned int i) const {
      return transactions_[i];
    }

   private:
    friend class orvsepa::sepa::StatusReportHandler;

    Chaine payment_id_;
    bool has_count_ = false;
    int64_t count_ = 0;
    bool has_control_sum_ = false;
    ECurrency control_sum_;
    Chaine status_;
    std::vector<CStatusReason> reasons_;
    std::vector<CTransactionStatus> transactions_;
  };

  EPaymentStatusReport();
  EPaymentStatusReport(const EPaymentStatusReport& other);
  EPaymentStatusReport& operator=(const EPaymentStatusReport& other);
  ~EPaymentStatusReport();

  // Reads a report, replacing what the object held. False, with the object
  // empty and LastError() saying why, when the file cannot be read, is not
  // well-formed XML, is not a pain.002 of a version read here, lacks an
  // element the message requires, holds a malformed count, amount or date,
  // or gives totals that disagree. The XML reader's protections hold: no
  // document type declaration, no external entity, a bounded depth.
  [[nodiscard]] bool Read(const Chaine& fileName);
  // The same from a stream; stream failures pass as EInetException.
  [[nodiscard]] bool Read(EInetIStream& stream);
  // Why the last Read() failed; empty after a success.
  const Chaine& LastError() const { return last_error_; }

  // True when the file holds a pain.002 message of a version read here
  // (its root element is enough to tell); false otherwise or when it cannot
  // be read.
  static bool IsStatusReport(const Chaine& fileName);

  // The version read.
  MessageVersion Version() const { return version_; }

  // The report's own header.
  const Chaine& MessageIdentification() const { return message_id_; }
  const ETimeStamp& CreationDateTime() const { return creation_; }

  // The original message answered.
  const Chaine& OriginalMessageIdentification() const {
    return original_message_id_;
  }
  // The original message's name ("pain.001.001.03", "pain.008.001.02"...).
  const Chaine& OriginalMessageNameIdentification() const {
    return original_message_name_;
  }
  // Not set when the report does not give it.
  const ETimeStamp& OriginalCreationDateTime() const {
    return original_creation_;
  }
  bool HasOriginalNumberOfTransactions() const { return has_count_; }
  int64_t OriginalNumberOfTransactions() const { return count_; }
  bool HasOriginalControlSum() const { return has_control_sum_; }
  const ECurrency& OriginalControlSum() const { return control_sum_; }
  // GrpSts, or empty when the report gives none, and its reasons.
  const Chaine& GroupStatus() const { return group_status_; }
  unsigned int GroupReasonCount() const {
    return static_cast<unsigned int>(group_reasons_.size());
  }
  // REQUIRES: i < GroupReasonCount().
  const CStatusReason& GroupReason(unsigned int i) const {
    return group_reasons_[i];
  }

  unsigned int PaymentInformationCount() const {
    return static_cast<unsigned int>(payments_.size());
  }
  // REQUIRES: i < PaymentInformationCount().
  const CPaymentInformationStatus& PaymentInformation(unsigned int i) const {
    return payments_[i];
  }

  // What a group, block or transaction status means: ACCP, ACSC, ACSP, ACTC,
  // ACWC, ACWP, ACFC, ACCC and PART or PATC (for what the report does not
  // reject) accept; RJCT and CANC reject; RCVD, PDNG, an empty or an
  // unknown status leave pending.
  static Outcome StatusOutcome(const Chaine& status);
  // The French text of an ISO external status reason code that SEPA banks
  // use, or empty for a code not known here.
  static Chaine ReasonText(const Chaine& code);
  // The French text of a status code, or empty for a code not known here.
  static Chaine StatusText(const Chaine& status);

 private:
  friend class orvsepa::sepa::StatusReportHandler;

  void Clear();

  MessageVersion version_ = MessageVersion2009;
  Chaine message_id_;
  ETimeStamp creation_;
  Chaine original_message_id_;
  Chaine original_message_name_;
  ETimeStamp original_creation_;
  bool has_count_ = false;
  int64_t count_ = 0;
  bool has_control_sum_ = false;
  ECurrency control_sum_;
  Chaine group_status_;
  std::vector<CStatusReason> group_reasons_;
  std::vector<CPaymentInformationStatus> payments_;
  Chaine last_error_;
};

#endif  // ORVSEPA_SERIALIZERS_SEPA_PAYMENT_STATUS_REPORT_H_
