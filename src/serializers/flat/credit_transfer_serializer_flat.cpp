/*
 * Gives flat credit transfer formats their shared export check and two helpers for reading.
 * CanExport starts from the verdict of the base class, then looks at the number of blocks, the
 * debtor account, and the currency and creditor account of each transfer. It reports into the
 * caller's collection and goes on after a finding, so one call gathers the findings of the whole
 * block.
 */
#include "orvsepa/serializers/flat/credit_transfer_serializer_flat.h"

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/inet_istream.h"
#include "serializers/flat/flat_reading.h"
#include "serializers/flat/flat_rules.h"
#include "serializers/flat/short_date.h"
#include "validation/finding_catalogue.h"

namespace {

constexpr orvsepa::validation::Finding kEurosOnly = "FLAT.CT.EUROS_ONLY";
constexpr orvsepa::validation::Finding kCreditorRibInvalid =
    "FLAT.CT.CREDITOR_RIB.INVALID";

using Level = EBankingDataValidationMessageCollection::QualityLevel;

// The errors of the shared check spare the result at the lowest level only.
bool KeepsResult(bool result, Level level) {
  // At QualityLow a true result stays true; at another level it becomes false. A result that is
  // already false never turns true again, so the order of the checks does not change the verdict.
  return result && level == EBankingDataValidationMessageCollection::QualityLow;
}

}  // namespace

ECreditTransferSerializerFlat::ECreditTransferSerializerFlat(
    Format format, const Chaine& context)
    : ECreditTransferSerializer(format, context) {}

ECreditTransferSerializerFlat::ECreditTransferSerializerFlat(
    const ECreditTransferSerializerFlat& other) = default;

ECreditTransferSerializerFlat& ECreditTransferSerializerFlat::operator=(
    const ECreditTransferSerializerFlat& other) = default;

ECreditTransferSerializerFlat::~ECreditTransferSerializerFlat() = default;

bool ECreditTransferSerializerFlat::CanExport(
    const ECreditTransferData& data,
    EBankingDataValidationMessageCollection& messages, Level level) const {
  bool result = ECreditTransferSerializer::CanExport(data, messages, level);
  const Chaine& root = Context();
  // No block and several blocks give the same finding. The checks below look at block 0 only.
  if (data.PaymentsCount() != 1) {
    orvsepa::validation::Report(messages, orvsepa::flat::kSingleBlock, root);
    result = KeepsResult(result, level);
  }
  // Without a block there is no account and no transfer to check.
  if (!data.HasPayment()) return result;

  const ECreditTransferData::CPaymentInformation& block = data.Payment(0);
  // A refused account clears the result at every level, unlike the block count and the currency,
  // which go through KeepsResult.
  if (!orvsepa::flat::CheckFrenchAccount(
          block.DebtorAccountIdentification(), messages, root,
          orvsepa::flat::kFromFrenchAccount, orvsepa::flat::kDebtorRibInvalid))
    result = false;

  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const auto& transfer = block.Transaction(i);
    // The index keeps the contexts of two transfers to the same creditor name apart.
    const Chaine context =
        orvsepa::flat::OperationContext(root, transfer.CreditorName(), i);
    if (transfer.InstructedAmountCurrency() != "EUR") {
      orvsepa::validation::Report(messages, kEurosOnly, context);
      result = KeepsResult(result, level);
    }
    if (!orvsepa::flat::CheckFrenchAccount(
            transfer.CreditorAccountIdentification(), messages, context,
            orvsepa::flat::kToFrenchAccount, kCreditorRibInvalid))
      result = false;
  }
  return result;
}

BDate ECreditTransferSerializerFlat::ParseDate(const Chaine& text) {
  // Today's year goes to the parser with the text, so the date read can depend on the year in
  // which the import runs.
  return orvsepa::flat::ParseShortDate(text.View(),
                                       BDate(BDate::SelectorToday).Year());
}

bool ECreditTransferSerializerFlat::Read(EInetIStream& stream, void* record,
                                         unsigned int length) {
  return orvsepa::flat::ReadRecord(stream, static_cast<char*>(record), length);
}
