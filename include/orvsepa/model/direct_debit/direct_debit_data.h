// EDirectDebitData, the customer direct debit document (ISO 20022 pain.008),
// and its payment block with the creditor side and the creditor scheme
// identification (ICS). The debits of a block and their mandates are in
// direct_debit_transaction.h and direct_debit_mandate.h.
#ifndef ORVSEPA_MODEL_DIRECT_DEBIT_DIRECT_DEBIT_DATA_H_
#define ORVSEPA_MODEL_DIRECT_DEBIT_DIRECT_DEBIT_DATA_H_

#include <cstdint>
#include <memory>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"

// A direct debit document: payment blocks, each naming the creditor who
// collects and holding the debits from the debtors. Every block is an
// EDirectDebitData::CPaymentInformation and every transaction of a block a
// CDirectDebitTransactionInformation; Payment() and Transaction() rely on it.
//
// The document owns its blocks: the base Add() stores a Clone() of its argument
// and the caller keeps its own object; copy construction is deep. Use from one
// thread at a time.
//
// Example:
//   EDirectDebitData document("ACME");
//   using Block = EDirectDebitData::CPaymentInformation;
//   Block block;
//   block.SetCreditorName("ACME SA");
//   block.SetCreditorAccount(iban, bic);
//   block.SetICS("FR72ZZZ123456");
//   block.SetLocalInstrument(
//       Block::CPaymentTypeInformation::LocalInstrumentCORE);
//   block.Add(debit);  // a CDirectDebitTransactionInformation
//   document.Add(block);
class ORVSEPA_EXPORT EDirectDebitData : public EPaymentData {
 public:
  class CPaymentInformation;

  EDirectDebitData();
  // Message identification "prefix:<now in UTC>" and creation date-time now, as
  // EPaymentData.
  explicit EDirectDebitData(const Chaine& prefix);
  EDirectDebitData(const EDirectDebitData& other);
  EDirectDebitData& operator=(const EDirectDebitData&) = delete;

  // The document rules of EPaymentData; a direct debit adds none at the root.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  using EPaymentData::GetValidationMessages;
  ~EDirectDebitData() override;

  // The block at index i. REQUIRES: i < PaymentsCount().
  const CPaymentInformation& Payment(unsigned int i) const;
};

