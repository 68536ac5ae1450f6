// Builds a direct debit collecting two subscriptions under signed mandates,
// one of them amended, checks it and writes it as a SEPA XML file
// (pain.008.001.02).
//
//   orvsepa_example_direct_debit [OUT]   (default: prelevements.xml)
#include <iostream>
#include <memory>

#include "orvsepa/orvsepa.h"

namespace {

using Block = EDirectDebitData::CPaymentInformation;
using Debit = Block::CDirectDebitTransactionInformation;
using Mandate = Debit::CDirectDebitTransaction::CMandateRelatedInformation;

Debit Subscriber(const char* name, const char* iban, const char* bic,
                 const char* reference, const char* amount, const char* mandate,
                 const BDate& signed_on) {
  Debit debit;
  debit.SetEndToEndIdentification(reference);
  debit.SetDebtorName(Chaine::FromUtf8(name));
  debit.SetDebtorAccount(EIBAN(Chaine(iban)), EBIC(Chaine(bic)));
  debit.SetInstructedAmount(ECurrency::FromText(amount), "EUR");
  debit.SetUnstructuredRemittanceInformation("Abonnement juin 2024");
  // Every debit names the mandate the debtor signed, and its date.
  debit.SetMandate(mandate, signed_on);
  return debit;
}

// The debtor moved to another bank and signed a new mandate: the debit
// carries the original mandate and account in the amendment details.
void RecordAmendment(Debit& debit, const char* original_mandate,
                     const char* original_iban) {
  Block::CDebtorAccount original_account;
  original_account.SetIdentification(EIBAN(Chaine(original_iban)));
  Mandate::CAmendmentInformationDetails details;
  details.SetOriginalMandateIdentification(original_mandate);
  details.SetOriginalDebtorAccount(&original_account);

  Mandate mandate =
      *debit.DirectDebitTransaction()->MandateRelatedInformation();
  mandate.SetAmendmentIndicator(true);
  mandate.SetAmendmentInformationDetails(&details);
  Debit::CDirectDebitTransaction transaction;
  transaction.SetMandateRelatedInformation(&mandate);
  debit.SetDirectDebitTransaction(&transaction);
}

}  // namespace

int main(int argc, char** argv) {
  const Chaine out = Chaine::FromUtf8(argc > 1 ? argv[1] : "prelevements.xml");

  EDirectDebitData document("ACME");
  document.InitiatingParty().SetName("ACME Services");

  // One block: the creditor's account and creditor identifier (ICS), the
  // scheme (CORE) and the sequence (recurrent debits).
  Block block;
  block.SetPaymentInformationIdentification("PRL-2024-06");
  block.SetCreditorName("ACME Services");
  block.SetCreditorAccount(EIBAN(Chaine("FR3330002005500000157841Z25")),
                           EBIC(Chaine("CRLYFRPP")));
  block.SetICS("FR72ZZZ123456");
  block.SetRequestedDate(BDate(5, 7, 2024));
  Block::CPaymentTypeInformation type;
  type.SetLocalInstrument(Block::CPaymentTypeInformation::LocalInstrumentCORE);
  type.SetSequenceType(Block::CPaymentTypeInformation::SequenceTypeRCUR);
  block.SetPaymentTypeInformation(&type);

  block.Add(Subscriber("Lucie Bernard", "FR7630004008280001023456750",
                       "BNPAFRPP", "ABO0624-0042", "49.90", "MDT-2021-0042",
                       BDate(12, 3, 2021)));
  Debit moved =
      Subscriber("Sophie Garnier", "FR7611315000010801234567852", "CEPAFRPP",
                 "ABO0624-0311", "79.00", "MDT-2023-0311", BDate(2, 2, 2023));
  RecordAmendment(moved, "MDT-2019-0311", "FR7630003012340005071234559");
  block.Add(moved);
  document.Add(block);

  std::unique_ptr<EDirectDebitSerializer> serializer(
      EDirectDebitSerializer::Alloc(EDirectDebitSerializer::FormatSEPA));
  if (serializer == nullptr) {
    std::cerr << "this build of ORVSEPA has no SEPA direct debit writer\n";
    return 77;
  }

  // The strict level refuses any finding, warnings included.
  EBankingDataValidationMessageCollection findings;
  const bool allowed = serializer->CanExport(
      document, findings,
      EBankingDataValidationMessageCollection::QualityStrict);
  for (unsigned int i = 0; i < findings.Size(); ++i) {
    std::cout << findings[i].Summary().ToUtf8() << '\n';
  }
  if (!allowed) {
    std::cerr << "the SEPA check refuses the document\n";
    return 1;
  }
  if (!serializer->Export(document, out)) {
    std::cerr << serializer->LastError().ToUtf8() << '\n';
    return 1;
  }
  std::cout << "wrote " << out.ToUtf8() << ": " << document.TransactionCount()
            << " debits, " << document.ControlSum().ToText(2, 34, ".").ToUtf8()
            << " EUR\n";
  return 0;
}
