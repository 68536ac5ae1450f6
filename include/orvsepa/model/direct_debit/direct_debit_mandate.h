// The mandate chain of a direct debit: the direct debit transaction, its
// mandate related information and the amendment details of a changed mandate.
#ifndef ORVSEPA_MODEL_DIRECT_DEBIT_DIRECT_DEBIT_MANDATE_H_
#define ORVSEPA_MODEL_DIRECT_DEBIT_DIRECT_DEBIT_MANDATE_H_

#include <cstdint>
#include <memory>
#include <optional>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/model/payment_data.h"

// The direct debit part of a debit: an optional mandate related information,
// which it owns (the setter stores a copy).
//
// Example, recording an amended mandate:
//   CMandateRelatedInformation::CAmendmentInformationDetails details;
//   details.SetOriginalMandateIdentification("MANDAT-0001");
//   CMandateRelatedInformation mandate;
//   mandate.SetMandateIdentification("MANDAT-0042");
//   mandate.SetDateOfSignature(BDate(12, 3, 2021));
//   mandate.SetAmendmentIndicator(true);
//   mandate.SetAmendmentInformationDetails(&details);
//   CDirectDebitTransaction direct_debit;
//   direct_debit.SetMandateRelatedInformation(&mandate);
//   debit.SetDirectDebitTransaction(&direct_debit);
//
// The layout of this class changes between versions of the library: a host
// built against one version is rebuilt for another.
class ORVSEPA_EXPORT EDirectDebitData::CPaymentInformation::
    CDirectDebitTransactionInformation::CDirectDebitTransaction
    : public IBankingData {
 public:
  // A mandate: its identification, its date of signature, whether it was
  // amended, and the amendment details, which it owns (the setter stores a
  // copy).
  class ORVSEPA_EXPORT CMandateRelatedInformation : public IBankingData {
   public:
    class CAmendmentInformationDetails;

    // Empty identification, date of signature and amendment indicator not set,
    // no amendment details.
    CMandateRelatedInformation();
    CMandateRelatedInformation(const CMandateRelatedInformation& other);
    CMandateRelatedInformation& operator=(const CMandateRelatedInformation&) =
        delete;

    // An identification longer than 35 characters, then the amendment details
    // under "Modifications", whatever the amendment indicator.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;
    virtual ~CMandateRelatedInformation();

    const Chaine& MandateIdentification() const;
    void SetMandateIdentification(const Chaine& identification);
    const BDate& DateOfSignature() const;
    void SetDateOfSignature(const BDate& date);
    void ResetDateOfSignature();

    // The amendment indicator is a tri-state: not set, false or true.
    // AmendmentIndicator() is true while it is not set, so read it only after
    // HasAmendmentIndicator().
    bool HasAmendmentIndicator() const;
    bool AmendmentIndicator() const;
    void SetAmendmentIndicator(bool amended);
    void ResetAmendmentIndicator();

    // The amendment details, or null. The setter stores a copy; null clears it.
    const CAmendmentInformationDetails* AmendmentInformationDetails() const;
    void SetAmendmentInformationDetails(
        const CAmendmentInformationDetails* details);

   private:
    Chaine mandate_identification_;
    BDate date_of_signature_;
    int32_t amendment_indicator_;
    std::unique_ptr<CAmendmentInformationDetails>
        amendment_information_details_;
  };

  // No mandate related information.
  CDirectDebitTransaction();
  CDirectDebitTransaction(const CDirectDebitTransaction& other);
  CDirectDebitTransaction& operator=(const CDirectDebitTransaction&) = delete;

  // The mandate related information under one more "Mandat" segment.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CDirectDebitTransaction();

  // The mandate related information, or null. The setter stores a copy; null
  // clears it.
  const CMandateRelatedInformation* MandateRelatedInformation() const;
  void SetMandateRelatedInformation(
      const CMandateRelatedInformation* information);
  // Replaces the mandate related information by one holding only this
  // identification and date of signature.
  void SetMandate(const Chaine& identification, const BDate& date_of_signature);
  // The mandate's identification and date of signature; the empty text and the
  // unset date without mandate related information.
  Chaine MandateIdentification() const;
  BDate MandateDateOfSignature() const;

 private:
  // Held in place: most debits carry a mandate, which costs no allocation of
  // its own.
  std::optional<CMandateRelatedInformation> mandate_related_information_;
};

// What an amended mandate was before: the original mandate identification,
// creditor scheme identification, debtor account and debtor agent, each
// optional except the identification. It owns the three nodes; the setters
// store copies and null clears.
class ORVSEPA_EXPORT EDirectDebitData::CPaymentInformation::
    CDirectDebitTransactionInformation::CDirectDebitTransaction::
        CMandateRelatedInformation::CAmendmentInformationDetails
    : public IBankingData {
 public:
  CAmendmentInformationDetails();
  CAmendmentInformationDetails(const CAmendmentInformationDetails& other);
  CAmendmentInformationDetails& operator=(const CAmendmentInformationDetails&) =
      delete;

  // An original mandate identification longer than 35 characters, then the
  // original creditor scheme identification, debtor account and debtor agent,
  // each under its own segment.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CAmendmentInformationDetails();

  const Chaine& OriginalMandateIdentification() const;
  void SetOriginalMandateIdentification(const Chaine& identification);
  const CCreditorSchemeIdentification* OriginalCreditorSchemeIdentification()
      const;
  void SetOriginalCreditorSchemeIdentification(
      const CCreditorSchemeIdentification* identification);
  const CDebtorAccount* OriginalDebtorAccount() const;
  void SetOriginalDebtorAccount(const CDebtorAccount* account);
  const CFinancialAgent* OriginalDebtorAgent() const;
  void SetOriginalDebtorAgent(const CFinancialAgent* agent);

 private:
  Chaine original_mandate_identification_;
  std::unique_ptr<CCreditorSchemeIdentification>
      original_creditor_scheme_identification_;
  std::unique_ptr<CDebtorAccount> original_debtor_account_;
  std::unique_ptr<CFinancialAgent> original_debtor_agent_;
};

#endif  // ORVSEPA_MODEL_DIRECT_DEBIT_DIRECT_DEBIT_MANDATE_H_
