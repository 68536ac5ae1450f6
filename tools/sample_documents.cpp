/*
 * Builds sample payment documents in memory from fixed tables. Each table row becomes a transfer
 * or a debit, rows are gathered into a block with its ordering or collecting company, and blocks
 * go into a document. The salaries block is shared by both credit transfer samples, so a change to
 * it shows in each. All amounts are in EUR, and every call builds a new document from the same
 * values.
 */
#include "sample_documents.h"

#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/model/party.h"

namespace orvsepa::tool {
namespace {

using TransferBlock = ECreditTransferData::CPaymentInformation;
using Transfer = TransferBlock::CCreditTransferTransactionInformation;
using DebitBlock = EDirectDebitData::CPaymentInformation;
using Debit = DebitBlock::CDirectDebitTransactionInformation;
using DirectDebitTransaction = Debit::CDirectDebitTransaction;
using Mandate = DirectDebitTransaction::CMandateRelatedInformation;
using Amendment = Mandate::CAmendmentInformationDetails;

// The account numbers are made up; their check digits and RIB keys are right.
constexpr const char* kIndustriesIban = "FR7630006000011234567890189";
// Pays the salaries and also receives the direct debits, so it appears as a debtor's account in
// one sample and as a creditor's in the other.
constexpr const char* kServicesIban = "FR3330002005500000157841Z25";

// The other side of a payment: the creditor in MakeTransfer, the debtor in MakeDebit.
struct Payee {
  const char* name;
  const char* iban;
  const char* bic;  // empty: the bank is known by its name only
  const char* bank;
  // Becomes the end-to-end identification.
  const char* reference;
  // Decimal text with a point, parsed by ECurrency::FromText.
  const char* amount;
  const char* text;
};

// The amounts add up to 2495.65. The last row has a German IBAN, so the block also holds a payment
// to an account outside France.
constexpr Payee kSuppliers[] = {
    {"Dupont SARL", "FR1420041010050500013M02606", "PSSTFRPPLIL",
     "La Banque Postale", "FACT-2024-117", "1250.40", "Facture 2024-117"},
    {"Martin et Fils", "FR7630004008280001023456750", "BNPAFRPP", "BNP Paribas",
     "FACT-2024-121", "830.00", "Facture 2024-121"},
    {"Schmidt Maschinenbau GmbH", "DE89370400440532013000", "COBADEFFXXX",
     "Commerzbank", "RE-4711", "415.25", "Rechnung 4711"},
};

// The amounts add up to 6441.25, or 8936.90 together with the suppliers. The second row has no
// BIC, which makes the printer show the bank's name followed by "(no BIC)".
constexpr Payee kEmployees[] = {
    {"Claire Petit", "FR7610278060100002012340106", "CMCIFR2A", "Credit Mutuel",
     "SAL-0624-01", "2150.00", "Salaire juin 2024"},
    {"Jean Moreau", "FR7630003012340005071234559", "", "Societe Generale",
     "SAL-0624-02", "1980.50", "Salaire juin 2024"},
    {"Amandine Roux", "FR7611315000010801234567852", "CEPAFRPP",
     "Caisse Epargne", "SAL-0624-03", "2310.75", "Salaire juin 2024"},
};

// These rows are debited, not paid; their amounts add up to 158.80. Their IBANs also occur in the
// tables above under other names, so an IBAN does not identify one party across the samples.
constexpr Payee kSubscribers[] = {
    {"Lucie Bernard", "FR7630004008280001023456750", "BNPAFRPP", "BNP Paribas",
     "ABO0624-0042", "49.90", "Abonnement juin 2024"},
    {"Paul Lefebvre", "FR1420041010050500013M02606", "PSSTFRPPLIL",
     "La Banque Postale", "ABO0624-0107", "29.90", "Abonnement juin 2024"},
    {"Sophie Garnier", "FR7611315000010801234567852", "CEPAFRPP",
     "Caisse Epargne", "ABO0624-0311", "79.00", "Abonnement juin 2024"},
};

// Fills in both the BIC and the bank's name, so a row with an empty BIC still names its bank. The
// fixed currency gives each block a common one.
Transfer MakeTransfer(const Payee& payee) {
  Transfer transfer;
  transfer.SetEndToEndIdentification(payee.reference);
  transfer.SetCreditorName(payee.name);
  transfer.SetCreditorAccount(EIBAN(Chaine(payee.iban)),
                              EBIC(Chaine(payee.bic)), payee.bank);
  transfer.SetInstructedAmount(ECurrency::FromText(payee.amount), "EUR");
  transfer.SetUnstructuredRemittanceInformation(payee.text);
  return transfer;
}

// Debits another company and account than the salaries block, with its own CFONB and TP numbers,
// so a document holding both has two distinct debtors.
TransferBlock SuppliersBlock() {
  TransferBlock block;
  block.SetPaymentInformationIdentification("FRN0624");
  block.SetDebtorName("ACME Industries");
  block.SetDebtorAccount(EIBAN(Chaine(kIndustriesIban)),
                         EBIC(Chaine("AGRIFRPP")));
  block.SetDebtorAgentName("Credit Agricole");
  block.SetEmetteurCFONB("123456");
  block.SetCompteTP("482731");
  // Rows are added in table order.
  for (const Payee& payee : kSuppliers) block.Add(MakeTransfer(payee));
  return block;
}

TransferBlock SalariesBlock() {
  TransferBlock block;
  block.SetPaymentInformationIdentification("SAL0624");
  block.SetDebtorName("ACME Services");
  block.SetDebtorAccount(EIBAN(Chaine(kServicesIban)),
                         EBIC(Chaine("CRLYFRPP")));
  block.SetDebtorAgentName("LCL");
  block.SetEmetteurCFONB("123457");
  block.SetCompteTP("482732");
  // SALA is the ISO 20022 category purpose code for salary payments; the suppliers block sets
  // none.
  block.SetCategoryPurpose("SALA");
  for (const Payee& payee : kEmployees) block.Add(MakeTransfer(payee));
  return block;
}

// Works for both kinds of document through their common type. The SIRET is the same whichever name
// is given.
void SetInitiatingParty(EPaymentData& document, const char* name) {
  document.InitiatingParty().SetName(name);
  document.InitiatingParty().SetSiret("44306184100047");
}

// The counterpart of MakeTransfer with the row as debtor. A debit also needs the mandate that
// authorises it and the date it was signed.
Debit MakeDebit(const Payee& payee, const char* mandate,
                const BDate& signed_on) {
  Debit debit;
  debit.SetEndToEndIdentification(payee.reference);
  debit.SetDebtorName(payee.name);
  debit.SetDebtorAccount(EIBAN(Chaine(payee.iban)), EBIC(Chaine(payee.bic)),
                         payee.bank);
  debit.SetInstructedAmount(ECurrency::FromText(payee.amount), "EUR");
  debit.SetUnstructuredRemittanceInformation(payee.text);
  debit.SetMandate(mandate, signed_on);
  return debit;
}

// The last subscriber signed a new mandate when moving to another bank: the
// debit names the original mandate and the account it debited before.
Debit AmendedDebit(const Payee& payee) {
  // Starts from an ordinary debit under the new mandate and the new account, to which the
  // amendment is then added.
  Debit debit = MakeDebit(payee, "MDT-2023-0311", BDate(2, 2, 2023));
  DebitBlock::CDebtorAccount original_account;
  original_account.SetIdentification(
      EIBAN(Chaine("FR7630003012340005071234559")));
  Amendment amendment;
  amendment.SetOriginalMandateIdentification("MDT-2019-0311");
  amendment.SetOriginalDebtorAccount(&original_account);
  // Copies the mandate that MakeDebit set, so its identification and signature date stay in place
  // under the amendment. The dereferences rely on that call having been made.
  Mandate mandate =
      *debit.DirectDebitTransaction()->MandateRelatedInformation();
  // The indicator announces the amendment and the details say what changed, so both are set.
  mandate.SetAmendmentIndicator(true);
  mandate.SetAmendmentInformationDetails(&amendment);
  // Holds nothing but the amended mandate; anything else set in the debit's earlier transaction
  // would have to be copied over here too.
  DirectDebitTransaction transaction;
  transaction.SetMandateRelatedInformation(&mandate);
  debit.SetDirectDebitTransaction(&transaction);
  return debit;
}

}  // namespace

// The initiating party is the debtor of the first block only; the salaries are paid by the other
// company.
ECreditTransferData SampleCreditTransfer() {
  ECreditTransferData document("ACME");
  SetInitiatingParty(document, "ACME Industries");
  document.Add(SuppliersBlock());
  document.Add(SalariesBlock());
  return document;
}

// The salaries block alone, with the initiating party and the debtor being the same company.
ECreditTransferData SampleSalaries() {
  ECreditTransferData document("ACME");
  SetInitiatingParty(document, "ACME Services");
  document.Add(SalariesBlock());
  return document;
}

EDirectDebitData SampleDirectDebit() {
  EDirectDebitData document("ACME");
  SetInitiatingParty(document, "ACME Services");
  DebitBlock block;
  block.SetPaymentInformationIdentification("PRL0624");
  block.SetCreditorName("ACME Services");
  block.SetCreditorAccount(EIBAN(Chaine(kServicesIban)),
                           EBIC(Chaine("CRLYFRPP")), "LCL");
  block.SetICS("FR72ZZZ123456");
  // Differs from the number the same company uses for its transfers, while the TP account number
  // is the one in the salaries block.
  block.SetEmetteurCFONB("654321");
  block.SetCompteTP("482732");
  // Set once on the block, so it covers all its debits: CORE is the SEPA core scheme and RCUR a
  // recurring collection.
  DebitBlock::CPaymentTypeInformation type;
  type.SetLocalInstrument(
      DebitBlock::CPaymentTypeInformation::LocalInstrumentCORE);
  type.SetSequenceType(DebitBlock::CPaymentTypeInformation::SequenceTypeRCUR);
  block.SetPaymentTypeInformation(&type);
  // Rows are picked by index because each needs its own mandate, so a row added to the table is
  // not debited until a line is added here. The mandates end in the digits of the row's reference,
  // 0042 for the first.
  block.Add(MakeDebit(kSubscribers[0], "MDT-2021-0042", BDate(12, 3, 2021)));
  block.Add(MakeDebit(kSubscribers[1], "MDT-2022-0107", BDate(5, 9, 2022)));
  block.Add(AmendedDebit(kSubscribers[2]));
  document.Add(block);
  return document;
}

}  // namespace orvsepa::tool
