// The SEPA credit transfer serializer on large documents: writing the
// pain.001.001.03 message and running its export rules.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/inet_ostream.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"

namespace {

using EBlock = ECreditTransferData::CPaymentInformation;
using ETransfer = EBlock::CCreditTransferTransactionInformation;

// Counts the bytes it receives and keeps none.
class CountingStream : public EInetOStream {
 public:
  CountingStream() : EInetOStream(EInetEncodedBuffer::EncodingUTF8) {}
  size_t bytes = 0;

 protected:
  void Write(const char*, size_t size) override { bytes += size; }
};

ECreditTransferData Document(int64_t transfers) {
  ECreditTransferData document;
  document.SetMessageIdentification("MSG-0001");
  document.InitiatingParty().SetName("SOCIETE EXEMPLE");
  EBlock block;
  block.SetPaymentInformationIdentification("LOT-1");
  block.SetDebtorName("SOCIETE EXEMPLE");
  block.SetDebtorAccount(EIBAN(Chaine("FR7630006000011234567890189")),
                         EBIC(Chaine("AGRIFRPP")));
  ETransfer transfer;
  transfer.SetEndToEndIdentification("FACTURE-2024-000123");
  transfer.SetInstructedAmount(ECurrency(1234.56), "EUR");
  transfer.SetCreditorName("Soci\xE9t\xE9 G\xE9n\xE9rale d'Entreprise");
  transfer.SetCreditorSiret("73282932000074");
  transfer.SetCreditorAccount(EIBAN(Chaine("DE89370400440532013000")),
                              EBIC(Chaine("COBADEFF")));
  transfer.SetUnstructuredRemittanceInformation("Facture 12 du 3 mai");
  for (int64_t i = 0; i < transfers; ++i) block.Add(transfer);
  document.Add(block);
  return document;
}

void BM_CreditTransferSEPAExport(benchmark::State& state) {
  const ECreditTransferData document = Document(state.range(0));
  ECreditTransferSerializerSEPA serializer;
  serializer.SetEndOfLine(state.range(1) != 0);
  size_t bytes = 0;
  for (auto _ : state) {
    CountingStream stream;
    serializer.Export(document, stream);
    bytes = stream.bytes;
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_CreditTransferSEPAExport)
    ->Args({1000, 1})
    ->Args({100000, 1})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);

void BM_CreditTransferSEPACanExport(benchmark::State& state) {
  const ECreditTransferData document = Document(state.range(0));
  const ECreditTransferSerializerSEPA serializer;
  EBankingDataValidationMessageCollection findings;
  for (auto _ : state) {
    benchmark::DoNotOptimize(serializer.CanExport(
        document, findings,
        EBankingDataValidationMessageCollection::QualityStrict));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreditTransferSEPACanExport)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
