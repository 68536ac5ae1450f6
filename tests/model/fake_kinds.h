// Minimal concrete kinds of the abstract common model, for testing the bases
// alone: a document, a block named after its party, a transaction named after
// its counterparty with an instructed amount, and a payment type information.
#ifndef ORVSEPA_TESTS_MODEL_FAKE_KINDS_H_
#define ORVSEPA_TESTS_MODEL_FAKE_KINDS_H_

#include "orvsepa/model/payment_data.h"

namespace orvsepa::test {

using CBlock = EPaymentData::CPaymentInformation;
using CTransaction = CBlock::CTransactionInformation;

class FakeDocument : public EPaymentData {
 public:
  using EPaymentData::EPaymentData;
  using EPaymentData::GetValidationMessages;
  using EPaymentData::Payment;

  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override {
    EPaymentData::GetValidationMessages(messages, context);
  }
};

class FakePaymentTypeInformation : public CBlock::CPaymentTypeInformation {
 public:
  CPaymentTypeInformation* Clone() const override {
    return new FakePaymentTypeInformation(*this);
  }
};

class FakeTransaction : public CTransaction {
 public:
  FakeTransaction() { SetEndToEndIdentification("E2E"); }

  ECurrency ControlSum() const override { return amount_; }
  const CTransactionInformation* Clone() const override {
    return new FakeTransaction(*this);
  }

  void SetAmount(const ECurrency& amount) { amount_ = amount; }
  void SetPartyName(const Chaine& name) { party_name_ = name; }

 protected:
  Chaine ContextName() const override { return party_name_; }

 private:
  ECurrency amount_;
  Chaine party_name_;
};

class FakeBlock : public CBlock {
 public:
  using CBlock::SetServiceLevel;
  using CBlock::Transaction;

  const CPaymentInformation* Clone() const override {
    return new FakeBlock(*this);
  }

  void SetPartyName(const Chaine& name) { party_name_ = name; }

 protected:
  Chaine ContextName() const override { return party_name_; }

 private:
  Chaine party_name_;
};

// An identified party whose identification is required, as a direct debit
// creditor scheme identification is.
class RequiredIdentificationParty : public EPaymentData::CIdentifiedParty {
 public:
  RequiredIdentificationParty() : CIdentifiedParty(true) {}
};

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_MODEL_FAKE_KINDS_H_
