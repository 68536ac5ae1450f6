// The group header of a SEPA message as both readers read it, kept aside
// until the whole file has been read.
#ifndef ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_HEADER_H_
#define ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_HEADER_H_

#include <optional>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/document.h"
#include "orvsepa/model/party.h"
#include "orvsepa/platform/xml_element.h"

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

}  // namespace orvsepa::sepa

#endif  // ORVSEPA_SRC_SERIALIZERS_SEPA_SEPA_READER_HEADER_H_