// One payment block of a direct debit: the creditor, the creditor's account and
// bank, an optional ultimate creditor, the creditor scheme identification, the
// CFONB operation code and the debits.
//
// The block owns its ultimate creditor, creditor scheme identification, payment
// type information and transactions; setters and Add() store copies, the caller
// keeps its objects.
class ORVSEPA_EXPORT EDirectDebitData::CPaymentInformation
    : public EPaymentData::CPaymentInformation {
 public:
  class CUltimateCreditor;
  class CCreditorSchemeIdentification;
  class CDebtorAccount;
  class CDirectDebitTransactionInformation;

  // The two-digit operation code the CFONB direct debit writer prints. Callers
  // may store any other value.
  enum CFONBOperationCode : int32_t {
    CFONBOperation08 = 8,
  };

  // The direct debit payment type information: the base's service level and
  // category purpose, the local instrument and the sequence type.
  class ORVSEPA_EXPORT CPaymentTypeInformation
      : public EPaymentData::CPaymentInformation::CPaymentTypeInformation {
   public:
    // The local instrument code; LocalInstrumentNone writes none.
    enum LocalInstrumentCode : int32_t {
      LocalInstrumentNone = 0,
      LocalInstrumentCORE = 1,
      LocalInstrumentB2B = 2,
    };
    // The sequence type code; SequenceTypeNone writes none.
    enum SequenceTypeCode : int32_t {
      SequenceTypeNone = 0,
      SequenceTypeFRST = 1,
      SequenceTypeRCUR = 2,
      SequenceTypeFNAL = 3,
      SequenceTypeOOFF = 4,
    };

    // Service level SEPA, empty category purpose, no local instrument, sequence
    // type OOFF.
    CPaymentTypeInformation();
    CPaymentTypeInformation(const CPaymentTypeInformation& other);
    CPaymentTypeInformation& operator=(const CPaymentTypeInformation&) = delete;

    // Only a missing local instrument is reported: the base rules on the
    // service level and the category purpose do not apply to direct debits.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;
    ~CPaymentTypeInformation() override;
    CPaymentTypeInformation* Clone() const override;

    LocalInstrumentCode LocalInstrument() const;
    void SetLocalInstrument(LocalInstrumentCode local_instrument);
    SequenceTypeCode SequenceType() const;
    void SetSequenceType(SequenceTypeCode sequence_type);

   private:
    LocalInstrumentCode local_instrument_;
    SequenceTypeCode sequence_type_;
  };

  // The creditor: a name without identification, and the numbers the French
  // flat formats need: the CFONB issuer number and the treasury account of the
  // public-sector format.
  class ORVSEPA_EXPORT CCreditor : public EPaymentData::CNamedParty {
   public:
    CCreditor();
    CCreditor(const CCreditor& other);
    CCreditor& operator=(const CCreditor&) = delete;

    // A name longer than 70 characters.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;
    ~CCreditor() override;

    const Chaine& EmetteurCFONB() const;
    void SetEmetteurCFONB(const Chaine& number);
    const Chaine& CompteTP() const;
    void SetCompteTP(const Chaine& account);

   private:
    Chaine emetteur_cfonb_;
    Chaine compte_tp_;
  };

  // The account credited: its IBAN and the ISO code of the account's currency
  // ("EUR" by default).
  class ORVSEPA_EXPORT CCreditorAccount
      : public EPaymentData::CPaymentInformation::CAccount {
   public:
    CCreditorAccount();
    CCreditorAccount(const CCreditorAccount& other);
    CCreditorAccount& operator=(const CCreditorAccount&) = delete;

    // An invalid IBAN (critical), then an empty currency and a currency longer
    // than 3 characters, each on its own.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;
    ~CCreditorAccount() override;

    const Chaine& Currency() const;
    void SetCurrency(const Chaine& currency);

   private:
    Chaine currency_;
  };

  // Payment method "DD", CFONB operation code 8, creditor account currency
  // "EUR", no ultimate creditor, no creditor scheme identification, the base
  // defaults (requested date today, no payment type information).
  CPaymentInformation();
  CPaymentInformation(const CPaymentInformation& other);
  CPaymentInformation& operator=(const CPaymentInformation&) = delete;

  // The base block rules (its transactions included), a payment method other
  // than exactly "DD", then the creditor, the creditor account, the creditor
  // agent, the ultimate creditor and the creditor scheme identification, each
  // under its own segment.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~CPaymentInformation() override;
  const CPaymentInformation* Clone() const override;

  CCreditor& Creditor();
  const CCreditor& Creditor() const;
  const Chaine& CreditorName() const;
  void SetCreditorName(const Chaine& name);
  // The creditor's CFONB issuer number and treasury account.
  const Chaine& EmetteurCFONB() const;
  void SetEmetteurCFONB(const Chaine& number);
  const Chaine& CompteTP() const;
  void SetCompteTP(const Chaine& account);

  CCreditorAccount& CreditorAccount();
  const CCreditorAccount& CreditorAccount() const;
  const EIBAN& CreditorAccountIdentification() const;
  void SetCreditorAccountIdentification(const EIBAN& iban);
  const Chaine& CreditorAccountCurrency() const;
  void SetCreditorAccountCurrency(const Chaine& currency);
  // Set the creditor account's IBAN and the creditor agent's BIC, and with
  // bank_name the creditor agent's name.
  void SetCreditorAccount(const EIBAN& iban, const EBIC& bic);
  void SetCreditorAccount(const EIBAN& iban, const EBIC& bic,
                          const Chaine& bank_name);

  // The creditor's bank; the BIC and the name are those of its financial
  // institution identification.
  CFinancialAgent& CreditorAgent();
  const CFinancialAgent& CreditorAgent() const;
  const EBIC& CreditorAgentBIC() const;
  void SetCreditorAgentBIC(const EBIC& bic);
  const Chaine& CreditorAgentName() const;
  void SetCreditorAgentName(const Chaine& name);

  // The ultimate creditor, or null. The setter stores a copy; null clears it.
  const CUltimateCreditor* UltimateCreditor() const;
  void SetUltimateCreditor(const CUltimateCreditor* ultimate_creditor);

  // The creditor scheme identification, or null. The setter stores a copy; null
  // clears it.
  const CCreditorSchemeIdentification* CreditorSchemeIdentification() const;
  void SetCreditorSchemeIdentification(
      const CCreditorSchemeIdentification* identification);
  // The ICS of the creditor scheme identification, or the empty text without
  // one.
  Chaine ICS() const;
  // Gives the creditor scheme identification (created when absent) this ICS.
  void SetICS(const Chaine& ics);

  CFONBOperationCode CFONBOperation() const;
  void SetCFONBOperation(CFONBOperationCode code);

  // The payment type information when it is of the direct debit kind, else null
  // (the base SetPaymentTypeInformation() accepts one of any kind).
  const CPaymentTypeInformation* PaymentTypeInformation() const;
  // Its local instrument, LocalInstrumentNone without one.
  CPaymentTypeInformation::LocalInstrumentCode LocalInstrument() const;
  // Set the local instrument or the service level of the direct debit payment
  // type information, first replacing one of another kind (or none) by a new
  // one.
  void SetLocalInstrument(
      CPaymentTypeInformation::LocalInstrumentCode local_instrument);
  void SetServiceLevel(ServiceLevelCode service_level);

  // The transaction at index i. REQUIRES: i < TransactionCount().
  const CDirectDebitTransactionInformation& Transaction(unsigned int i) const;

 protected:
  // The creditor's name.
  Chaine ContextName() const override;

 private:
  // The held payment type information when it is of the direct debit kind, else
  // null.
  CPaymentTypeInformation* MutableDirectDebitTypeInformation();
  // Returns the direct debit payment type information, first replacing any
  // other.
  CPaymentTypeInformation& EnsureDirectDebitTypeInformation();

  CCreditor creditor_;
  CCreditorAccount creditor_account_;
  CFinancialAgent creditor_agent_;
  std::unique_ptr<CUltimateCreditor> ultimate_creditor_;
  std::unique_ptr<CCreditorSchemeIdentification>
      creditor_scheme_identification_;
  CFONBOperationCode cfonb_operation_;
};

