// EPaymentData::CPaymentInformation, the abstract payment block (ISO payment
// information), and its payment type information.
#ifndef ORVSEPA_MODEL_PAYMENT_INFORMATION_H_
#define ORVSEPA_MODEL_PAYMENT_INFORMATION_H_

#include <cstdint>
#include <memory>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/document.h"

namespace orvsepa::model {
class TransactionHandover;
}  // namespace orvsepa::model

// One payment block: identification, payment method, batch booking, payment
// type information, requested date, charge bearer and transactions. Abstract:
// the document kinds derive their block from it and implement Clone().
//
// The block owns its payment type information and its transactions: Add() and
// SetPaymentTypeInformation() store a Clone() of their argument, the caller
// keeps its object. A copy of the block holds its own copy of everything but
// the transactions: those are never changed once stored, so the copies share
// them, which reads the same as a deep copy.
//
// The layout of this class changes between versions of the library: a host
// built against one version is rebuilt for another.
//
// A document kind's block implements, besides Clone(), the protected
// ContextName(): the name of the party the block is known by in the document's
// finding contexts (the debtor's name for a credit transfer, the creditor's for
// a direct debit).
class ORVSEPA_EXPORT EPaymentData::CPaymentInformation : public IBankingData {
 public:
  class CPaymentTypeInformation;
  // Parties (debtor.h), account (account.h), agent (financial_agent.h),
  // transactions (transaction_information.h).
  class CDebtor;
  class CUltimateDebtor;
  class CAccount;
  class CFinancialAgent;
  class CTransactionInformation;

  // The ISO charge bearer code ("ChrgBr"); ChargeBearerNone writes no element.
  enum ChargeBearerCode : int32_t {
    ChargeBearerNone = 0,
    ChargeBearerCRED = 1,
    ChargeBearerDEBT = 2,
    ChargeBearerSHAR = 3,
    ChargeBearerSLEV = 4,
  };

  // The service level and category purpose of a block. Abstract: each document
  // kind derives its own and implements Clone().
  class ORVSEPA_EXPORT CPaymentTypeInformation : public IBankingData {
   public:
    // The service level code ("SvcLvl"); ServiceLevelNone writes no element.
    enum ServiceLevelCode : int32_t {
      ServiceLevelNone = 0,
      ServiceLevelPRPT = 1,
      ServiceLevelSDVA = 2,
      ServiceLevelSEPA = 3,
    };

    // Service level SEPA, empty category purpose.
    CPaymentTypeInformation();
    CPaymentTypeInformation(const CPaymentTypeInformation& other);

    // A service level other than SEPA, a category purpose longer than 4
    // characters.
    void GetValidationMessages(
        EBankingDataValidationMessageCollection& messages,
        const Chaine& context) const override;
    virtual ~CPaymentTypeInformation();
    // A new copy of the concrete payment type information; the caller owns it.
    virtual CPaymentTypeInformation* Clone() const = 0;

    CPaymentTypeInformation& operator=(const CPaymentTypeInformation&) = delete;

    ServiceLevelCode ServiceLevel() const;
    void SetServiceLevel(ServiceLevelCode service_level);
    const Chaine& CategoryPurpose() const;
    void SetCategoryPurpose(const Chaine& category_purpose);

   private:
    ServiceLevelCode service_level_;
    Chaine category_purpose_;
  };

  using ServiceLevelCode = CPaymentTypeInformation::ServiceLevelCode;

  // Payment method empty, batch booking not set, no payment type information,
  // requested date today, no charge bearer, no transaction.
  CPaymentInformation();
  CPaymentInformation(const CPaymentInformation& other);
  CPaymentInformation& operator=(const CPaymentInformation&) = delete;

