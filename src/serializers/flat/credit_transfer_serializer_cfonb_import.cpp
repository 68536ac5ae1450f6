// The reader of CFONB 160-character credit transfer files.
#include <utility>

#include "model/field_handover.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "serializers/flat/cfonb_import.h"
#include "serializers/flat/flat_money.h"

namespace {

namespace cfonb = orvsepa::flat::cfonb;
using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;

// Turns one operation read from the file into a transfer. It uses up the operation's account, so
// it can be called once for each operation.
void Fill(Transfer& transfer, cfonb::Operation& operation) {
  // The texts made in place and the account moved in, where the setters
  // would copy them.
  using orvsepa::model::FieldHandover;
  FieldHandover::GiveEndToEndIdentification(transfer, operation.end_to_end_id);
  FieldHandover::GiveName(transfer.Creditor(), operation.name);
  FieldHandover::GiveName(
      transfer.CreditorAgent().FinancialInstitutionIdentification(),
      operation.agent_name);
  FieldHandover::GiveIdentification(transfer.CreditorAccount(),
                                    std::move(operation.account));
  transfer.SetInstructedAmount(orvsepa::flat::Euros(operation.cents),
                               orvsepa::flat::EuroCode());
  // Without a remittance text the setter is not called at all, so the transfer is not given an
  // empty one.
  if (operation.has_remittance)
    FieldHandover::GiveUnstructuredRemittance(transfer, operation.remittance);
}

// Makes the block from the values that hold for the whole group of operations; the transfers are
// not added here but come from Fill.
Block BlockOf(const cfonb::Remise& remise) {
  Block block;
  block.SetCFONBOperation(
      static_cast<Block::CFONBOperationCode>(remise.operation_code));
  block.SetEmetteurCFONB(remise.issuer_number);
  block.SetRequestedDate(remise.requested_date);
  block.SetDebtorAccountIdentification(remise.account);
  block.SetDebtorName(remise.initiating_party_name);
  // An empty identification is not set, so the block keeps the state it was created with.
  if (!remise.payment_information_id.IsEmpty())
    block.SetPaymentInformationIdentification(remise.payment_information_id);
  return block;
}

}  // namespace

bool ECreditTransferSerializerCFONB::Import(ECreditTransferData& data,
                                            EInetIStream& stream) {
  // The collector is given the two conversions above, one for the block and one for each transfer.
  // What is left to this method is to pass on the result and, on failure, to keep the reason as
  // the last error.
  cfonb::RemiseCollector<ECreditTransferData, Block, Transfer> collector(
      BlockOf, Fill);
  Chaine failure;
  if (!collector.Read(stream, cfonb::Kind::kCreditTransfer, data, failure)) {
    SetLastError(failure);
    return false;
  }
  return true;
}
