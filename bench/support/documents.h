// The documents the serializer benchmarks write: one block of many
// transactions, each filled as every format reads it, so that one document
// serves every format of its kind.
#ifndef ORVSEPA_BENCH_SUPPORT_DOCUMENTS_H_
#define ORVSEPA_BENCH_SUPPORT_DOCUMENTS_H_

#include <cstdint>

#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/platform/rib.h"

namespace orvsepa::bench {

// The head of every benchmark's transfer document: its identification and
// initiating party.
inline ECreditTransferData TransferDocumentHead() {
  ECreditTransferData document("BENCH");
  document.InitiatingParty().SetName("SOCIETE EXEMPLE");
  return document;
}

// The block of every benchmark's transfers, without them: its identification,
// the debtor's name and French account, and the requested date.
inline ECreditTransferData::CPaymentInformation TransferBlockHead() {
  ECreditTransferData::CPaymentInformation block;
  block.SetPaymentInformationIdentification("LOT-1");
  block.SetDebtorName("SOCIETE EXEMPLE");
  block.SetDebtorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                         EBIC(Chaine("AGRIFRPP")));
  block.SetRequestedDate(BDate(15, 6, 2024));
  return block;
}

// Adds transfer to block count times, its end-to-end identification
// "FACT-" and the transfer's number in 8 digits.
inline void AddNumbered(ECreditTransferData::CPaymentInformation& block,
                        ECreditTransferData::CPaymentInformation::
                            CCreditTransferTransactionInformation& transfer,
                        int64_t count) {
  for (int64_t i = 0; i < count; ++i) {
    transfer.SetEndToEndIdentification(
        Chaine::Format("FACT-%08lld", static_cast<long long>(i)));
    block.Add(transfer);
  }
}

// French accounts on both sides, a creditor with its SIRET, a remittance text
// with accents; the end-to-end identification differs from one to the next.
inline ECreditTransferData CreditTransferDocument(int64_t transfers) {
  using EBlock = ECreditTransferData::CPaymentInformation;
  ECreditTransferData document = TransferDocumentHead();
  EBlock block = TransferBlockHead();
  block.SetEmetteurCFONB("123456");
  block.SetCompteTP("TP1234");
  EBlock::CCreditTransferTransactionInformation transfer;
  transfer.SetCreditorName("Soci\xE9t\xE9 G\xE9n\xE9rale d'Entreprise & Fils");
  transfer.SetCreditorSiret("73282932000074");
  transfer.SetCreditorAccount(EIBAN(Chaine("FR1420041010050500013M02606")),
                              EBIC(Chaine("PSSTFRPPLIL")), "La Banque Postale");
  transfer.SetInstructedAmount(ECurrency(1250.4), "EUR");
  transfer.SetUnstructuredRemittanceInformation("Facture de mai, r\xE9gl\xE9");
  AddNumbered(block, transfer, transfers);
  document.Add(block);
  return document;
}

// Transfers of the common shape of payment-file generators: a creditor's
// name, IBAN and BIC, an amount, an end-to-end identification and a
// remittance text, nothing more.
inline ECreditTransferData PlainCreditTransferDocument(int64_t transfers) {
  using EBlock = ECreditTransferData::CPaymentInformation;
  ECreditTransferData document = TransferDocumentHead();
  EBlock block = TransferBlockHead();
  EBlock::CCreditTransferTransactionInformation transfer;
  transfer.SetCreditorName("Fournisseur Exemple SARL");
  transfer.SetCreditorAccount(EIBAN(Chaine("FR1420041010050500013M02606")),
                              EBIC(Chaine("PSSTFRPPLIL")));
  transfer.SetInstructedAmount(ECurrency(1250.4), "EUR");
  transfer.SetUnstructuredRemittanceInformation("Facture de mai");
  AddNumbered(block, transfer, transfers);
  document.Add(block);
  return document;
}

// The plain shape with every transfer its own: the creditor's name and
// account, the end-to-end identification and the remittance text differ from
// one transfer to the next, as a host writes them from its own records.
inline ECreditTransferData DistinctPlainCreditTransferDocument(
    int64_t transfers) {
  using EBlock = ECreditTransferData::CPaymentInformation;
  ECreditTransferData document = TransferDocumentHead();
  EBlock block = TransferBlockHead();
  for (int64_t i = 0; i < transfers; ++i) {
    const long long n = static_cast<long long>(i);
    EBlock::CCreditTransferTransactionInformation transfer;
    transfer.SetCreditorName(Chaine::Format("Fournisseur %08lld SARL", n));
    const sRIB rib{Chaine("20041"), Chaine("01005"),
                   Chaine::Format("%011lld", n), Chaine()};
    transfer.SetCreditorAccount(EIBAN(rib), EBIC(Chaine("PSSTFRPPLIL")));
    transfer.SetInstructedAmount(ECurrency(1250.4), "EUR");
    transfer.SetEndToEndIdentification(Chaine::Format("FACT-%08lld", n));
    transfer.SetUnstructuredRemittanceInformation(
        Chaine::Format("Facture %08lld", n));
    block.Add(transfer);
  }
  document.Add(block);
  return document;
}

// Debits under one mandate each, from French accounts.
inline EDirectDebitData DirectDebitDocument(int64_t debits) {
  using EBlock = EDirectDebitData::CPaymentInformation;
  EDirectDebitData document("BENCH");
  document.InitiatingParty().SetName("SOCIETE EXEMPLE");
  EBlock block;
  block.SetPaymentInformationIdentification("LOT-1");
  block.SetCreditorName("SOCIETE EXEMPLE");
  block.SetCreditorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                           EBIC(Chaine("AGRIFRPP")));
  block.SetEmetteurCFONB("123456");
  block.SetCompteTP("TP1234");
  block.SetICS("FR72ZZZ123456");
  block.SetLocalInstrument(
      EBlock::CPaymentTypeInformation::LocalInstrumentCORE);
  block.SetRequestedDate(BDate(15, 6, 2024));
  EBlock::CDirectDebitTransactionInformation debit;
  debit.SetInstructedAmount(ECurrency(49.9), "EUR");
  debit.SetDebtorName("Soci\xE9t\xE9 G\xE9n\xE9rale d'Entreprise & Fils");
  debit.SetDebtorAccount(EIBAN(Chaine("FR1420041010050500013M02606")),
                         EBIC(Chaine("PSSTFRPPLIL")));
  debit.SetUnstructuredRemittanceInformation("Abonnement de mai, r\xE9gl\xE9");
  for (int64_t i = 0; i < debits; ++i) {
    const Chaine number = Chaine::Format("%08lld", static_cast<long long>(i));
    debit.SetEndToEndIdentification(Chaine("PRLV-") + number);
    debit.SetMandate(Chaine("MANDAT-") + number, BDate(12, 3, 2021));
    block.Add(debit);
  }
  document.Add(block);
  return document;
}

}  // namespace orvsepa::bench

#endif  // ORVSEPA_BENCH_SUPPORT_DOCUMENTS_H_
