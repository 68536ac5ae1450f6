// The sample documents the demo writes: a credit transfer from two accounts,
// its salary block on its own, and a direct debit under mandates.
#ifndef ORVSEPA_TOOLS_SAMPLE_DOCUMENTS_H_
#define ORVSEPA_TOOLS_SAMPLE_DOCUMENTS_H_

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"

namespace orvsepa::tool {

// Two blocks: suppliers paid from one account (one of them to a German
// account, which the French formats refuse), and salaries paid from
// another (one employee's bank without BIC, which the SEPA check warns
// about).
ECreditTransferData SampleCreditTransfer();

// The salary block alone: one block between French accounts, which every
// format takes.
ECreditTransferData SampleSalaries();

// One block of recurrent debits under signed mandates, one of them amended
// after the debtor changed account.
EDirectDebitData SampleDirectDebit();

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_SAMPLE_DOCUMENTS_H_
