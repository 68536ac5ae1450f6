// Builds a credit transfer paying two suppliers, checks it and writes it as a
// SEPA XML file (pain.001.001.03).
//
//   orvsepa_example_credit_transfer [OUT]   (default: virements.xml)
//
// Texts cross the library's interface in Windows-1252: a UTF-8 text is
// converted with Chaine::FromUtf8, and a finding back with ToUtf8().
#include <iostream>
#include <memory>

#include "orvsepa/orvsepa.h"

namespace {

using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;

Transfer Supplier(const char* name, const char* iban, const char* bic,
                  const char* reference, const char* amount,
                  const char* invoice) {
  Transfer transfer;
  transfer.SetEndToEndIdentification(reference);  // the supplier sees it
  transfer.SetCreditorName(Chaine::FromUtf8(name));
  transfer.SetCreditorAccount(EIBAN(Chaine(iban)), EBIC(Chaine(bic)));
  transfer.SetInstructedAmount(ECurrency::FromText(amount), "EUR");
  transfer.SetUnstructuredRemittanceInformation(Chaine::FromUtf8(invoice));
  return transfer;
}

}  // namespace

int main(int argc, char** argv) {
  const Chaine out = Chaine::FromUtf8(argc > 1 ? argv[1] : "virements.xml");

  // The document: its message identification is "ACME:" and the time of
  // creation; the initiating party is the company sending the file.
  ECreditTransferData document("ACME");
  document.InitiatingParty().SetName("ACME Industries");

  // One payment block: the account to debit, the date to pay on, and the
  // transfers. Add() stores copies: the local objects may go.
  Block block;
  block.SetPaymentInformationIdentification("FRN-2024-06");
  block.SetDebtorName("ACME Industries");
  block.SetDebtorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                         EBIC(Chaine("AGRIFRPP")));
  block.SetRequestedDate(BDate(28, 6, 2024));
  block.Add(Supplier("Dupont SARL", "FR1420041010050500013M02606",
                     "PSSTFRPPLIL", "FACT-2024-117", "1250.40",
                     "Facture 2024-117"));
  block.Add(Supplier("Martin et Fils", "FR7630004008280001023456750", "",
                     "FACT-2024-121", "830.00", "Facture 2024-121"));
  document.Add(block);

  // The serializer of the format; the caller owns it.
  std::unique_ptr<ECreditTransferSerializer> serializer(
      ECreditTransferSerializer::Alloc(ECreditTransferSerializer::FormatSEPA));
  if (serializer == nullptr) {
    std::cerr << "this build of ORVSEPA has no SEPA writer\n";
    return 77;
  }

  // The check at the quality level stored for the format (normal unless the
  // host changed it): the second supplier's bank has no BIC, a warning that
  // does not prevent the export at that level.
  EBankingDataValidationMessageCollection findings;
  const bool allowed = serializer->CanExport(document, findings);
  for (unsigned int i = 0; i < findings.Size(); ++i) {
    std::cout << findings[i].Summary().ToUtf8() << '\n';
  }
  if (!allowed) {
    std::cerr << "the SEPA check refuses the document\n";
    return 1;
  }

  // The file is written whole or not at all.
  if (!serializer->Export(document, out)) {
    std::cerr << serializer->LastError().ToUtf8() << '\n';
    return 1;
  }
  std::cout << "wrote " << out.ToUtf8() << ": " << document.TransactionCount()
            << " transfers, "
            << document.ControlSum().ToText(2, 34, ".").ToUtf8() << " EUR\n";
  return 0;
}
