// The reader of CFONB 160-character direct debit files.
#include <utility>

#include "model/field_handover.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_cfonb.h"
#include "serializers/flat/cfonb_import.h"
#include "serializers/flat/flat_money.h"

namespace {

namespace cfonb = orvsepa::flat::cfonb;
using Block = EDirectDebitData::CPaymentInformation;
using Debit = Block::CDirectDebitTransactionInformation;

// Turns one operation read from the file into a debit. The operation is used up on the way: its
// texts and account are handed over, so the caller must not rely on them afterwards.
void Fill(Debit& debit, cfonb::Operation& operation) {
  // The texts made in place and the account moved in, where the setters
  // would copy them.
  using orvsepa::model::FieldHandover;
  FieldHandover::GiveEndToEndIdentification(debit, operation.end_to_end_id);
  FieldHandover::GiveName(debit.Debtor(), operation.name);
  FieldHandover::GiveName(
      debit.DebtorAgent().FinancialInstitutionIdentification(),
      operation.agent_name);
  FieldHandover::GiveIdentification(debit.DebtorAccount(),
                                    std::move(operation.account));
  // The file counts in cents and the model in euros, so 12345 cents become 123.45 with the euro
  // code.
  debit.SetInstructedAmount(orvsepa::flat::Euros(operation.cents),
                            orvsepa::flat::EuroCode());
  // The flag decides, not the text, so a debit without remittance gets no remittance entry at all.
  if (operation.has_remittance)
    FieldHandover::GiveUnstructuredRemittance(debit, operation.remittance);
}

// The header names the ordering party, here the creditor who collects.
Block BlockOf(const cfonb::Remise& remise) {
  // Only the fields of the block itself are set here; the debits are made separately by Fill.
  Block block;
  block.SetCFONBOperation(
      static_cast<Block::CFONBOperationCode>(remise.operation_code));
  block.SetEmetteurCFONB(remise.issuer_number);
  block.SetRequestedDate(remise.requested_date);
  block.SetCreditorAccountIdentification(remise.account);
  block.SetCreditorName(remise.initiating_party_name);
  // An absent reference leaves the field of the new block untouched instead of setting it to an
  // empty text.
  if (!remise.payment_information_id.IsEmpty())
    block.SetPaymentInformationIdentification(remise.payment_information_id);
  return block;
}

}  // namespace

bool EDirectDebitSerializerCFONB::Import(EDirectDebitData& data,
                                         EInetIStream& stream) {
  // The collector drives the import and gets the two functions above as its steps: BlockOf makes a
  // block from a header, Fill completes a debit from an operation. This keeps the knowledge of the
  // direct debit model out of the shared reader.
  cfonb::RemiseCollector<EDirectDebitData, Block, Debit> collector(BlockOf,
                                                                   Fill);
  Chaine failure;
  // Read stores its reason in failure, which becomes the last error of the serializer before false
  // is returned.
  if (!collector.Read(stream, cfonb::Kind::kDirectDebit, data, failure)) {
    SetLastError(failure);
    return false;
  }
  return true;
}
