#include <benchmark/benchmark.h>

#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_collectivites.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_efci.h"

namespace {

using Block = ECreditTransferData::CPaymentInformation;
using Transfer = Block::CCreditTransferTransactionInformation;

// One block of n transfers between French accounts.
ECreditTransferData Document(int n) {
  Block block;
  block.SetDebtorName("Mairie de Saint-\xC9tienne");
  block.SetCompteTP("TP1234");
  block.SetDebtorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                         EBIC(Chaine("AGRIFRPP")));
  for (int i = 0; i < n; ++i) {
    Transfer transfer;
    transfer.SetCreditorName("Soci\xE9t\xE9 des eaux & fils");
    transfer.SetCreditorAccount(EIBAN(Chaine("FR1420041010050500013M02606")),
                                EBIC(Chaine("PSSTFRPPLIL")),
                                "La Banque Postale");
    transfer.SetInstructedAmount(ECurrency::FromText("1234.56"), "EUR");
    transfer.SetUnstructuredRemittanceInformation("Facture 2024-117, r\xE9gie");
    block.Add(transfer);
  }
  ECreditTransferData document("BENCH");
  document.InitiatingParty().SetName("Mairie");
  document.Add(block);
  return document;
}

template <typename Serializer>
void BM_Write240(benchmark::State& state) {
  const ECreditTransferData document =
      Document(static_cast<int>(state.range(0)));
  Serializer serializer;
  for (auto _ : state) {
    EInetMemoryOStream stream;
    serializer.Export(document, stream);
    benchmark::DoNotOptimize(stream.Content().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_TEMPLATE(BM_Write240, ECreditTransferSerializerCollectivites)
    ->Arg(1000);
BENCHMARK_TEMPLATE(BM_Write240, ECreditTransferSerializerEFCI)->Arg(1000);

template <typename Serializer>
void BM_Read240(benchmark::State& state) {
  Serializer serializer;
  EInetMemoryOStream written;
  serializer.Export(Document(static_cast<int>(state.range(0))), written);
  for (auto _ : state) {
    ECreditTransferData document;
    EInetMemoryIStream stream(written.Content());
    benchmark::DoNotOptimize(serializer.Import(document, stream));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_TEMPLATE(BM_Read240, ECreditTransferSerializerCollectivites)
    ->Arg(1000);
BENCHMARK_TEMPLATE(BM_Read240, ECreditTransferSerializerEFCI)->Arg(1000);

}  // namespace
