// EPaymentData::CPaymentInformation::CTransactionInformation::CRemittanceInformation,
// the reason for payment of a transaction, and its two kinds of information:
// unstructured (free text) and structured (a creditor reference).
#ifndef ORVSEPA_MODEL_REMITTANCE_INFORMATION_H_
#define ORVSEPA_MODEL_REMITTANCE_INFORMATION_H_

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/pointer_list.h"
#include "orvsepa/model/shared_node.h"
#include "orvsepa/model/transaction_information.h"

// The remittance information of a transaction: a list of informations of any
// kind, which it owns (Add() stores a Clone(), a copy clones each). The files
// take exactly one. The first two kinds are defined inside it, so that it can
// hold the usual single text in place.
//
// The layout of this class changes between versions of the library: a host
// built against one version is rebuilt for another.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::
    CTransactionInformation::CRemittanceInformation : public IBankingData {
 public:
  // One information of a remittance information. Abstract: Clone() gives a copy
  // of the concrete kind; the library defines the unstructured and structured
  // kinds.
  class ORVSEPA_EXPORT CInformation : public IBankingData {
   public:
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override = 0;
    virtual ~CInformation();
    // A new copy of the concrete information; the caller owns it.
    virtual CInformation* Clone() const = 0;

    CInformation& operator=(const CInformation&) = delete;

   protected:
    CInformation();
    CInformation(const CInformation& other);
  };

  // A free-text reason for payment of at most 140 characters.
  class ORVSEPA_EXPORT CUnstructuredInformation : public CInformation {
   public:
    CUnstructuredInformation();
    explicit CUnstructuredInformation(const Chaine& data);
    CUnstructuredInformation(const CUnstructuredInformation& other);
    CUnstructuredInformation& operator=(const CUnstructuredInformation&) =
        delete;

    // A text longer than 140 characters.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;
    ~CUnstructuredInformation() override;
    CInformation* Clone() const override;

    const Chaine& Data() const;
    void SetData(const Chaine& data);

   private:
    // The library's readers make their remittance texts in place.
    friend class orvsepa::model::FieldHandover;

    Chaine data_;
  };

  class CStructuredInformation;

  CRemittanceInformation();
  CRemittanceInformation(const CRemittanceInformation& other);
  CRemittanceInformation& operator=(const CRemittanceInformation&) = delete;

  // An empty list, more than one information, then each information under
  // "Information[n]".
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CRemittanceInformation();

  // Appends a Clone() of information; null adds nothing.
  void Add(const CInformation* information);
  // Appends an unstructured information holding text.
  void AddUnstructuredData(const Chaine& text);
  // REQUIRES: i < InformationCount().
  const CInformation* Information(unsigned int i) const;
  unsigned int InformationCount() const;
  bool HasInformation() const;

 private:
  // Moves a text held in place into the list, ahead of a second entry.
  void Spread();

  // Transactions share their remittance information (shared_node.h).
  friend class orvsepa::model::SharedNode<CRemittanceInformation>;
  // The library's readers make their remittance texts in place.
  friend class orvsepa::model::FieldHandover;
  void AddHolder() const { holders_.fetch_add(1, std::memory_order_relaxed); }
  bool RemoveHolder() const {
    return holders_.fetch_sub(1, std::memory_order_acq_rel) == 1;
  }

  // The entries. The usual single unstructured text is held in place in
  // text_, sparing an allocation per transaction, while has_text_ is set; two
  // or more entries, or an entry of another kind, are in informations_. At
  // most one of them holds anything.
  CUnstructuredInformation text_;
  orvsepa::model::PointerList<CInformation> informations_;
  bool has_text_ = false;
  // The transactions that hold this information; a copy starts with none.
  mutable std::atomic<uint32_t> holders_{0};
};

// A structured reason for payment: the creditor's reference to the payment
// (ISO 11649 "RF..." with the type code "SCOR", for example), with the type
// of the reference, given as an ISO code or as a proprietary text, and the
// reference's issuer, each optional.
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation::
    CTransactionInformation::CRemittanceInformation::CStructuredInformation
    : public CInformation {
 public:
  CStructuredInformation();
  // A reference of the type code (for example "SCOR").
  CStructuredInformation(const Chaine& type_code, const Chaine& reference);
  CStructuredInformation(const CStructuredInformation& other);
  CStructuredInformation& operator=(const CStructuredInformation&) = delete;

  // A missing reference, texts longer than 35 characters, a type code that is
  // not one of the ISO codes, both a type code and a proprietary type, an
  // issuer without a type.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  ~CStructuredInformation() override;
  CInformation* Clone() const override;

  // The ISO type of the reference: RADM, RPIN, FXDR, DISP, PUOR or SCOR.
  const Chaine& TypeCode() const;
  void SetTypeCode(const Chaine& code);
  // The type of the reference as a text of the creditor's own.
  const Chaine& ProprietaryType() const;
  void SetProprietaryType(const Chaine& type);
  // Who issued the reference (for example "ISO").
  const Chaine& Issuer() const;
  void SetIssuer(const Chaine& issuer);
  // The reference, at most 35 characters.
  const Chaine& Reference() const;
  void SetReference(const Chaine& reference);

 private:
  Chaine type_code_;
  Chaine proprietary_type_;
  Chaine issuer_;
  Chaine reference_;
};

#endif  // ORVSEPA_MODEL_REMITTANCE_INFORMATION_H_
