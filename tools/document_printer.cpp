/*
 * Turns credit transfer and direct debit documents into labelled console lines and one-line
 * summaries. PrintCreditTransfer and PrintDirectDebit write a header, then walk the blocks;
 * PrintBlock and PrintDebitBlock walk the transactions inside, so the output keeps the document's
 * order. Small text helpers put a bracketed placeholder where a required value is missing, while
 * optional details lose their whole line. Sums go through a CurrencyTotals built afresh for each
 * block and once more for the whole file, so no state passes from one printing step to the next.
 */
#include "document_printer.h"

#include <utility>
#include <vector>

#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/model/party.h"
#include "orvsepa/model/remittance_information.h"

namespace orvsepa::tool {
namespace {

using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;
using DebitBlock = EDirectDebitData::CPaymentInformation;
using Debit = DebitBlock::CDirectDebitTransactionInformation;
using Remittance = EPaymentData::CPaymentInformation::CTransactionInformation::
    CRemittanceInformation;

// Adds "s" for every count but 1, so 0 gives "0 blocks" and 1 gives "1 block". The noun passed in
// must therefore have a regular plural.
std::string Counted(unsigned int count, const std::string& singular) {
  return std::to_string(count) + " " + singular + (count == 1 ? "" : "s");
}

// none becomes a std::string when text is empty, so it must not be null.
std::string OrNone(const Chaine& text, const char* none = "(none)") {
  return text.IsEmpty() ? none : text.ToUtf8();
}

// "AGRIFRPP (Crédit Agricole)", "AGRIFRPP", "Crédit Agricole (no BIC)" or
// "(no BIC)".
std::string BankText(const EBIC& bic, const Chaine& name) {
  if (bic.IsEmpty()) {
    return name.IsEmpty() ? "(no BIC)" : name.ToUtf8() + " (no BIC)";
  }
  std::string text = bic.GetBIC().ToUtf8();
  if (!name.IsEmpty()) text += " (" + name.ToUtf8() + ")";
  return text;
}

// The unstructured remittance texts joined with " / "; structured kinds are
// not shown.
std::string RemittanceText(
    const EPaymentData::CPaymentInformation::CTransactionInformation&
        transaction) {
  // Null stands for a transaction without remittance information; the empty result lets the
  // callers leave out their "Text:" line.
  const Remittance* remittance = transaction.RemittanceInformation();
  std::string text;
  if (remittance == nullptr) return text;
  for (unsigned int i = 0; i < remittance->InformationCount(); ++i) {
    // The cast gives null for an entry of another kind, which is then skipped. The separator
    // depends on what text already holds, not on i, so a skipped first entry leaves no leading " /
    // ".
    const auto* unstructured =
        dynamic_cast<const Remittance::CUnstructuredInformation*>(
            remittance->Information(i));
    if (unstructured == nullptr) continue;
    if (!text.empty()) text += " / ";
    text += unstructured->Data().ToUtf8();
  }
  return text;
}

// Without a currency no trailing blank is left: 12.5 gives "12.50 EUR" with "EUR" and plain
// "12.50" with an empty one.
std::string TotalText(const ECurrency& total, const std::string& currency) {
  return AmountText(total) + (currency.empty() ? "" : " " + currency);
}

// The sums of the transfers in each currency, in the order the currencies
// first appear: amounts of different currencies are never added up.
class CurrencyTotals {
 public:
  // Every transaction of a block of either kind.
  template <typename AnyBlock>
  void Add(const AnyBlock& block) {
    // Compiles for both kinds of block because each offers these same accessors. Repeated calls
    // accumulate, which is how the summaries total a whole file: they pass every block to one
    // object.
    for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
      const auto& transaction = block.Transaction(i);
      Add(transaction.InstructedAmountCurrency().ToUtf8(),
          transaction.InstructedAmountValue());
    }
  }

  // "12.50 EUR", "12.50 EUR, 3.00 USD", "0.00" without transfer.
  std::string Text() const {
    // With nothing added there is no currency to name, so a bare zero amount stands in.
    if (totals_.empty()) return AmountText(ECurrency());
    std::string text;
    for (const auto& [currency, total] : totals_) {
      if (!text.empty()) text += ", ";
      text += TotalText(total, currency);
    }
    return text;
  }

  // "total" before one amount, "totals" before several.
  std::string Label() const { return totals_.size() > 1 ? "totals" : "total"; }

