// The reader of pain.001.001.03 and pain.001.001.09 customer credit transfer
// initiations.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_PAIN001_READER_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_PAIN001_READER_H_

#include <span>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/inet_istream.h"
#include "orvsepa/platform/xml_element.h"
#include "serializers/sepa/sepa_reader_message.h"
#include "serializers/sepa/sepa_reader_refusal.h"

namespace orvsepa::sepa {

// Adds the content of a pain.001.001.03 or .09 message to a credit transfer
// document: the group header's identification, creation date-time and
// initiating party, and one block per PmtInf after those the document holds.
// Elements are optional and those the model has no place for (addresses of
// banks, clearing codes) are skipped; what is read must be whole: amounts,
// dates and flags of the schema's form, the declared counts and control sums
// equal to what was read, accounts given by IBAN, free-text remittance.
// Otherwise the file is refused with the reason and the document is left as it
// was. Holds no state.
class Pain001Reader {
 public:
  using EPayment = ECreditTransferData::CPaymentInformation;
  using ETransfer = EPayment::CCreditTransferTransactionInformation;

  // Parses the stream. False, with data untouched and the reason in reason,
  // when it is not well-formed XML, not a pain.001.001.03 or .09 message or not
  // read whole. Stream failures pass as EInetException. read_2019, when given,
  // tells on success whether the message was the 2019 version.
  [[nodiscard]] bool Import(ECreditTransferData& data, EInetIStream& stream,
                            Chaine& reason, bool* read_2019 = nullptr) const;
  // The same from the root of a parsed document.
  [[nodiscard]] bool Import(ECreditTransferData& data, const EXMLElement& root,
                            Chaine& reason, bool* read_2019 = nullptr) const;
  // The namespaces read, in the order of the message versions.
  static std::span<const char* const> Namespaces();

  // The steps of reading a block (ReadBlock), for the tree and the
  // streaming readers; they raise RefusalError.
  using Document = ECreditTransferData;
  static constexpr char kInitiation[] = "CstmrCdtTrfInitn";
  static constexpr char kTransaction[] = "CdtTrfTxInf";
  static constexpr MessageKind kMessageKind = MessageKind::kCreditTransfer;
  // A transfer is read on its own.
  struct BlockReading {};
  // The block's elements other than its transactions.
  void ReadHead(EPayment& payment, const EXMLElement& element,
                const Where& where) const;
  // Reads a transfer and adds it to the block.
  void ReadTransaction(EPayment& payment, BlockReading& block,
                       const EXMLElement& element, const Where& where) const;
  void FinishBlock(EPayment& payment, BlockReading& block,
                   const EXMLElement& element, const Where& where) const;

 private:
  // Raises RefusalError.
  // True for the 2019 message.
  bool ReadInitiation(ECreditTransferData& data, const EXMLElement& root) const;
  void ReadPaymentType(EPayment& payment, const EXMLElement& element) const;
  void ReadDebtorAccount(EPayment& payment, const EXMLElement& element,
                         const Where& where) const;
  void ReadTransfer(ETransfer& transfer, const EXMLElement& element,
                    const Where& where) const;
};

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_PAIN001_READER_H_
