/*
 * Writes, checks and reads direct debits in the Collectivités format, with one payment block per
 * file. Export and CanExport both take the fields of a debit through OperationOf, so the values
 * checked are the values written. Import works the other way: the reader calls back for each
 * operation, the debits gather in a local block, and the document receives that block at the end.
 */
#include "orvsepa/serializers/flat/direct_debit_serializer_collectivites.h"

#include <memory>
#include <utility>

#include "model/field_handover.h"
#include "model/transaction_handover.h"
#include "orvsepa/foundation/time_stamp.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "serializers/flat/collectivites_reader.h"
#include "serializers/flat/collectivites_rules.h"
#include "serializers/flat/collectivites_writer.h"
#include "serializers/flat/flat_money.h"
#include "serializers/flat/flat_rules.h"
#include "validation/finding_catalogue.h"

namespace {

namespace col = orvsepa::flat::collectivites;
namespace flat = orvsepa::flat;

using Level = EBankingDataValidationMessageCollection::QualityLevel;
using Block = EDirectDebitData::CPaymentInformation;
using Debit = Block::CDirectDebitTransactionInformation;

// The values follow the order of the fields of col::Operation, since the initialisation goes by
// position: the two names, the remittance, then the amount in cents.
col::Operation OperationOf(const Debit& debit) {
  return {debit.DebtorName(), debit.DebtorAgentName(),
          flat::FirstRemittanceText(debit),
          flat::Cents(debit.InstructedAmountValue())};
}

}  // namespace

// The escape \xE9 is one byte, the é of Latin-1. It ends before the s because s is not a
// hexadecimal digit; a letter from a to f in that place would be taken into the escape.
EDirectDebitSerializerCollectivites::EDirectDebitSerializerCollectivites()
    : EDirectDebitSerializer(FormatCollectivites, "Export Collectivit\xE9s") {}

EDirectDebitSerializerCollectivites::EDirectDebitSerializerCollectivites(
    const EDirectDebitSerializerCollectivites& other) = default;

EDirectDebitSerializerCollectivites&
EDirectDebitSerializerCollectivites::operator=(
    const EDirectDebitSerializerCollectivites& other) = default;

EDirectDebitSerializerCollectivites::~EDirectDebitSerializerCollectivites() =
    default;

void EDirectDebitSerializerCollectivites::Export(const EDirectDebitData& data,
                                                 EInetOStream& stream) {
  if (!data.HasPayment()) return;
  const Block& block = data.Payment(0);
  // The creation date is taken in local time, so a document created shortly before or after
  // midnight UTC can carry the neighbouring day.
  col::CollectivitesWriter writer(stream, EndOfLine(),
                                  {block.CreditorAccountIdentification(),
                                   block.CompteTP(), block.CreditorName()},
                                  data.CreationDateTime().LocalDate());
  writer.WriteHeader(block.RequestedDate());
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const Debit& debit = block.Transaction(i);
    const col::Operation operation = OperationOf(debit);
    writer.WriteDetail(debit.DebtorAccountIdentification(),
                       operation.counterparty_name,
                       operation.counterparty_agent_name, operation.remittance,
                       operation.cents);
  }
  writer.WriteTotal();
}

bool EDirectDebitSerializerCollectivites::CanExport(
    const EDirectDebitData& data,
    EBankingDataValidationMessageCollection& messages, Level level) const {
  bool result = EDirectDebitSerializer::CanExport(data, messages, level);
  const Chaine& root = Context();
  // Without a block there is no file to write, whatever the level.
  if (!data.HasPayment()) {
    orvsepa::validation::Report(messages, orvsepa::flat::kSingleBlock, root);
    return false;
  }

  const Block& block = data.Payment(0);
  // No result is taken from this call: a finding on the name counts only through the level test at
  // the end, while the checks that set result to false refuse the export at every level.
  col::CheckOrderingName(block.CreditorName(), col::kDirectDebitRoles, messages,
                         root);
  // The format holds French accounts only: the RIB fields of an account
  // without RIB would be left blank.
  if (!col::CheckHasRib(block.CreditorAccountIdentification(),
                        flat::kToFrenchAccount, messages, root))
    result = false;
  // Sums the same cents that Export writes, so the total is checked on converted amounts and not
  // on the decimal values of the model.
  flat::CentsTotal total;
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const Debit& debit = block.Transaction(i);
    const col::Operation operation = OperationOf(debit);
    const Chaine context = flat::OperationContext(root, debit.DebtorName(), i);
    // A failure does not end the loop; the remaining debits are still checked and reported.
    if (!col::CheckOperation(operation, col::kDirectDebitRoles, messages,
                             context))
      result = false;
    if (!col::CheckHasRib(debit.DebtorAccountIdentification(),
                          flat::kFromFrenchAccount, messages, context))
      result = false;
    total.Add(operation.cents);
  }
  if (!col::CheckTotal(total, messages, root)) result = false;
  if (!col::CheckRecordCount(block.TransactionCount(), messages, root))
    result = false;
  // Asked last, so that the findings of the total and of the record count weigh on the verdict
  // too.
  return result && !messages.HasMessage(level);
}

bool EDirectDebitSerializerCollectivites::Import(EDirectDebitData& data,
                                                 EInetIStream& stream) {
  col::ReadFile file;
  Block block;
  // The sink holds block by reference and fills it while col::Read runs, so block must be declared
  // before it and outlive the reading. Operations enter the block in the order in which the reader
  // delivers them.
  const col::OperationSink add_operation = [&](col::ReadOperation& operation) {
    // Built for the block and handed to it, the texts and the account
    // moved in: no copy of them is made.
    using orvsepa::model::FieldHandover;
    auto debit = std::make_unique<Debit>();
    // The account is moved out of the operation, which must not be used for it after this call.
    FieldHandover::GiveIdentification(debit->DebtorAccount(),
                                      std::move(operation.account));
    FieldHandover::GiveName(debit->Debtor(), operation.name);
    FieldHandover::GiveName(
        debit->DebtorAgent().FinancialInstitutionIdentification(),
        operation.agent_name);
    debit->SetInstructedAmount(flat::Euros(operation.cents), flat::EuroCode());
    if (operation.has_remittance)
      FieldHandover::GiveUnstructuredRemittance(*debit, operation.remittance);
    // Ownership passes to the block here and debit is null afterwards, so the fields have to be
    // filled before this line.
    orvsepa::model::TransactionHandover::Give(block, std::move(debit));
  };
  Chaine failure;
  // On failure the debits gathered so far go away with the local block, and data stays as it was.
  if (!col::Read(stream, file, add_operation, failure)) {
    SetLastError(failure);
    return false;
  }
  // The values of the file are complete only once Read has returned, so they are set after the
  // debits. The one name in the file serves twice, as creditor name and as initiating party.
  block.SetRequestedDate(file.requested_date);
  block.SetCreditorAccountIdentification(file.account);
  block.SetCompteTP(file.treasury_account);
  block.SetCreditorName(file.name);
  // The document changes only once the whole file has been read.
  data.InitiatingParty().SetName(file.name);
  // Without a valid creation date in the file, the document keeps the date and time it already
  // has.
  if (file.creation_date.IsValid())
    data.SetCreationDateTime(ETimeStamp::FromLocalDate(file.creation_date));
  // The block is added, not substituted: blocks already in data are not removed here.
  data.Add(block);
  return true;
}
