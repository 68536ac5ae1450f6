// EDirectDebitData::CPaymentInformation::CDirectDebitTransactionInformation,
// one debit of a direct debit block: its debtor side, amount and mandate.
#ifndef ORVSEPA_MODEL_DIRECT_DEBIT_DIRECT_DEBIT_TRANSACTION_H_
#define ORVSEPA_MODEL_DIRECT_DEBIT_DIRECT_DEBIT_TRANSACTION_H_

#include <memory>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"

// One debit: the instructed amount, the debtor, the debtor's account and bank,
// the mandate (through the direct debit transaction), optional ultimate
// creditor and ultimate debtor, and the base references, purpose, regulatory
// reporting and remittance information.
//
// The transaction owns its direct debit transaction and its ultimate parties;
// setters store copies, the caller keeps its objects; copy construction and
// Clone() are deep.
//
// Example:
//   using Block = EDirectDebitData::CPaymentInformation;
//   Block::CDirectDebitTransactionInformation debit;
//   debit.SetEndToEndIdentification("ABO-2024-0042");
//   debit.SetDebtorName("Martin Jeanne");
//   debit.SetDebtorAccount(iban, bic, "Banque Martin");
//   debit.SetInstructedAmount(ECurrency(49.9), "EUR");
//   debit.SetMandate("MANDAT-0042", BDate(12, 3, 2021));
//   block.Add(debit);  // stores a copy
//
// The layout of this class changes between versions of the library: a host
// built against one version is rebuilt for another.
class ORVSEPA_EXPORT
    EDirectDebitData::CPaymentInformation::CDirectDebitTransactionInformation
    : public EPaymentData::CPaymentInformation::CTransactionInformation {
 public:
  // Carries the mandate (direct_debit_mandate.h).
  class CDirectDebitTransaction;

  // Amount 0 in "EUR", no mandate, no ultimate party, empty debtor, debtor
  // account and agent.
  CDirectDebitTransactionInformation();
  CDirectDebitTransactionInformation(
      const CDirectDebitTransactionInformation& other);
  CDirectDebitTransactionInformation& operator=(
      const CDirectDebitTransactionInformation&) = delete;

  // The base transaction rules, then the ultimate creditor, the mandate, the
  // debtor account, the debtor agent, the debtor and the instructed amount,
  // each under its own segment. The ultimate debtor is not checked.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~CDirectDebitTransactionInformation() override;
  // The instructed amount's value.
  ECurrency ControlSum() const override;
  const CTransactionInformation* Clone() const override;

  CInstructedAmount& InstructedAmount();
  const CInstructedAmount& InstructedAmount() const;
  ECurrency InstructedAmountValue() const;
  Chaine InstructedAmountCurrency() const;
  void SetInstructedAmount(const ECurrency& value, const Chaine& currency);

  // The direct debit transaction carrying the mandate, or null. The setter
  // stores a copy; null clears it.
  const CDirectDebitTransaction* DirectDebitTransaction() const;
  void SetDirectDebitTransaction(const CDirectDebitTransaction* transaction);
  // Replaces the direct debit transaction by one whose mandate holds only this
  // identification and date of signature (no amendment indicator, no amendment
  // details).
  void SetMandate(const Chaine& identification, const BDate& date_of_signature);
  // The mandate's identification and date of signature; the empty text and the
  // unset date when there is no mandate.
  Chaine MandateIdentification() const;
  BDate MandateDateOfSignature() const;

  // The ultimate creditor and ultimate debtor, or null. The setters store a
  // copy; null clears.
  const CUltimateCreditor* UltimateCreditor() const;
  void SetUltimateCreditor(const CUltimateCreditor* ultimate_creditor);
  const CUltimateDebtor* UltimateDebtor() const;
  void SetUltimateDebtor(const CUltimateDebtor* ultimate_debtor);

  CDebtorAccount& DebtorAccount();
  const CDebtorAccount& DebtorAccount() const;
  const EIBAN& DebtorAccountIdentification() const;
  void SetDebtorAccountIdentification(const EIBAN& iban);
  // Set the debtor account's IBAN and the debtor agent's BIC, and with
  // bank_name the debtor agent's name.
  void SetDebtorAccount(const EIBAN& iban, const EBIC& bic);
  void SetDebtorAccount(const EIBAN& iban, const EBIC& bic,
                        const Chaine& bank_name);

  // The debtor's bank; the BIC and the name are those of its financial
  // institution identification.
  CFinancialAgent& DebtorAgent();
  const CFinancialAgent& DebtorAgent() const;
  const EBIC& DebtorAgentBIC() const;
  void SetDebtorAgentBIC(const EBIC& bic);
  const Chaine& DebtorAgentName() const;
  void SetDebtorAgentName(const Chaine& name);

  EPaymentData::CPaymentInformation::CDebtor& Debtor();
  const EPaymentData::CPaymentInformation::CDebtor& Debtor() const;
  const Chaine& DebtorName() const;
  void SetDebtorName(const Chaine& name);

 protected:
  // The debtor's name.
  Chaine ContextName() const override;

 private:
  // The ultimate parties, which most debits leave out, together behind one
  // pointer, null while neither is set.
  struct CUltimateParties;
  CUltimateParties& MutableUltimateParties();

  CInstructedAmount instructed_amount_;
  std::unique_ptr<CDirectDebitTransaction> direct_debit_transaction_;
  std::unique_ptr<CUltimateParties> ultimate_parties_;
  CDebtorAccount debtor_account_;
  CFinancialAgent debtor_agent_;
  EPaymentData::CPaymentInformation::CDebtor debtor_;
};

#endif  // ORVSEPA_MODEL_DIRECT_DEBIT_DIRECT_DEBIT_TRANSACTION_H_
