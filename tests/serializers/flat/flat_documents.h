// Documents for the tests of the flat formats: valid French accounts at both
// ends, amounts in euros, and the accounts that the flat checks refuse or warn
// about.
#ifndef ORVSEPA_TESTS_SERIALIZERS_FLAT_FLAT_DOCUMENTS_H_
#define ORVSEPA_TESTS_SERIALIZERS_FLAT_FLAT_DOCUMENTS_H_

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/platform/rib.h"

namespace orvsepa::test::flat {

using CtBlock = ECreditTransferData::CPaymentInformation;
using CtTransfer = CtBlock::CCreditTransferTransactionInformation;

// RIB 30006 00001 12345678901 89.
inline EIBAN DebtorIban() {
  return EIBAN(Chaine("FR7630006000011234567890189"));
}
// RIB 20041 01005 0500013M026 06.
inline EIBAN CreditorIban() {
  return EIBAN(Chaine("FR1420041010050500013M02606"));
}
// A valid IBAN of another country: no RIB.
inline EIBAN ForeignIban() { return EIBAN(Chaine("DE89370400440532013000")); }
// A valid French IBAN whose RIB key is wrong.
inline EIBAN WrongKeyIban() {
  return EIBAN(CRIB("30006", "00001", "12345678901", "00"));
}
// An IBAN whose check digits are wrong.
inline EIBAN InvalidIban() {
  return EIBAN(Chaine("FR1520041010050500013M02606"));
}

inline CtTransfer Transfer(const char* creditor, const ECurrency& amount,
                           const char* end_to_end_id = "FACT-001") {
  CtTransfer transfer;
  transfer.SetEndToEndIdentification(end_to_end_id);
  transfer.SetCreditorName(creditor);
  transfer.SetCreditorAccount(CreditorIban(), EBIC(Chaine("PSSTFRPPLIL")),
                              "LA BANQUE POSTALE");
  transfer.SetInstructedAmount(amount, "EUR");
  transfer.SetUnstructuredRemittanceInformation("FACTURE 2024-117");
  return transfer;
}

inline CtBlock Block() {
  CtBlock block;
  block.SetPaymentInformationIdentification("REM0601");
  block.SetDebtorName("ACME SA");
  block.SetDebtorAccount(DebtorIban(), EBIC(Chaine("AGRIFRPP")));
  block.SetEmetteurCFONB("123456");
  block.SetRequestedDate(BDate(15, 6, 2024));
  return block;
}

// One block holding the given transfers; no finding of the document itself.
inline ECreditTransferData Document(const CtBlock& block) {
  ECreditTransferData document("ACME");
  document.InitiatingParty().SetName("ACME SA");
  document.Add(block);
  return document;
}

using DdBlock = EDirectDebitData::CPaymentInformation;
using DdDebit = DdBlock::CDirectDebitTransactionInformation;

inline DdDebit Debit(const char* debtor, const ECurrency& amount,
                     const char* end_to_end_id = "PRLV-001") {
  DdDebit debit;
  debit.SetEndToEndIdentification(end_to_end_id);
  debit.SetDebtorName(debtor);
  debit.SetDebtorAccount(CreditorIban(), EBIC(Chaine("PSSTFRPPLIL")),
                         "LA BANQUE POSTALE");
  debit.SetInstructedAmount(amount, "EUR");
  debit.SetMandate("MANDAT-0042", BDate(12, 3, 2021));
  debit.SetUnstructuredRemittanceInformation("ABONNEMENT JUIN");
  return debit;
}

inline DdBlock DebitBlock() {
  DdBlock block;
  block.SetPaymentInformationIdentification("PRL0601");
  block.SetCreditorName("ACME SA");
  block.SetCreditorAccount(DebtorIban(), EBIC(Chaine("AGRIFRPP")));
  block.SetICS("FR72ZZZ123456");
  block.SetLocalInstrument(
      DdBlock::CPaymentTypeInformation::LocalInstrumentCORE);
  block.SetEmetteurCFONB("654321");
  block.SetRequestedDate(BDate(15, 6, 2024));
  return block;
}

inline EDirectDebitData DebitDocument(const DdBlock& block) {
  EDirectDebitData document("ACME");
  document.InitiatingParty().SetName("ACME SA");
  document.Add(block);
  return document;
}

}  // namespace orvsepa::test::flat

#endif  // ORVSEPA_TESTS_SERIALIZERS_FLAT_FLAT_DOCUMENTS_H_
