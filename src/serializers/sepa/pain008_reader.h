// The reader of pain.008.001.02 and pain.008.001.08 customer direct debit
// initiations.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_PAIN008_READER_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_PAIN008_READER_H_

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/inet_istream.h"
#include "orvsepa/platform/xml_element.h"
#include "serializers/sepa/sepa_reader_message.h"
#include "serializers/sepa/sepa_reader_refusal.h"

namespace orvsepa::sepa {

// Adds the content of a pain.008.001.02 or .08 message to a direct debit
// document: the group header's identification, creation date-time and
// initiating party, and one block per PmtInf after those the document holds,
// with every element the writer writes. The rules of the credit transfer reader
// hold: what is read must be whole, the declared totals must agree, and a
// refused file leaves the document as it was. A creditor scheme identification
// given with each transaction rather than with the block becomes the block's
// when the block's transactions agree on it. Holds no state.
class Pain008Reader {
 public:
  using EPayment = EDirectDebitData::CPaymentInformation;
  using EDebit = EPayment::CDirectDebitTransactionInformation;
  using EMandate = EDebit::CDirectDebitTransaction::CMandateRelatedInformation;
  using EAmendment = EMandate::CAmendmentInformationDetails;

  // Parses the stream. False, with data untouched and the reason in reason,
  // when it is not well-formed XML, not a pain.008.001.02 or .08 message or not
  // read whole. Stream failures pass as EInetException. read_2019, when given,
  // tells on success whether the message was the 2019 version.
  [[nodiscard]] bool Import(EDirectDebitData& data, EInetIStream& stream,
                            Chaine& reason, bool* read_2019 = nullptr) const;
  // The same from the root of a parsed document.
  [[nodiscard]] bool Import(EDirectDebitData& data, const EXMLElement& root,
                            Chaine& reason, bool* read_2019 = nullptr) const;
  // The namespaces read, in the order of the message versions.
  static std::span<const char* const> Namespaces();

  using EScheme = EPayment::CCreditorSchemeIdentification;

  // The steps of reading a block (ReadBlock), for the tree and the
  // streaming readers; they raise RefusalError.
  using Document = EDirectDebitData;
  static constexpr char kInitiation[] = "CstmrDrctDbtInitn";
  static constexpr char kTransaction[] = "DrctDbtTxInf";
  static constexpr MessageKind kMessageKind = MessageKind::kDirectDebit;
  // The creditor scheme identifications that the block's transactions carry,
  // for the block's to be decided once they are all read: each one that
  // differs from the one before, up to the first that cannot be read, whose
  // refusal is kept. As many as the changes, one in most files.
  class BlockReading {
   public:
    void Collect(const EXMLElement& transaction, const Where& where);
    // The block's CdtrSchmeId, or the one its transactions agree on; raises
    // the refusal of the first fault in the order of the block's and then
    // its transactions' identifications.
    std::optional<EScheme> Resolve(const EXMLElement& block,
                                   const Where& where) const;

   private:
    std::vector<EScheme> changes_;
    std::optional<Refusal> unreadable_;
  };
  // The block's elements other than its transactions.
  void ReadHead(EPayment& payment, const EXMLElement& element,
                const Where& where) const;
  // Reads a debit, adds it to the block and collects its scheme.
  void ReadTransaction(EPayment& payment, BlockReading& block,
                       const EXMLElement& element, const Where& where) const;
  // The block's CdtrSchmeId, or the one its transactions agree on.
  void FinishBlock(EPayment& payment, BlockReading& block,
                   const EXMLElement& element, const Where& where) const;

 private:
  // Raise RefusalError.
  // True for the 2019 message.
  bool ReadInitiation(EDirectDebitData& data, const EXMLElement& root) const;
  void ReadPaymentType(EPayment& payment, const EXMLElement& element,
                       const Where& where) const;
  void ReadCreditorAccount(EPayment& payment, const EXMLElement& element,
                           const Where& where) const;
  void ReadDebit(EDebit& debit, const EXMLElement& element,
                 const Where& where) const;
  void ReadMandate(EDebit& debit, const EXMLElement& element,
                   const Where& where) const;
  void ReadAmendment(EMandate& mandate, const EXMLElement& element,
                     const Where& where) const;
};

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_PAIN008_READER_H_
