// Direct debit documents for the SEPA serializer tests, built around the
// worked example of a pain.008.001.02 message (one block, one debit), and the
// means to write them to memory.
#ifndef ORVSEPA_TESTS_SERIALIZERS_SEPA_DIRECT_DEBIT_SEPA_DOCUMENTS_H_
#define ORVSEPA_TESTS_SERIALIZERS_SEPA_DIRECT_DEBIT_SEPA_DOCUMENTS_H_

#include <functional>
#include <string>

#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/model/direct_debit/direct_debit_mandate.h"
#include "orvsepa/model/direct_debit/direct_debit_transaction.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "serializers/sepa/credit_transfer_sepa_documents.h"

namespace orvsepa::test {

using EDdBlock = EDirectDebitData::CPaymentInformation;
using EDdType = EDdBlock::CPaymentTypeInformation;
using EDdDebit = EDdBlock::CDirectDebitTransactionInformation;
using EDdTransaction = EDdDebit::CDirectDebitTransaction;
using EDdMandate = EDdTransaction::CMandateRelatedInformation;
using EDdAmendment = EDdMandate::CAmendmentInformationDetails;

// The collecting creditor's account and bank, the debtor's, and the ICS.
inline constexpr const char kDdCreditorIban[] = "FR7630006000011234567890189";
inline constexpr const char kDdCreditorBic[] = "AGRIFRPP";
inline constexpr const char kDdDebtorIban[] = "DE89370400440532013000";
inline constexpr const char kDdDebtorBic[] = "COBADEFF";
inline constexpr const char kIcs[] = "FR72ZZZ123456";

// The block of the worked example, without debit.
inline EDdBlock DdWorkedExampleBlock() {
  EDdBlock block;
  block.SetPaymentInformationIdentification("LOT-1");
  EDdType type;
  type.SetServiceLevel(EDdType::ServiceLevelSEPA);
  type.SetLocalInstrument(EDdType::LocalInstrumentCORE);
  type.SetSequenceType(EDdType::SequenceTypeRCUR);
  block.SetPaymentTypeInformation(&type);
  block.SetRequestedDate(BDate(10, 5, 2013));
  block.SetCreditorName("SOCIETE EXEMPLE");
  block.SetCreditorAccount(EIBAN(Chaine(kDdCreditorIban)),
                           EBIC(Chaine(kDdCreditorBic)));
  block.SetICS(kIcs);
  block.SetChargeBearer(EDdBlock::ChargeBearerSLEV);
  return block;
}

// The debit of the worked example.
inline EDdDebit DdWorkedExampleDebit() {
  EDdDebit debit;
  debit.SetEndToEndIdentification("FACT-12");
  debit.SetInstructedAmount(ECurrency(150), "EUR");
  debit.SetMandate("MANDAT-77", BDate(1, 3, 2012));
  debit.SetDebtorName("DUPONT SARL");
  debit.SetDebtorAccount(EIBAN(Chaine(kDdDebtorIban)),
                         EBIC(Chaine(kDdDebtorBic)));
  debit.SetUnstructuredRemittanceInformation("Facture 12");
  return debit;
}

// The worked example's document without block.
inline EDirectDebitData DdWorkedExampleHeader() {
  EDirectDebitData document;
  document.SetMessageIdentification("PRLV-0001");
  document.SetCreationDateTime(WorkedExampleCreation());
  document.InitiatingParty().SetName("SOCIETE EXEMPLE");
  return document;
}

// The document of the worked example, block and debit changed by edit before
// they are added.
inline EDirectDebitData DdWorkedExample(
    const std::function<void(EDdBlock&, EDdDebit&)>& edit = {}) {
  EDirectDebitData document = DdWorkedExampleHeader();
  EDdBlock block = DdWorkedExampleBlock();
  EDdDebit debit = DdWorkedExampleDebit();
  if (edit) edit(block, debit);
  block.Add(debit);
  document.Add(block);
  return document;
}

// The bytes the serializer writes for document.
inline std::string WriteToMemory(EDirectDebitSerializerSEPA& serializer,
                                 const EDirectDebitData& document) {
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return std::string(stream.Content());
}

inline std::string WriteToMemory(const EDirectDebitData& document) {
  EDirectDebitSerializerSEPA serializer;
  return WriteToMemory(serializer, document);
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SERIALIZERS_SEPA_DIRECT_DEBIT_SEPA_DOCUMENTS_H_