 private:
  // Adding 10.00 EUR, 3.00 USD and 2.50 EUR leaves two entries, 12.50 EUR and 3.00 USD. Codes are
  // compared exactly, and an empty code gets an entry of its own like any other.
  void Add(const std::string& currency, const ECurrency& amount) {
    for (auto& [held, total] : totals_) {
      if (held == currency) {
        total += amount;
        return;
      }
    }
    totals_.emplace_back(currency, amount);
  }

  // Holds one entry per distinct currency, which the private Add ensures by searching before it
  // appends. Label relies on this: several entries mean several currencies, however many
  // transactions were added. A map sorted by code would lose the order of first appearance.
  std::vector<std::pair<std::string, ECurrency>> totals_;
};

// A postal address on one line: its elements in the schema's order, then its
// lines, separated by commas; empty without address.
std::string AddressText(const EPaymentData::CPostalAddress* address) {
  // Both a missing address and one without content end here, so PrintAddress can pass on the
  // pointer untested.
  if (address == nullptr || address->IsEmpty()) return "";
  std::string text;
  // Skips empty parts and writes a comma only after earlier text, so gaps never double it: "12 rue
  // Haute", "" and "75001 Paris" give "12 rue Haute, 75001 Paris".
  auto add = [&text](const Chaine& part) {
    if (part.IsEmpty()) return;
    if (!text.empty()) text += ", ";
    text += part.ToUtf8();
  };
  // Number and street form one part without a comma between them. The blank is added only when
  // both are present; otherwise the plain sum is whichever one exists, or an empty text that add
  // drops.
  const Chaine street =
      address->BuildingNumber().IsEmpty() || address->StreetName().IsEmpty()
          ? address->BuildingNumber() + address->StreetName()
          : address->BuildingNumber() + " " + address->StreetName();
  // Post code and town are joined by the same rule as number and street.
  const Chaine town =
      address->PostCode().IsEmpty() || address->TownName().IsEmpty()
          ? address->PostCode() + address->TownName()
          : address->PostCode() + " " + address->TownName();
  // Every element must be a Chaine for the type of the braced list to be deduced. Keep the
  // sequence when adding an element, as it alone decides the printed order.
  for (const Chaine& part :
       {address->Department(), address->SubDepartment(), street,
        address->BuildingName(), address->Floor(), address->PostBox(),
        address->Room(), town, address->TownLocationName(),
        address->DistrictName(), address->CountrySubDivision(),
        address->Country()})
    add(part);
  for (unsigned int i = 0; i < address->AddressLineCount(); ++i)
    add(address->AddressLine(i));
  return text;
}

// The party's address under label, when it has one.
void PrintAddress(const Console& console, const std::string& label,
                  const EPaymentData::CNamedParty& party) {
  const std::string text = AddressText(party.PostalAddress());
  if (!text.empty()) console.Line(label + text);
}

// The name of an optional party, or nothing.
template <typename Party>
void PrintParty(const Console& console, const std::string& label,
                const Party* party) {
  // An absent party prints nothing, while one that is present without a name prints "(none)", so
  // the two cases stay distinct in the output.
  if (party != nullptr) console.Line(label + OrNone(party->Name()));
}

void PrintCode(const Console& console, const std::string& label,
               const Chaine& code) {
  if (!code.IsEmpty()) console.Line(label + code.ToUtf8());
}

// index counts from 0 within its block and is shown from 1, so numbering restarts in each block.
// Name, account, bank and amount always get a line, with a placeholder if need be; the other
// details appear only when present.
void PrintTransfer(const Console& console, unsigned int index,
                   const Transfer& transfer) {
  console.Line("  " + std::to_string(index + 1) + ". " +
               OrNone(transfer.CreditorName(), "(no creditor name)"));
  PrintAddress(console, "     Address:   ", transfer.Creditor());
  if (!transfer.EndToEndIdentification().IsEmpty()) {
    console.Line("     Reference: " +
                 transfer.EndToEndIdentification().ToUtf8());
  }
  console.Line("     Account:   " +
               OrNone(transfer.CreditorAccountIdentification().GetIBAN_EDI()));
  console.Line("     Bank:      " + BankText(transfer.CreditorAgentBIC(),
                                             transfer.CreditorAgentName()));
  console.Line("     Amount:    " +
               TotalText(transfer.InstructedAmountValue(),
                         transfer.InstructedAmountCurrency().ToUtf8()));
  std::string text = RemittanceText(transfer);
  if (!text.empty()) console.Line("     Text:      " + text);
  PrintParty(console, "     Ultimate debtor:   ", transfer.UltimateDebtor());
  PrintParty(console, "     Ultimate creditor: ", transfer.UltimateCreditor());
  // The pointer is tested before Code() is called on it; PrintCode then handles an empty code.
  if (transfer.Purpose() != nullptr)
    PrintCode(console, "     Purpose:           ", transfer.Purpose()->Code());
}

void PrintBlock(const Console& console, unsigned int index,
                const Block& block) {
  // The empty line sets the block apart from the header or from the block before it.
  console.Line("");
  console.Line(
      "Block " + std::to_string(index + 1) + ": " +
      OrNone(block.PaymentInformationIdentification(), "(no identification)"));
  console.Line("  Debtor:  " + OrNone(block.DebtorName()));
  PrintAddress(console, "  Address: ", block.Debtor());
  std::string account =
      OrNone(block.DebtorAccountIdentification().GetIBAN_EDI());
  // This is the currency held by the debtor's account. It plays no part in the totals, which use
  // the currency of each transfer.
  if (!block.DebtorAccount().Currency().IsEmpty()) {
    account += " (" + block.DebtorAccount().Currency().ToUtf8() + ")";
  }
  console.Line("  Account: " + account);
  console.Line("  Bank:    " +
               BankText(block.DebtorAgentBIC(), block.DebtorAgentName()));
  console.Line("  Date:    " +
               OrNone(block.RequestedDate().Format("yyyy-MM-dd"), "(not set)"));
  PrintParty(console, "  Ultimate debtor:  ", block.UltimateDebtor());
  PrintCode(console, "  Category purpose: ", block.CategoryPurpose());
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    PrintTransfer(console, i, block.Transaction(i));
  }
  // Starts from nothing for each block. The file total is not built from these sums:
  // TransferSummary adds up the transactions again.
  CurrencyTotals totals;
  totals.Add(block);
  // The count covers all transactions whatever their currency, as in "Block totals: 3
  // transactions, 12.50 EUR, 3.00 USD".
  console.Line("  Block " + totals.Label() + ": " +
               Counted(block.TransactionCount(), "transaction") + ", " +
               totals.Text());
}

