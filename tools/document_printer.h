// A credit transfer document written out for a person to read.
#ifndef ORVSEPA_TOOLS_DOCUMENT_PRINTER_H_
#define ORVSEPA_TOOLS_DOCUMENT_PRINTER_H_

#include <string>

#include "console.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/payment_data.h"

namespace orvsepa::tool {

// The header (message identification, creation date-time, initiating
// party), then each block (debtor, account, bank, requested date) with its
// transactions (creditor, account, bank, amount, remittance text, ultimate
// parties, purpose) and its total, then the file's total, per currency.
void PrintCreditTransfer(const Console& console,
                         const ECreditTransferData& document);

// "2 blocks, 5 transactions, total 1430.39", the amounts of every currency
// added together: for documents of one currency.
std::string DocumentSummary(const EPaymentData& document);

// "2 blocks, 5 transactions, totals 1250.40 EUR, 180.00 CHF": a total per
// currency.
std::string TransferSummary(const ECreditTransferData& document);

// A direct debit document as collections from debtors: the header, then
// each block (creditor, account, bank, creditor identifier, collection date)
// with its debits (debtor, account, bank, amount, mandate, remittance text)
// and its total, then the file's total, per currency.
void PrintDirectDebit(const Console& console, const EDirectDebitData& document);

// "1 block, 3 collections, total 42.00 EUR": a total per currency.
std::string DebitSummary(const EDirectDebitData& document);

// The amount with two decimals and a point: "1250.40", "0.00".
std::string AmountText(const ECurrency& amount);

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_DOCUMENT_PRINTER_H_
