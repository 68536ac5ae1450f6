// The reader of CFONB 160-character direct debit files.
#include <deque>

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_cfonb.h"
#include "serializers/flat/cfonb_reader.h"
#include "serializers/flat/flat_money.h"

namespace {

namespace cfonb = orvsepa::flat::cfonb;
using Block = EDirectDebitData::CPaymentInformation;
using Debit = Block::CDirectDebitTransactionInformation;

// Fills every field the file gives, so that one debit serves each
// operation in turn: its texts keep their storage from one to the next.
void Fill(Debit& debit, const cfonb::Operation& operation) {
  debit.SetEndToEndIdentification(Chaine(operation.end_to_end_id));
  debit.SetDebtorName(Chaine(operation.name));
  debit.SetDebtorAgentName(Chaine(operation.agent_name));
  debit.SetDebtorAccountIdentification(operation.account);
  debit.SetInstructedAmount(orvsepa::flat::Euros(operation.cents), "EUR");
  if (operation.has_remittance)
    debit.SetUnstructuredRemittanceInformation(Chaine(operation.remittance));
  else
    debit.SetRemittanceInformation(nullptr);
}

// The header names the ordering party, here the creditor who collects.
Block BlockOf(const cfonb::Remise& remise) {
  Block block;
  block.SetCFONBOperation(
      static_cast<Block::CFONBOperationCode>(remise.operation_code));
  block.SetEmetteurCFONB(remise.issuer_number);
  block.SetRequestedDate(remise.requested_date);
  block.SetCreditorAccountIdentification(remise.account);
  block.SetCreditorName(remise.initiating_party_name);
  if (!remise.payment_information_id.IsEmpty())
    block.SetPaymentInformationIdentification(remise.payment_information_id);
  return block;
}

// One block per remise, its debits added as they are read; the first
// remise names the initiating party.
class Builder : public cfonb::RemiseBuilder {
 public:
  void StartRemise(const cfonb::Remise& remise) override {
    if (blocks_.empty()) initiating_party_name_ = remise.initiating_party_name;
    blocks_.push_back(BlockOf(remise));
  }
  void AddOperation(const cfonb::Operation& operation) override {
    Fill(debit_, operation);
    blocks_.back().Add(debit_);
  }

  const std::deque<Block>& Blocks() const { return blocks_; }
  const Chaine& InitiatingPartyName() const { return initiating_party_name_; }

 private:
  std::deque<Block> blocks_;
  Chaine initiating_party_name_;
  Debit debit_;
};

}  // namespace

bool EDirectDebitSerializerCFONB::Import(EDirectDebitData& data,
                                         EInetIStream& stream) {
  Builder builder;
  Chaine failure;
  if (!cfonb::ReadFile(stream, cfonb::Kind::kDirectDebit, builder, failure)) {
    SetLastError(failure);
    return false;
  }
  // The document changes only once the whole file has been read: one block
  // per remise, the initiating party named after the first.
  data.InitiatingParty().SetName(builder.InitiatingPartyName());
  for (const Block& block : builder.Blocks()) data.Add(block);
  return true;
}
