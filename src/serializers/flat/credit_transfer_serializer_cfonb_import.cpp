// The reader of CFONB 160-character credit transfer files.
#include <vector>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "serializers/flat/cfonb_reader.h"
#include "serializers/flat/flat_money.h"

namespace {

namespace cfonb = orvsepa::flat::cfonb;
using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;

// Fills every field the file gives, so that one transfer serves each
// operation in turn: its texts keep their storage from one to the next.
void Fill(Transfer& transfer, const cfonb::Operation& operation) {
  transfer.SetEndToEndIdentification(operation.end_to_end_id);
  transfer.SetCreditorName(operation.name);
  transfer.SetCreditorAgentName(operation.agent_name);
  transfer.SetCreditorAccountIdentification(operation.account);
  transfer.SetInstructedAmount(orvsepa::flat::Euros(operation.cents), "EUR");
  if (operation.has_remittance)
    transfer.SetUnstructuredRemittanceInformation(operation.remittance);
  else
    transfer.SetRemittanceInformation(nullptr);
}

Block BlockOf(const cfonb::Remise& remise) {
  Block block;
  block.SetCFONBOperation(
      static_cast<Block::CFONBOperationCode>(remise.operation_code));
  block.SetEmetteurCFONB(remise.issuer_number);
  block.SetRequestedDate(remise.requested_date);
  block.SetDebtorAccountIdentification(remise.account);
  block.SetDebtorName(remise.initiating_party_name);
  if (!remise.payment_information_id.IsEmpty())
    block.SetPaymentInformationIdentification(remise.payment_information_id);
  Transfer transfer;
  for (const cfonb::Operation& operation : remise.operations) {
    Fill(transfer, operation);
    block.Add(transfer);
  }
  return block;
}

}  // namespace

bool ECreditTransferSerializerCFONB::Import(ECreditTransferData& data,
                                            EInetIStream& stream) {
  std::vector<cfonb::Remise> remises;
  Chaine failure;
  if (!cfonb::ReadFile(stream, cfonb::Kind::kCreditTransfer, remises,
                       failure)) {
    SetLastError(failure);
    return false;
  }
  // The document changes only once the whole file has been read: one block
  // per remise, the initiating party named after the first.
  data.InitiatingParty().SetName(remises.front().initiating_party_name);
  for (const cfonb::Remise& remise : remises) data.Add(BlockOf(remise));
  return true;
}
