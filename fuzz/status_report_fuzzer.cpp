// The pain.002 status report reader on any bytes, then the matching of what
// it read to a small document of each kind: every identification, count and
// status may be unexpected.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/sepa/payment_status_match.h"
#include "orvsepa/serializers/sepa/payment_status_report.h"

namespace {

// Two blocks whose first repeats an end-to-end identification, as the seeds
// name them.
const ECreditTransferData& CreditTransfers() {
  // A function-local static is built on the first call and kept, so later inputs match against the
  // same document instead of paying for a new one each run.
  static const ECreditTransferData document = [] {
    using Block = ECreditTransferData::CPaymentInformation;
    using Transfer = Block::CCreditTransferTransactionInformation;
    ECreditTransferData data;
    data.SetMessageIdentification("VIR-1");
    for (const char* block_id : {"B1", "B2"}) {
      Block block;
      block.SetPaymentInformationIdentification(block_id);
      // Both blocks get the same three transfers, so "X" occurs twice in each block and four times
      // in the document: neither that identification alone nor the pair "B1" and "X" singles out
      // one transfer.
      for (const char* end_to_end : {"X", "X", "Y"}) {
        Transfer transfer;
        transfer.SetEndToEndIdentification(end_to_end);
        transfer.SetInstructedAmount(ECurrency(10), "EUR");
        block.Add(transfer);
      }
      data.Add(block);
    }
    return data;
  }();
  return document;
}

// The counterpart with nothing repeated: one block, one debit. Its "VIR-1", "B1" and "X" also
// occur in the credit transfers, so one report can name entries of both documents.
const EDirectDebitData& DirectDebits() {
  static const EDirectDebitData document = [] {
    using Block = EDirectDebitData::CPaymentInformation;
    using Debit = Block::CDirectDebitTransactionInformation;
    EDirectDebitData data;
    data.SetMessageIdentification("VIR-1");
    Block block;
    block.SetPaymentInformationIdentification("B1");
    Debit debit;
    debit.SetEndToEndIdentification("X");
    debit.SetInstructedAmount(ECurrency(10), "EUR");
    block.Add(debit);
    data.Add(block);
    return data;
  }();
  return document;
}

// Walks the matched and the unmatched entries up to their own counts, so that the accessors run on
// whatever the report led to. The sum only gives the calls a result to feed.
void Use(const EPaymentStatusMatch& match) {
  unsigned int reasons = 0;
  for (unsigned int i = 0; i < match.TransactionCount(); ++i) {
    reasons += match.Transaction(i).ReasonCount();
  }
  for (unsigned int i = 0; i < match.UnmatchedCount(); ++i) {
    reasons += match.Unmatched(i).Reason().Length() > 0 ? 1 : 0;
  }
  (void)reasons;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EInetMemoryIStream stream(
      std::string_view(reinterpret_cast<const char*>(data), size));
  EPaymentStatusReport report;
  // A refused report ends the run here; matching and copying see only reports that were read.
  if (!report.Read(stream)) return 0;
  for (unsigned int i = 0; i < report.GroupReasonCount(); ++i) {
    (void)report.GroupReason(i).Text();
  }
  (void)EPaymentStatusReport::StatusText(report.GroupStatus());
  Use(EPaymentStatusMatch(report, CreditTransfers()));
  Use(EPaymentStatusMatch(report, DirectDebits()));
  // Original and copy are both destroyed on return, so storage wrongly owned by the two would be
  // released twice.
  const EPaymentStatusReport copy(report);
  (void)copy;
  return 0;
}