void PrintMandate(const Console& console, const Debit& debit) {
  const Debit::CDirectDebitTransaction* transaction =
      debit.DirectDebitTransaction();
  // The outer pointer must be tested first, since the second test reads through it. If either is
  // null the mandate line is left out; a mandate that exists with blank fields is still printed,
  // with placeholders.
  if (transaction == nullptr ||
      transaction->MandateRelatedInformation() == nullptr)
    return;
  const auto& mandate = *transaction->MandateRelatedInformation();
  console.Line(
      "     Mandate:   " +
      OrNone(mandate.MandateIdentification(), "(no identification)") +
      ", signed " +
      OrNone(mandate.DateOfSignature().Format("yyyy-MM-dd"), "(not set)"));
}

// The counterpart of PrintTransfer with the roles turned round: the debtor varies from one debit
// to the next, hence "from", and the creditor is printed once by the block.
void PrintDebit(const Console& console, unsigned int index,
                const Debit& debit) {
  console.Line("  " + std::to_string(index + 1) + ". from " +
               OrNone(debit.DebtorName(), "(no debtor name)"));
  PrintAddress(console, "     Address:   ", debit.Debtor());
  if (!debit.EndToEndIdentification().IsEmpty()) {
    console.Line("     Reference: " + debit.EndToEndIdentification().ToUtf8());
  }
  console.Line("     Account:   " +
               OrNone(debit.DebtorAccountIdentification().GetIBAN_EDI()));
  console.Line("     Bank:      " +
               BankText(debit.DebtorAgentBIC(), debit.DebtorAgentName()));
  console.Line("     Amount:    " +
               TotalText(debit.InstructedAmountValue(),
                         debit.InstructedAmountCurrency().ToUtf8()));
  PrintMandate(console, debit);
  std::string text = RemittanceText(debit);
  if (!text.empty()) console.Line("     Text:      " + text);
}

