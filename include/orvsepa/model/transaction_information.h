// EPaymentData::CPaymentInformation::CTransactionInformation, the abstract
// transaction of a payment block, with its payment identification.
#ifndef ORVSEPA_MODEL_TRANSACTION_INFORMATION_H_
#define ORVSEPA_MODEL_TRANSACTION_INFORMATION_H_

#include <memory>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/payment_information.h"
#include "orvsepa/model/shared_node.h"
#include "orvsepa/model/sparse_text.h"

namespace orvsepa::model {
class FieldHandover;
}  // namespace orvsepa::model

// One credit transfer or direct debit transaction: payment identification,
// purpose, remittance information and regulatory reporting. Abstract: the
// document kinds derive their transaction from it and implement ControlSum()
// (the transaction's amount) and Clone().
//
// The transaction owns its purpose and remittance information: the pointer
// setters store a copy of their argument and a null argument clears the member;
// regulatory reportings are values, copied by Add(). Copy construction is deep.
//
// A document kind's transaction implements the protected ContextName(): the
// name of the party it is known by in its block's finding contexts (the
// creditor's name for a credit transfer, the debtor's for a direct debit).
//
// The layout of this class changes between versions of the library: a host
// built against one version is rebuilt for another.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::CTransactionInformation
    : public IBankingData {
 public:
  class CPaymentIdentification;
  // Amounts (amount.h), purpose (purpose.h), regulatory reporting
  // (regulatory_reporting.h), remittance information
  // (remittance_information.h).
  class CAmountValue;
  class CInstructedAmount;
  class CPurpose;
  class CRegulatoryReporting;
  class CRemittanceInformation;

  // The references of a transaction: the instruction identification and the
  // end-to-end identification, both empty by default. Validated at its
  // transaction's context.
  class ORVSEPA_EXPORT CPaymentIdentification : public IBankingData {
   public:
    CPaymentIdentification();
    CPaymentIdentification(const CPaymentIdentification& other);
    CPaymentIdentification& operator=(const CPaymentIdentification&) = delete;

    // An instruction identification longer than 35 characters, then an empty
    // end-to-end identification or one longer than 35 characters.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;
    virtual ~CPaymentIdentification();

    const Chaine& InstructionIdentification() const;
    void SetInstructionIdentification(const Chaine& identification);
    const Chaine& EndToEndIdentification() const;
    void SetEndToEndIdentification(const Chaine& identification);

   private:
    friend class orvsepa::model::FieldHandover;

    orvsepa::model::SparseText instruction_identification_;
    Chaine end_to_end_identification_;
  };

  // Empty payment identification, no purpose, no remittance information, no
  // regulatory reporting.
  CTransactionInformation();
  CTransactionInformation(const CTransactionInformation& other);
  CTransactionInformation& operator=(const CTransactionInformation&) = delete;

  // The payment identification at context, the purpose under "Nature du
  // paiement", more than one regulatory reporting, each regulatory reporting
  // under "Balance des paiements" (indexed when there are two or more), then
  // the remittance information at context. The kinds call this first from their
  // own override.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CTransactionInformation();
  // The transaction's amount.
  virtual ECurrency ControlSum() const = 0;
  // A new copy of the concrete transaction; the caller owns it.
  virtual const CTransactionInformation* Clone() const = 0;

  CPaymentIdentification& PaymentIdentification();
  const CPaymentIdentification& PaymentIdentification() const;
  // Shortcuts to the payment identification's end-to-end identification.
  const Chaine& EndToEndIdentification() const;
  void SetEndToEndIdentification(const Chaine& identification);

  // The purpose, or null.
  const CPurpose* Purpose() const;
  // Stores a copy of purpose; null clears it.
  void SetPurpose(const CPurpose* purpose);
  // Stores a purpose of that code (an empty code still makes a purpose).
  void SetPurpose(const Chaine& code);

  // The remittance information, or null.
  const CRemittanceInformation* RemittanceInformation() const;
  // Stores a copy of information; null clears it.
  void SetRemittanceInformation(const CRemittanceInformation* information);
  // Replaces the remittance information by one holding exactly one unstructured
  // entry.
  void SetUnstructuredRemittanceInformation(const Chaine& text);

  // Appends a copy of reporting.
  void Add(const CRegulatoryReporting& reporting);
  // Appends a regulatory reporting holding one detail of that code.
  void AddRegulatoryReportingCode(const Chaine& code);
  unsigned int RegulatoryReportingCount() const;
  bool HasRegulatoryReporting() const;
  // REQUIRES: i < RegulatoryReportingCount().
  const CRegulatoryReporting& RegulatoryReporting(unsigned int i) const;

 protected:
  // The name this transaction is known by in its block's finding contexts; the
  // empty text gives "Transaction[n]". The base names no party.
  virtual Chaine ContextName() const;

 private:
  // The block asks its transactions for their ContextName().
  friend class EPaymentData::CPaymentInformation;
  // The library's readers make their texts in place.
  friend class orvsepa::model::FieldHandover;

  // The purpose and the regulatory reportings, which most transactions leave
  // out, together behind one pointer, null while neither is given.
  struct CRareParts;
  CRareParts& MutableRareParts();

  CPaymentIdentification payment_identification_;
  // Copies of the transaction share its remittance information, which is
  // never changed in place, only replaced.
  orvsepa::model::SharedNode<CRemittanceInformation> remittance_information_;
  std::unique_ptr<CRareParts> rare_parts_;
};

#endif  // ORVSEPA_MODEL_TRANSACTION_INFORMATION_H_
