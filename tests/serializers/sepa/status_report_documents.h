// The documents the status report fixtures answer: the credit transfers
// "VIR-2027-0001" (rents and suppliers) and the direct debits
// "PRL-2027-0001".
#ifndef ORVSEPA_TESTS_SERIALIZERS_SEPA_STATUS_REPORT_DOCUMENTS_H_
#define ORVSEPA_TESTS_SERIALIZERS_SEPA_STATUS_REPORT_DOCUMENTS_H_

#include <vector>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"
#include "serializers/sepa/direct_debit_sepa_documents.h"

namespace orvsepa::test {

// Builds the sent documents in memory from the worked examples of the SEPA tests, replacing the
// identifications and amounts by which a status report can refer back to them. Transfers or debits
// are added to a block first, and the filled block is then added to the document.
inline ECtTransfer SentTransfer(const char* end_to_end, const char* amount,
                                const char* instruction = "") {
  ECtTransfer transfer = WorkedExampleTransfer();
  transfer.SetEndToEndIdentification(end_to_end);
  // Set even when empty, so an instruction identification from the worked example cannot remain;
  // only LOYER-02 is given one.
  transfer.PaymentIdentification().SetInstructionIdentification(instruction);
  transfer.SetInstructedAmount(ECurrency::FromText(amount), "EUR");
  return transfer;
}

inline ECtBlock SentBlock(const char* identification,
                          const std::vector<ECtTransfer>& transfers) {
  ECtBlock block = WorkedExampleBlock();
  block.SetPaymentInformationIdentification(identification);
  for (const ECtTransfer& transfer : transfers) block.Add(transfer);
  return block;
}

inline ECreditTransferData SentCreditTransfers() {
  ECreditTransferData document = WorkedExampleHeader();
  document.SetMessageIdentification("VIR-2027-0001");
  // The three amounts add up to 2480.50, and the block below adds 2599.90, so these five transfers
  // make 5080.40. A fixture that repeats totals depends on these figures.
  document.Add(
      SentBlock("PMT-LOYERS", {SentTransfer("LOYER-01", "1200.00"),
                               SentTransfer("LOYER-02", "850.50", "INSTR-02"),
                               SentTransfer("LOYER-03", "430.00")}));
  document.Add(SentBlock("PMT-FOURN", {SentTransfer("FACT-1001", "99.90"),
                                       SentTransfer("FACT-1002", "2500.00")}));
  return document;
}

inline EDirectDebitData SentDirectDebits() {
  EDirectDebitData document = DdWorkedExampleHeader();
  document.SetMessageIdentification("PRL-2027-0001");
  EDdBlock block = DdWorkedExampleBlock();
  block.SetPaymentInformationIdentification("PRLV-JANV");
  for (const char* end_to_end : {"ABO-17", "ABO-18"}) {
    // Each turn starts from a fresh example, so the two debits differ only in their end-to-end
    // identification; together they make 59.80.
    EDdDebit debit = DdWorkedExampleDebit();
    debit.SetEndToEndIdentification(end_to_end);
    debit.SetInstructedAmount(ECurrency::FromText("29.90"), "EUR");
    block.Add(debit);
  }
  document.Add(block);
  return document;
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SERIALIZERS_SEPA_STATUS_REPORT_DOCUMENTS_H_
