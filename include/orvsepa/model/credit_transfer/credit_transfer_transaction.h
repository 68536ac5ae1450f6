// ECreditTransferData::CPaymentInformation::CCreditTransferTransactionInformation,
// one transfer of a credit transfer block, with its amount and its creditor
// parties.
#ifndef ORVSEPA_MODEL_CREDIT_TRANSFER_CREDIT_TRANSFER_TRANSACTION_H_
#define ORVSEPA_MODEL_CREDIT_TRANSFER_CREDIT_TRANSFER_TRANSACTION_H_

#include <memory>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/payment_data.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"

// One transfer: the creditor, the creditor's account and bank, the amount,
// optional ultimate debtor and ultimate creditor, and the base references,
// purpose, regulatory reporting and remittance information.
//
// The transaction owns its ultimate parties and its amount value; setters store
// copies, the caller keeps its objects; copy construction and Clone() are deep.
//
// Example:
//   using Block = ECreditTransferData::CPaymentInformation;
//   Block::CCreditTransferTransactionInformation transfer;
//   transfer.SetEndToEndIdentification("FACT-2024-001");
//   transfer.SetCreditorName("Dupont SARL");
//   transfer.SetCreditorAccount(iban, bic, "Banque Dupont");
//   transfer.SetInstructedAmount(ECurrency(125.5), "EUR");
//   block.Add(transfer);  // stores a copy
//
// The layout of this class changes between versions of the library: a host
// built against one version is rebuilt for another.
class ORVSEPA_EXPORT ECreditTransferData::CPaymentInformation::
    CCreditTransferTransactionInformation
    : public EPaymentData::CPaymentInformation::CTransactionInformation {
 public:
  class CUltimateCreditor;

  // The amount of a transfer: an optional amount value, which it owns. The
  // library stores only instructed amounts there; SetValue() accepts any kind.
  class ORVSEPA_EXPORT CAmount : public IBankingData {
   public:
    // No value.
    CAmount();
    CAmount(const CAmount& other);
    CAmount& operator=(const CAmount&) = delete;

    // The value's rules under "Valeur", or an error at context when there is no
    // value.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;
    virtual ~CAmount();

    // The value, or null. The setter stores a Clone(); null clears it.
    const CAmountValue* Value() const;
    void SetValue(const CAmountValue* value);
    // Replaces the value by an instructed amount of that value and currency
    // code.
    void SetInstructedAmount(const ECurrency& value, const Chaine& currency);
    // The instructed amount's value and currency code; 0 and the empty text
    // when the value is absent or of another kind.
    ECurrency InstructedAmountValue() const;
    Chaine InstructedAmountCurrency() const;

   private:
    // Makes a copy of value the held value, null clearing it.
    void Store(const CAmountValue* value);

    // Deletes a value of another kind; value_ is left dangling.
    void DeleteOtherKind();

    // The value: null, or &instructed_ when it is an instructed amount of the
    // library's own class (the usual value, held in place to spare an
    // allocation per transfer), or a Clone() of any other kind, which the
    // amount owns.
    CAmountValue* value_ = nullptr;
    CInstructedAmount instructed_;
  };

  // The creditor: a name and an optional identification, read as an
  // organisation identification; the identification is not required.
  class ORVSEPA_EXPORT CCreditor : public EPaymentData::CIdentifiedParty {
   public:
    CCreditor();
    CCreditor(const CCreditor& other);
    CCreditor& operator=(const CCreditor&) = delete;
    ~CCreditor() override;

    // The identification when it is an organisation identification, else null.
    const COrganisationIdentification* Identification() const;
    // Stores a Clone() of identification; null clears it.
    void SetIdentification(const COrganisationIdentification* identification);
  };

  // Empty creditor, creditor account and agent, no amount value, no ultimate
  // party.
  CCreditTransferTransactionInformation();
  CCreditTransferTransactionInformation(
      const CCreditTransferTransactionInformation& other);
  CCreditTransferTransactionInformation& operator=(
      const CCreditTransferTransactionInformation&) = delete;

  // The base transaction rules, the amount at context, then the ultimate
  // debtor, the creditor agent, the creditor, the creditor account and the
  // ultimate creditor, each under its own segment.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~CCreditTransferTransactionInformation() override;
  // The amount value's control sum, 0 without value.
  ECurrency ControlSum() const override;
  const CTransactionInformation* Clone() const override;

  // The ultimate debtor, or null. The setter stores a copy; null clears it.
  const CUltimateDebtor* UltimateDebtor() const;
  void SetUltimateDebtor(const CUltimateDebtor* ultimate_debtor);

  // The creditor's bank; the BIC and the name are those of its financial
  // institution identification.
  CFinancialAgent& CreditorAgent();
  const CFinancialAgent& CreditorAgent() const;
  const EBIC& CreditorAgentBIC() const;
  void SetCreditorAgentBIC(const EBIC& bic);
  const Chaine& CreditorAgentName() const;
  void SetCreditorAgentName(const Chaine& name);

  CCreditor& Creditor();
  const CCreditor& Creditor() const;
  const Chaine& CreditorName() const;
  void SetCreditorName(const Chaine& name);
  // The creditor's SIRET; setting it replaces the creditor's identification by
  // an organisation identification holding only that number.
  Chaine CreditorSiret() const;
  void SetCreditorSiret(const Chaine& siret);

  CAccount& CreditorAccount();
  const CAccount& CreditorAccount() const;
  const EIBAN& CreditorAccountIdentification() const;
  void SetCreditorAccountIdentification(const EIBAN& iban);
  // Set the creditor account's IBAN and the creditor agent's BIC, and with
  // bank_name the creditor agent's name.
  void SetCreditorAccount(const EIBAN& iban, const EBIC& bic);
  void SetCreditorAccount(const EIBAN& iban, const EBIC& bic,
                          const Chaine& bank_name);

  // The ultimate creditor, or null. The setter stores a copy; null clears it.
  const CUltimateCreditor* UltimateCreditor() const;
  void SetUltimateCreditor(const CUltimateCreditor* ultimate_creditor);

  // The unique end-to-end transaction reference, a version 4 UUID in lower
  // case, which only the 2019 message carries; empty when not given.
  const Chaine& UETR() const;
  void SetUETR(const Chaine& uetr);

  CAmount& Amount();
  const CAmount& Amount() const;
  // Shortcuts to the amount.
  void SetInstructedAmount(const ECurrency& value, const Chaine& currency);
  ECurrency InstructedAmountValue() const;
  Chaine InstructedAmountCurrency() const;

 protected:
  // The creditor's name.
  Chaine ContextName() const override;

 private:
  // The parts most transfers leave out (ultimate parties, UETR), together
  // behind one pointer, null while none is set.
  struct CRareParts;
  CRareParts& MutableRareParts();

  CFinancialAgent creditor_agent_;
  CCreditor creditor_;
  CAccount creditor_account_;
  CAmount amount_;
  std::unique_ptr<CRareParts> rare_parts_;
};

// The party finally credited, when it is not the creditor itself.
class ORVSEPA_EXPORT ECreditTransferData::CPaymentInformation::
    CCreditTransferTransactionInformation::CUltimateCreditor
    : public CCreditor {
 public:
  CUltimateCreditor();
  CUltimateCreditor(const CUltimateCreditor& other);
  CUltimateCreditor& operator=(const CUltimateCreditor&) = delete;
  ~CUltimateCreditor() override;
};

#endif  // ORVSEPA_MODEL_CREDIT_TRANSFER_CREDIT_TRANSFER_TRANSACTION_H_