  // An identification longer than 35 characters, the payment type information
  // ("Type transaction"), an unset requested date, then every transaction under
  // the segment of its party's name, or "Transaction[n]" when that name is
  // empty. The kinds call this first from their own override.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override;
  virtual ~CPaymentInformation();
  // A new copy of the concrete block; the caller owns it.
  virtual const CPaymentInformation* Clone() const = 0;
  // The sum of the transactions' control sums, zero without transaction.
  virtual ECurrency ControlSum() const;

  const Chaine& PaymentInformationIdentification() const;
  void SetPaymentInformationIdentification(const Chaine& identification);
  const Chaine& PaymentMethod() const;
  void SetPaymentMethod(const Chaine& method);

  // Batch booking is a tri-state: not set, false or true. BatchBooking() is
  // true while it is not set, so read it only after HasBatchBooking().
  bool HasBatchBooking() const;
  bool BatchBooking() const;
  void SetBatchBooking(bool batch_booking);
  void ResetBatchBooking();

  // The payment type information, or null.
  const CPaymentTypeInformation* PaymentTypeInformation() const;
  // Stores a Clone() of information, of any kind; null clears it.
  void SetPaymentTypeInformation(const CPaymentTypeInformation* information);
  // The payment type information's service level, or ServiceLevelNone without
  // one.
  ServiceLevelCode ServiceLevel() const;

  const BDate& RequestedDate() const;
  void SetRequestedDate(const BDate& date);
  ChargeBearerCode ChargeBearer() const;
  void SetChargeBearer(ChargeBearerCode charge_bearer);

  // Appends a Clone() of transaction; the caller keeps its object. As with
  // blocks, a changed transaction is added anew after ClearTransactions().
  void Add(const CTransactionInformation& transaction);
  unsigned int TransactionCount() const;
  bool HasTransaction() const;
  // Removes every transaction.
  void ClearTransactions();

 protected:
  // Writes the service level into the held payment type information.
  // REQUIRES: PaymentTypeInformation() != nullptr.
  void SetServiceLevel(ServiceLevelCode service_level);
  // The held payment type information for the kinds to change in place, or
  // null.
  CPaymentTypeInformation* MutablePaymentTypeInformation();

  // The transaction at index i; the kinds expose it with their own transaction
  // type. REQUIRES: i < TransactionCount().
  const CTransactionInformation* Transaction(unsigned int i) const;

  // The name this block is known by in its document's finding contexts when the
  // document holds two or more blocks; the empty text gives "Paiement[n]". The
  // base names no party.
  virtual Chaine ContextName() const;

 private:
  // The document asks its blocks for their ContextName().
  friend class EPaymentData;
  // The library's readers give the block the transactions they build for it.
  friend class orvsepa::model::TransactionHandover;

  Chaine payment_information_identification_;
  Chaine payment_method_;
  int32_t batch_booking_;
  std::unique_ptr<CPaymentTypeInformation> payment_type_information_;
  BDate requested_date_;
  ChargeBearerCode charge_bearer_;
  // The transactions in the order added. A stored transaction is never
  // changed, so copies of the block share the whole list rather than cloning
  // it: a copy still reads as its own, at the cost of one count, and the list
  // is copied only when a block that shares it adds a transaction. One pointer
  // per transaction, no count of its own.
  class CTransactionList {
   public:
    using Element = std::unique_ptr<const CTransactionInformation>;

    CTransactionList() = default;
    CTransactionList(const CTransactionList& other);
    CTransactionList& operator=(const CTransactionList&) = delete;
    ~CTransactionList();

    size_t size() const;
    bool empty() const { return size() == 0; }
    // REQUIRES: i < size().
    const Element& operator[](size_t i) const;
    const Element* begin() const;
    const Element* end() const;

    // Takes ownership of transaction.
    void Add(const CTransactionInformation* transaction);
    void clear();

   private:
    struct Shared;
    // Gives the list to this block alone, copying it when it is shared.
    Shared& Own();

    Shared* shared_ = nullptr;  // null while empty
  };

  CTransactionList transactions_;
};

#endif  // ORVSEPA_MODEL_PAYMENT_INFORMATION_H_