// Mirrors PrintBlock with the creditor as the block's own party. The labels are padded to the
// width of "Identifier: ", so a longer label would need all of them widened.
void PrintDebitBlock(const Console& console, unsigned int index,
                     const DebitBlock& block) {
  console.Line("");
  console.Line(
      "Block " + std::to_string(index + 1) + ": " +
      OrNone(block.PaymentInformationIdentification(), "(no identification)"));
  console.Line("  Creditor:   " + OrNone(block.CreditorName()));
  PrintAddress(console, "  Address:    ", block.Creditor());
  console.Line("  Account:    " +
               OrNone(block.CreditorAccountIdentification().GetIBAN_EDI()));
  console.Line("  Bank:       " +
               BankText(block.CreditorAgentBIC(), block.CreditorAgentName()));
  console.Line("  Identifier: " + OrNone(block.ICS()));
  console.Line("  Collection: " +
               OrNone(block.RequestedDate().Format("yyyy-MM-dd"), "(not set)"));
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    PrintDebit(console, i, block.Transaction(i));
  }
  CurrencyTotals totals;
  totals.Add(block);
  console.Line("  Block " + totals.Label() + ": " +
               Counted(block.TransactionCount(), "collection") + ", " +
               totals.Text());
}

}  // namespace

std::string DebitSummary(const EDirectDebitData& document) {
  CurrencyTotals totals;
  for (unsigned int i = 0; i < document.PaymentsCount(); ++i) {
    totals.Add(document.Payment(i));
  }
  return Counted(document.PaymentsCount(), "block") + ", " +
         Counted(document.TransactionCount(), "collection") + ", " +
         totals.Label() + " " + totals.Text();
}

void PrintDirectDebit(const Console& console,
                      const EDirectDebitData& document) {
  // PrintCreditTransfer writes no such line, so this one marks the output as direct debits.
  console.Line("Kind:             direct debits (collections from debtors)");
  console.Line("Message:          " + OrNone(document.MessageIdentification()));
  console.Line("Created:          " +
               OrNone(document.CreationDateTime().Format(
                          "yyyy-MM-dd hh:mm:ss zz", false),
                      "(not set)"));
  console.Line("Initiating party: " +
               OrNone(document.InitiatingParty().Name()));
  // Indexes are passed on from 0; PrintDebitBlock adds 1 for display.
  for (unsigned int i = 0; i < document.PaymentsCount(); ++i) {
    PrintDebitBlock(console, i, document.Payment(i));
  }
  console.Line("");
  console.Line("File total: " + DebitSummary(document));
}

std::string AmountText(const ECurrency& amount) {
  // ToText gives the empty text for zero.
  Chaine text = amount.ToText(2, 34, ".");
  return text.IsEmpty() ? "0.00" : text.ToUtf8();
}

// Takes the single figure of ControlSum() instead of walking the blocks, so it can name no
// currency and its label stays "total" even when currencies are mixed.
std::string DocumentSummary(const EPaymentData& document) {
  return Counted(document.PaymentsCount(), "block") + ", " +
         Counted(document.TransactionCount(), "transaction") + ", total " +
         AmountText(document.ControlSum());
}

// Adds the amounts up itself rather than using ControlSum(), to keep currencies apart: 1000.40 EUR
// and 180.00 CHF in one block and 250.00 EUR in the next give "totals 1250.40 EUR, 180.00 CHF".
std::string TransferSummary(const ECreditTransferData& document) {
  CurrencyTotals totals;
  for (unsigned int i = 0; i < document.PaymentsCount(); ++i) {
    totals.Add(document.Payment(i));
  }
  return Counted(document.PaymentsCount(), "block") + ", " +
         Counted(document.TransactionCount(), "transaction") + ", " +
         totals.Label() + " " + totals.Text();
}

void PrintCreditTransfer(const Console& console,
                         const ECreditTransferData& document) {
  console.Line("Message:          " + OrNone(document.MessageIdentification()));
  console.Line("Created:          " +
               OrNone(document.CreationDateTime().Format(
                          "yyyy-MM-dd hh:mm:ss zz", false),
                      "(not set)"));
  console.Line("Initiating party: " +
               OrNone(document.InitiatingParty().Name()));
  // A document without blocks skips the loop, and its file total then reads "0 blocks, 0
  // transactions, total 0.00" if its counts agree.
  for (unsigned int i = 0; i < document.PaymentsCount(); ++i) {
    PrintBlock(console, i, document.Payment(i));
  }
  console.Line("");
  console.Line("File total: " + TransferSummary(document));
}

}  // namespace orvsepa::tool
