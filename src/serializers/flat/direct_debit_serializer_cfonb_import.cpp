// The reader of CFONB 160-character direct debit files.
#include <vector>

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_cfonb.h"
#include "serializers/flat/cfonb_reader.h"
#include "serializers/flat/flat_money.h"

namespace {

namespace cfonb = orvsepa::flat::cfonb;
using Block = EDirectDebitData::CPaymentInformation;
using Debit = Block::CDirectDebitTransactionInformation;

// Fills every field the file gives, so that one debit serves each operation
// in turn: its texts keep their storage from one to the next.
void Fill(Debit& debit, const cfonb::Operation& operation) {
  debit.SetEndToEndIdentification(operation.end_to_end_id);
  debit.SetDebtorName(operation.name);
  debit.SetDebtorAgentName(operation.agent_name);
  debit.SetDebtorAccountIdentification(operation.account);
  debit.SetInstructedAmount(orvsepa::flat::Euros(operation.cents), "EUR");
  if (operation.has_remittance)
    debit.SetUnstructuredRemittanceInformation(operation.remittance);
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
  Debit debit;
  for (const cfonb::Operation& operation : remise.operations) {
    Fill(debit, operation);
    block.Add(debit);
  }
  return block;
}

}  // namespace

bool EDirectDebitSerializerCFONB::Import(EDirectDebitData& data,
                                         EInetIStream& stream) {
  std::vector<cfonb::Remise> remises;
  Chaine failure;
  if (!cfonb::ReadFile(stream, cfonb::Kind::kDirectDebit, remises, failure)) {
    SetLastError(failure);
    return false;
  }
  // The document changes only once the whole file has been read: one block
  // per remise, the initiating party named after the first.
  data.InitiatingParty().SetName(remises.front().initiating_party_name);
  for (const cfonb::Remise& remise : remises) data.Add(BlockOf(remise));
  return true;
}
