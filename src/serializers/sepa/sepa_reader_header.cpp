/*
 * Reads a group header into members of its own and writes them to the document later. The
 * constructor copies the document's party, Read lays the header's values over it, and CommitTo
 * writes the result back. Read can throw partway, so CommitTo belongs after the last check of the
 * file.
 */
#include "serializers/sepa/sepa_reader_header.h"

#include "serializers/sepa/sepa_reader_blocks.h"

namespace orvsepa::sepa {

StagedHeader::StagedHeader(const EPaymentData& data)
    : initiating_party_(data.InitiatingParty()) {}

void StagedHeader::Read(const EXMLElement& header) {
  const Where where("GrpHdr");
  if (header.Exist("MsgId")) message_identification_ = Text(header["MsgId"]);
  if (header.Exist("CreDtTm")) {
    creation_ = ReadDateTime(header["CreDtTm"], Where(where, "CreDtTm"));
  }
  if (header.Exist("InitgPty")) {
    ReadParty(initiating_party_, header["InitgPty"], Where(where, "InitgPty"));
  }
}

void StagedHeader::CommitTo(EPaymentData& data) const {
  if (message_identification_) {
    data.SetMessageIdentification(*message_identification_);
  }
  if (creation_) data.SetCreationDateTime(*creation_);
  // Written even without an InitgPty: the staged party then still holds what the constructor
  // copied.
  EPaymentData::CInitiatingParty& party = data.InitiatingParty();
  party.SetName(initiating_party_.Name());
  party.SetIdentification(initiating_party_.Identification());
  party.SetPostalAddress(initiating_party_.PostalAddress());
}

}  // namespace orvsepa::sepa
