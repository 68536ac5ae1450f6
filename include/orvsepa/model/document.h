// EPaymentData, the root of a payment document: the group header and the list
// of payment blocks. Include "orvsepa/model/payment_data.h" for the whole
// common model.
#ifndef ORVSEPA_MODEL_DOCUMENT_H_
#define ORVSEPA_MODEL_DOCUMENT_H_

#include <memory>
#include <vector>

#include "orvsepa/export.h"
#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/validation/banking_data.h"
#include "orvsepa/validation/validation_message_collection.h"

// One customer payment initiation message modelled on ISO 20022: a group header
// (message identification, creation date-time, initiating party) followed by
// payment blocks. The class is abstract: the credit transfer and direct debit
// documents derive from it, and their GetValidationMessages() override calls
// this one.
//
// A document owns every node it holds. Add() stores a copy (Clone()) of its
// argument and the caller keeps its own object; copy construction is deep.
// Validation never changes the document. Use one document from one thread at a
// time; separate documents may be used from separate threads at once.
//
// Example:
//   // The message identification becomes "ACME:2013-05-07T14:03:09Z".
//   ECreditTransferData document("ACME");
//   document.InitiatingParty().SetName("ACME SA");
//   document.Add(block);  // stores a copy of block
class ORVSEPA_EXPORT EPaymentData : public IBankingData {
 public:
  // Parties (party.h).
  class CNamedParty;
  class CIdentifiedParty;
  class CInitiatingParty;
  // The postal address of a party (postal_address.h).
  class CPostalAddress;
  // Identifications (identification.h, other_identification.h, scheme_name.h,
  // organisation_identification.h, private_identification.h).
  class CIdentification;
  class COrganisationIdentification;
  class CPrivateIdentification;
  // Payment blocks and what they hold (payment_information.h and the headers it
  // lists).
  class CPaymentInformation;

  // Defaults: empty message identification, creation date-time not set, an
  // initiating party with an empty name and no identification, no payment
  // block.
  EPaymentData();
  // Stamps the creation date-time with the current instant and sets the message
  // identification to "prefix:" followed by that instant in UTC to the
  // millisecond ("ACME:2013-05-07T14:03:09.123Z"). The identifications of a
  // process are unique: an instant already named gets a sequence
  // ("ACME:2013-05-07T14:03:09.123Z-1"), and the creation date-time is the
  // instant named. A prefix too long for the 35 characters of a file is cut;
  // the time and the sequence stay whole. Safe from any thread.
  explicit EPaymentData(const Chaine& prefix);
  EPaymentData(const EPaymentData& other);
  EPaymentData& operator=(const EPaymentData&) = delete;

  // Reports an empty message identification and an unset creation date-time at
  // context, then validates the initiating party under "Emetteur" and every
  // payment block. A single block validates at context; with two or more, each
  // block gets the segment of the name its kind gives it
  // (CPaymentInformation::ContextName()), or "Paiement[n]" when that name is
  // empty.
  void GetValidationMessages(EBankingDataValidationMessageCollection& messages,
                             const Chaine& context) const override = 0;
  virtual ~EPaymentData();
  // The number of transactions of all blocks.
  virtual unsigned int TransactionCount() const;
  // The sum of the blocks' control sums; zero without block.
  virtual ECurrency ControlSum() const;

  // Validates the whole document with the empty context.
  void GetValidationMessages(
      EBankingDataValidationMessageCollection& messages) const;

  const Chaine& MessageIdentification() const;
  void SetMessageIdentification(const Chaine& identification);
  const ETimeStamp& CreationDateTime() const;
  void SetCreationDateTime(const ETimeStamp& date_time);
  CInitiatingParty& InitiatingParty();
  const CInitiatingParty& InitiatingParty() const;

  // Appends a Clone() of payment; the caller keeps its object. A block once
  // added does not change: to change one, copy the document, clear its blocks
  // and add changed copies.
  void Add(const CPaymentInformation& payment);
  unsigned int PaymentsCount() const;
  bool HasPayment() const;
  // Removes every block.
  void ClearPayments();

 protected:
  // The block at index i; the document kinds expose it with their own block
  // type. REQUIRES: i < PaymentsCount().
  const CPaymentInformation* Payment(unsigned int i) const;

 private:
  Chaine message_identification_;
  ETimeStamp creation_date_time_;
  // Always present; held by pointer so that the parties live in their own
  // header.
  std::unique_ptr<CInitiatingParty> initiating_party_;
  std::vector<std::unique_ptr<const CPaymentInformation>> payments_;
};

#endif  // ORVSEPA_MODEL_DOCUMENT_H_
