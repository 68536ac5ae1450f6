// The group header of a SEPA message as both readers read it, kept aside
// until the whole file has been read.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_HEADER_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_HEADER_H_

#include <memory>
#include <optional>
#include <vector>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/document.h"
#include "orvsepa/model/party.h"
#include "orvsepa/platform/xml_element.h"
#include "serializers/sepa/sepa_reader_blocks.h"

namespace orvsepa::sepa {

// GrpHdr's MsgId, CreDtTm and InitgPty. What the file does not give keeps the
// document's values; nothing reaches the document before CommitTo, so that a
// refused file leaves it as it was.
class StagedHeader {
 public:
  explicit StagedHeader(const EPaymentData& data);

  // Raises RefusalError for a creation date-time or a party it cannot read.
  void Read(const EXMLElement& header);
  void CommitTo(EPaymentData& data) const;

 private:
  std::optional<Chaine> message_identification_;
  std::optional<ETimeStamp> creation_;
  EPaymentData::CInitiatingParty initiating_party_;
};

// The totals a block declares against what was read of it.
inline void CheckBlockTotals(const EPaymentData::CPaymentInformation& payment,
                             const EXMLElement& element, const Where& where) {
  CheckTotals(ReadTotals(element, where), payment.TransactionCount(),
              payment.ControlSum(), where);
}

// Reads one PmtInf with the steps of a kind's reader: the block's own
// elements, each transaction in document order, what the kind reads of the
// block as a whole once its transactions are read, then the declared totals
// against what was read.
//
// Kind gives kTransaction (the transactions' element), EPayment (its block),
// BlockReading (what it keeps of a block between its transactions) and the
// steps ReadHead, ReadTransaction and FinishBlock. The streaming reader calls
// the same steps, so that both ways read a file alike.
template <typename Kind>
void ReadBlock(const Kind& kind, typename Kind::EPayment& payment,
               const EXMLElement& element, const Where& where) {
  typename Kind::BlockReading block;
  kind.ReadHead(payment, element, where);
  const unsigned int count = element.Size(Kind::kTransaction);
  for (unsigned int i = 0; i < count; ++i) {
    kind.ReadTransaction(payment, block, element.Get(Kind::kTransaction, i),
                         Where(where, Kind::kTransaction, i + 1));
  }
  kind.FinishBlock(payment, block, element, where);
  CheckBlockTotals(payment, element, where);
}

// Reads the group header and every PmtInf of initiation with kind, compares
// the group's declared totals with what was read, then gives data the header
// and the blocks: a refused file leaves data as it was.
template <typename Document, typename Kind>
void ReadStagedInitiation(Document& data, const EXMLElement& initiation,
                          const Kind& kind) {
  using EPayment = typename Document::CPaymentInformation;
  StagedHeader header(data);
  header.Read(initiation["GrpHdr"]);
  std::vector<std::unique_ptr<EPayment>> payments;
  unsigned long long transactions = 0;
  ECurrency sum;
  const unsigned int count = initiation.Size("PmtInf");
  for (unsigned int i = 0; i < count; ++i) {
    auto payment = std::make_unique<EPayment>();
    ReadBlock(kind, *payment, initiation.Get("PmtInf", i),
              Where("PmtInf", i + 1));
    transactions += payment->TransactionCount();
    sum += payment->ControlSum();
    payments.push_back(std::move(payment));
  }
  const Where where("GrpHdr");
  CheckTotals(ReadTotals(initiation["GrpHdr"], where), transactions, sum,
              where);
  header.CommitTo(data);
  for (const auto& payment : payments) data.Add(*payment);
}

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_HEADER_H_