// The party finally credited, of a block or of a transaction; its
// identification is not required.
class ORVSEPA_EXPORT EDirectDebitData::CPaymentInformation::CUltimateCreditor
    : public EPaymentData::CIdentifiedParty {
 public:
  CUltimateCreditor();
  CUltimateCreditor(const CUltimateCreditor& other);
  CUltimateCreditor& operator=(const CUltimateCreditor&) = delete;
  ~CUltimateCreditor() override;
};

// The creditor scheme identification: the SEPA creditor identifier (ICS), held
// as a private identification whose other identification carries the ICS under
// the proprietary scheme "SEPA". The identification is marked required, yet
// nothing here is checked: the format rules report a missing ICS.
class ORVSEPA_EXPORT
    EDirectDebitData::CPaymentInformation::CCreditorSchemeIdentification
    : public EPaymentData::CIdentifiedParty {
 public:
  CCreditorSchemeIdentification();
  CCreditorSchemeIdentification(const CCreditorSchemeIdentification& other);
  CCreditorSchemeIdentification& operator=(
      const CCreditorSchemeIdentification&) = delete;

  // Reports nothing.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~CCreditorSchemeIdentification() override;

  // The ICS of a private identification, else the empty text.
  Chaine ICS() const;
  // Stores the ICS in the private identification, keeping its name and date and
  // place of birth; any other identification (an organisation one) is replaced
  // by a new private one.
  void SetICS(const Chaine& ics);
};

// A debtor's account, of a transaction or of an amended mandate: an IBAN, no
// currency.
class ORVSEPA_EXPORT EDirectDebitData::CPaymentInformation::CDebtorAccount
    : public EPaymentData::CPaymentInformation::CAccount {
 public:
  CDebtorAccount();
  CDebtorAccount(const CDebtorAccount& other);
  CDebtorAccount& operator=(const CDebtorAccount&) = delete;
  ~CDebtorAccount() override;
};

#endif  // ORVSEPA_MODEL_DIRECT_DEBIT_DIRECT_DEBIT_DATA_H_
