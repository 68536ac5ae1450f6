// Writing and reading a CFONB 160 credit transfer file: one block of many
// transfers, from the document model to the bytes and back.
#include <benchmark/benchmark.h>

#include <string>

#include "orvsepa/foundation/currency.h"
#include "orvsepa/foundation/date.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"

namespace {

using EBlock = ECreditTransferData::CPaymentInformation;
using ETransfer = EBlock::CCreditTransferTransactionInformation;

ECreditTransferData Document(long transfers) {
  ECreditTransferData document("BENCH");
  document.InitiatingParty().SetName("SOCIETE EXEMPLE");
  EBlock block;
  block.SetPaymentInformationIdentification("LOT-1");
  block.SetDebtorName("SOCIETE EXEMPLE");
  block.SetDebtorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                         EBIC(Chaine("AGRIFRPP")));
  block.SetEmetteurCFONB("123456");
  block.SetRequestedDate(BDate(15, 6, 2024));
  ETransfer transfer;
  transfer.SetEndToEndIdentification("FACT-000123");
  transfer.SetCreditorName("Soci\xE9t\xE9 G\xE9n\xE9rale d'Entreprise & Fils");
  transfer.SetCreditorAccount(EIBAN(Chaine("FR1420041010050500013M02606")),
                              EBIC(Chaine("PSSTFRPPLIL")), "La Banque Postale");
  transfer.SetInstructedAmount(ECurrency(1250.4), "EUR");
  transfer.SetUnstructuredRemittanceInformation("Facture de mai, r\xE9gl\xE9");
  for (long i = 0; i < transfers; ++i) block.Add(transfer);
  document.Add(block);
  return document;
}

std::string File(const ECreditTransferData& document) {
  ECreditTransferSerializerCFONB serializer;
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return stream.Content();
}

void BM_CreditTransferCfonbExport(benchmark::State& state) {
  const ECreditTransferData document = Document(state.range(0));
  ECreditTransferSerializerCFONB serializer;
  size_t bytes = 0;
  for (auto _ : state) {
    EInetMemoryOStream stream;
    serializer.Export(document, stream);
    bytes = stream.Content().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes) * state.iterations());
  state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(BM_CreditTransferCfonbExport)->Arg(100)->Arg(10000);

void BM_CreditTransferCfonbImport(benchmark::State& state) {
  const std::string file = File(Document(state.range(0)));
  ECreditTransferSerializerCFONB serializer;
  for (auto _ : state) {
    ECreditTransferData document;
    EInetMemoryIStream stream(file);
    benchmark::DoNotOptimize(serializer.Import(document, stream));
  }
  state.SetBytesProcessed(static_cast<int64_t>(file.size()) *
                          state.iterations());
  state.SetItemsProcessed(state.range(0) * state.iterations());
}
BENCHMARK(BM_CreditTransferCfonbImport)->Arg(100)->Arg(10000);

}  // namespace
