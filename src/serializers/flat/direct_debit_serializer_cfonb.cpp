/*
 * Writes a direct debit document as CFONB records and tells beforehand whether it can be written.
 * Export passes the first payment block to a CfonbWriter as a header, one detail per transaction
 * and a total. CanExport walks the same block, gathers its findings in the caller's collection and
 * decides only at the end. Export repeats none of these checks and returns no verdict, so a caller
 * that needs one has to ask CanExport first.
 */
#include "orvsepa/serializers/flat/direct_debit_serializer_cfonb.h"

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "serializers/flat/cfonb_format.h"
#include "serializers/flat/cfonb_rules.h"
#include "serializers/flat/cfonb_writer.h"
#include "serializers/flat/flat_rules.h"
#include "validation/finding_catalogue.h"

namespace {

namespace flat = orvsepa::flat;
namespace cfonb = orvsepa::flat::cfonb;

constexpr orvsepa::validation::Finding kCreditorRibInvalid =
    "FLAT.DD.CREDITOR_RIB.INVALID";
constexpr orvsepa::validation::Finding kDebtorNameChars =
    "CFONB.DEBTOR_NAME.REFUSED_CHARS";
constexpr orvsepa::validation::Finding kDebtorAgentNameChars =
    "CFONB.DEBTOR_AGENT_NAME.REFUSED_CHARS";

}  // namespace

EDirectDebitSerializerCFONB::EDirectDebitSerializerCFONB()
    : EDirectDebitSerializer(FormatCFONB, "Export CFONB") {}

EDirectDebitSerializerCFONB::EDirectDebitSerializerCFONB(
    const EDirectDebitSerializerCFONB& other) = default;

EDirectDebitSerializerCFONB& EDirectDebitSerializerCFONB::operator=(
    const EDirectDebitSerializerCFONB& other) = default;

EDirectDebitSerializerCFONB::~EDirectDebitSerializerCFONB() = default;

void EDirectDebitSerializerCFONB::Export(const EDirectDebitData& data,
                                         EInetOStream& stream) {
  // The records take every value of their header from the block: without one
  // there is nothing to write.
  if (!data.HasPayment()) return;
  const EDirectDebitData::CPaymentInformation& block = data.Payment(0);
  // The writer serves a single export. The operation and issuer number are given once here, not
  // with each record.
  cfonb::CfonbWriter writer(stream, EndOfLine(), block.CFONBOperation(),
                            block.EmetteurCFONB());
  // The header has to come before the details and the total after them, as the stream receives the
  // records in the order of these calls.
  writer.WriteHeader(block.RequestedDate(), data.InitiatingParty().Name(),
                     block.PaymentInformationIdentification(),
                     block.CreditorAccountIdentification());
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const auto& debit = block.Transaction(i);
    // The amount goes out as whole cents, and of the remittance only the first text is taken.
    writer.WriteDetail(debit.EndToEndIdentification(), debit.DebtorName(),
                       debit.DebtorAgentName(),
                       debit.DebtorAccountIdentification(),
                       flat::Cents(debit.InstructedAmountValue()),
                       flat::FirstRemittanceText(debit));
  }
  writer.WriteTotal();
}

bool EDirectDebitSerializerCFONB::CanExport(
    const EDirectDebitData& data,
    EBankingDataValidationMessageCollection& messages,
    EBankingDataValidationMessageCollection::QualityLevel level) const {
  // The base verdict is kept aside and not returned early, so the findings below are still
  // reported when it is false.
  const bool result = EDirectDebitSerializer::CanExport(data, messages, level);
  const Chaine& root = Context();
  // This name belongs to the document and not to a block, so it is checked before the early return
  // and reported even when there is no block.
  cfonb::CheckInitiatingPartyName(data.InitiatingParty().Name(), messages,
                                  root);
  // Without a block there is no file to write, whatever the level.
  if (!data.HasPayment()) {
    orvsepa::validation::Report(messages, flat::kSingleBlock, root);
    return false;
  }

  // The account findings are critical errors or warnings: they count through
  // the level test below, like every other finding of this check.
  const EDirectDebitData::CPaymentInformation& block = data.Payment(0);
  cfonb::CheckReferenceLength(block.PaymentInformationIdentification(),
                              messages, root);
  (void)flat::CheckFrenchAccount(block.CreditorAccountIdentification(),
                                 messages, root, flat::kToFrenchAccount,
                                 kCreditorRibInvalid);
  cfonb::CheckIssuerNumber(block.EmetteurCFONB(), messages, root);
  cfonb::CheckReferenceChars(block.PaymentInformationIdentification(), messages,
                             root);

  // One AmountCheck lives across the whole loop: it takes each amount in turn, and CheckTotal
  // needs them all. Declared inside the loop, it would start again at each transaction.
  cfonb::AmountCheck amounts;
  for (unsigned int i = 0; i < block.TransactionCount(); ++i) {
    const auto& debit = block.Transaction(i);
    // Findings of a transaction carry this context; those of the block and of the total carry the
    // root.
    const Chaine context = flat::OperationContext(root, debit.DebtorName(), i);
    cfonb::CheckEndToEndId(debit.EndToEndIdentification(), messages, context);
    cfonb::CheckNameChars(debit.DebtorName(), kDebtorNameChars, messages,
                          context);
    cfonb::CheckNameChars(debit.DebtorAgentName(), kDebtorAgentNameChars,
                          messages, context);
    (void)flat::CheckFrenchAccount(debit.DebtorAccountIdentification(),
                                   messages, context, flat::kFromFrenchAccount,
                                   flat::kDebtorRibInvalid);
    cfonb::CheckRemittance(debit, messages, context);
    amounts.Add(debit.InstructedAmountValue(), messages, context);
  }
  amounts.CheckTotal(messages, root);
  // Three conditions must hold together: the base verdict, amounts that fit whatever the level,
  // and no message in the collection for the requested level. The collection is the caller's, so
  // messages it already held can count as well. The test must stay after the last check, or later
  // findings would not weigh on the verdict.
  return result && amounts.Fit() && !messages.HasMessage(level);
}
