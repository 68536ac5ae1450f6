// The reader of CFONB 160-character credit transfer files.
#include <deque>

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
  transfer.SetEndToEndIdentification(Chaine(operation.end_to_end_id));
  transfer.SetCreditorName(Chaine(operation.name));
  transfer.SetCreditorAgentName(Chaine(operation.agent_name));
  transfer.SetCreditorAccountIdentification(operation.account);
  transfer.SetInstructedAmount(orvsepa::flat::Euros(operation.cents), "EUR");
  if (operation.has_remittance)
    transfer.SetUnstructuredRemittanceInformation(Chaine(operation.remittance));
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
  return block;
}

// One block per remise, its transfers added as they are read; the first
// remise names the initiating party.
class Builder : public cfonb::RemiseBuilder {
 public:
  void StartRemise(const cfonb::Remise& remise) override {
    if (blocks_.empty()) initiating_party_name_ = remise.initiating_party_name;
    blocks_.push_back(BlockOf(remise));
  }
  void AddOperation(const cfonb::Operation& operation) override {
    Fill(transfer_, operation);
    blocks_.back().Add(transfer_);
  }

  const std::deque<Block>& Blocks() const { return blocks_; }
  const Chaine& InitiatingPartyName() const { return initiating_party_name_; }

 private:
  std::deque<Block> blocks_;
  Chaine initiating_party_name_;
  Transfer transfer_;
};

}  // namespace

bool ECreditTransferSerializerCFONB::Import(ECreditTransferData& data,
                                            EInetIStream& stream) {
  Builder builder;
  Chaine failure;
  if (!cfonb::ReadFile(stream, cfonb::Kind::kCreditTransfer, builder,
                       failure)) {
    SetLastError(failure);
    return false;
  }
  // The document changes only once the whole file has been read: one block
  // per remise, the initiating party named after the first.
  data.InitiatingParty().SetName(builder.InitiatingPartyName());
  for (const Block& block : builder.Blocks()) data.Add(block);
  return true;
}
