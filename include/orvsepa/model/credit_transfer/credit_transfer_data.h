// ECreditTransferData, the customer credit transfer document (ISO 20022
// pain.001), and its payment block with the debtor side. The transfers of a
// block are in credit_transfer_transaction.h.
#ifndef ORVSEPA_MODEL_CREDIT_TRANSFER_CREDIT_TRANSFER_DATA_H_
#define ORVSEPA_MODEL_CREDIT_TRANSFER_CREDIT_TRANSFER_DATA_H_

#include <cstdint>
#include <memory>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"

// A credit transfer document: payment blocks, each naming the account to debit
// and holding the transfers to the creditors. Every block is an
// ECreditTransferData::CPaymentInformation and every transaction of a block a
// CCreditTransferTransactionInformation; Payment() and Transaction() rely on
// it.
//
// The document owns its blocks: the base Add() stores a Clone() of its argument
// and the caller keeps its own object; copy construction is deep. Use from one
// thread at a time.
//
// Example:
//   ECreditTransferData document("ACME");
//   document.InitiatingParty().SetName("ACME SA");
//   ECreditTransferData::CPaymentInformation block;
//   block.SetDebtorName("ACME SA");
//   block.SetDebtorAccount(iban, bic);
//   block.Add(transfer);  // a CCreditTransferTransactionInformation
//   document.Add(block);  // stores a copy
class ORVSEPA_EXPORT ECreditTransferData : public EPaymentData {
 public:
  class CPaymentInformation;

  ECreditTransferData();
  // Message identification "prefix:<now in UTC>" and creation date-time now, as
  // EPaymentData.
  explicit ECreditTransferData(const Chaine& prefix);
  ECreditTransferData(const ECreditTransferData& other);
  ECreditTransferData& operator=(const ECreditTransferData&) = delete;

  // The document rules of EPaymentData; a credit transfer adds none at the
  // root.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  using EPaymentData::GetValidationMessages;
  ~ECreditTransferData() override;

  // The block at index i. REQUIRES: i < PaymentsCount().
  const CPaymentInformation& Payment(unsigned int i) const;
};

// One payment block of a credit transfer: the debtor, the debtor's account and
// bank, an optional ultimate debtor, the CFONB operation code and the
// transfers.
//
// The block owns its ultimate debtor, payment type information and
// transactions; setters and Add() store copies, the caller keeps its objects.
class ORVSEPA_EXPORT ECreditTransferData::CPaymentInformation
    : public EPaymentData::CPaymentInformation {
 public:
  class CCreditTransferTransactionInformation;

  // The two-digit operation code the CFONB writer prints for the block. Callers
  // may store any other value.
  enum CFONBOperationCode : int32_t {
    CFONBOperation02 = 2,
  };

  // The credit transfer payment type information: the base's service level and
  // category purpose, and the instruction priority.
  class ORVSEPA_EXPORT CPaymentTypeInformation
      : public EPaymentData::CPaymentInformation::CPaymentTypeInformation {
   public:
    // Service level SEPA, empty category purpose and instruction priority.
    CPaymentTypeInformation();
    CPaymentTypeInformation(const CPaymentTypeInformation& other);
    CPaymentTypeInformation& operator=(const CPaymentTypeInformation&) = delete;
    ~CPaymentTypeInformation() override;
    CPaymentTypeInformation* Clone() const override;
    // The base's rules, then an instruction priority other than HIGH or NORM.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;

    const Chaine& InstructionPriority() const;
    void SetInstructionPriority(const Chaine& priority);

   private:
    Chaine instruction_priority_;
  };

  // The debtor, with the numbers the French flat formats need: the CFONB issuer
  // number and the treasury account of the public-sector format. Its
  // identification is not required.
  class ORVSEPA_EXPORT CDebtor
      : public EPaymentData::CPaymentInformation::CDebtor {
   public:
    CDebtor();
    CDebtor(const CDebtor& other);
    CDebtor& operator=(const CDebtor&) = delete;
    ~CDebtor() override;

    const Chaine& EmetteurCFONB() const;
    void SetEmetteurCFONB(const Chaine& number);
    const Chaine& CompteTP() const;
    void SetCompteTP(const Chaine& account);

   private:
    Chaine emetteur_cfonb_;
    Chaine compte_tp_;
  };

  // The account debited: its IBAN and the ISO code of the account's currency
  // ("EUR" by default).
  class ORVSEPA_EXPORT CDebtorAccount
      : public EPaymentData::CPaymentInformation::CAccount {
   public:
    CDebtorAccount();
    CDebtorAccount(const CDebtorAccount& other);
    CDebtorAccount& operator=(const CDebtorAccount&) = delete;

    // An invalid IBAN (critical), a currency code longer than 3 characters.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;
    ~CDebtorAccount() override;

    const Chaine& Currency() const;
    void SetCurrency(const Chaine& currency);

   private:
    Chaine currency_;
  };

  // Payment method "TRF", CFONB operation code 2, debtor account currency
  // "EUR", no ultimate debtor, the base defaults (requested date today, no
  // payment type information).
  CPaymentInformation();
  CPaymentInformation(const CPaymentInformation& other);
  CPaymentInformation& operator=(const CPaymentInformation&) = delete;

  // The base block rules (its transactions included), a payment method other
  // than exactly "TRF", then the ultimate debtor, the debtor, the debtor
  // account and the debtor agent, each under its own segment.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~CPaymentInformation() override;
  const CPaymentInformation* Clone() const override;

  // The ultimate debtor, or null. The setter stores a copy; null clears it.
  const CUltimateDebtor* UltimateDebtor() const;
  void SetUltimateDebtor(const CUltimateDebtor* ultimate_debtor);

  CDebtor& Debtor();
  const CDebtor& Debtor() const;
  const Chaine& DebtorName() const;
  void SetDebtorName(const Chaine& name);
  // The debtor's CFONB issuer number and treasury account.
  const Chaine& EmetteurCFONB() const;
  void SetEmetteurCFONB(const Chaine& number);
  const Chaine& CompteTP() const;
  void SetCompteTP(const Chaine& account);

  CDebtorAccount& DebtorAccount();
  const CDebtorAccount& DebtorAccount() const;
  const EIBAN& DebtorAccountIdentification() const;
  void SetDebtorAccountIdentification(const EIBAN& iban);

  // The debtor's bank; the BIC and the name are those of its financial
  // institution identification.
  CFinancialAgent& DebtorAgent();
  const CFinancialAgent& DebtorAgent() const;
  const EBIC& DebtorAgentBIC() const;
  void SetDebtorAgentBIC(const EBIC& bic);
  const Chaine& DebtorAgentName() const;
  void SetDebtorAgentName(const Chaine& name);

  // Sets the debtor account's IBAN and the debtor agent's BIC.
  void SetDebtorAccount(const EIBAN& iban, const EBIC& bic);

  // The payment type information when it is of the credit transfer kind, else
  // null (the base SetPaymentTypeInformation() accepts one of any kind).
  const CPaymentTypeInformation* PaymentTypeInformation() const;
  // Set the service level or the category purpose of the credit transfer
  // payment type information, first replacing one of another kind (or none) by
  // a new one.
  void SetServiceLevel(ServiceLevelCode service_level);
  void SetCategoryPurpose(const Chaine& category_purpose);
  // The category purpose of the credit transfer payment type information, or
  // the empty text.
  Chaine CategoryPurpose() const;

  CFONBOperationCode CFONBOperation() const;
  void SetCFONBOperation(CFONBOperationCode code);

  // The transaction at index i. REQUIRES: i < TransactionCount().
  const CCreditTransferTransactionInformation& Transaction(
      unsigned int i) const;

 protected:
  // The debtor's name.
  Chaine ContextName() const override;

 private:
  // The held payment type information when it is of the credit transfer kind,
  // else null.
  CPaymentTypeInformation* MutableCreditTransferTypeInformation();
  // Returns the credit transfer payment type information, first replacing any
  // other.
  CPaymentTypeInformation& EnsureCreditTransferTypeInformation();

  std::unique_ptr<CUltimateDebtor> ultimate_debtor_;
  CDebtor debtor_;
  CDebtorAccount debtor_account_;
  CFinancialAgent debtor_agent_;
  CFONBOperationCode cfonb_operation_;
};

#endif  // ORVSEPA_MODEL_CREDIT_TRANSFER_CREDIT_TRANSFER_DATA_H_
