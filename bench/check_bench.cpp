// The export check alone: CanExport at the normal level of a document built
// once, the part of build + check + write that the checks cost.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "support/documents.h"

namespace {

template <typename Serializer, typename Build>
void RunCheck(benchmark::State& state, Build build) {
  const int64_t transactions = state.range(0);
  const auto document = build(transactions);
  Serializer serializer;
  for (auto _ : state) {
    EBankingDataValidationMessageCollection findings;
    if (!serializer.CanExport(
            document, findings,
            EBankingDataValidationMessageCollection::QualityNormal)) {
      state.SkipWithError("the document is refused");
      return;
    }
    benchmark::DoNotOptimize(findings.Size());
  }
  state.counters["tx"] =
      benchmark::Counter(static_cast<double>(transactions) *
                             static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

void BM_CreditTransferCheck(benchmark::State& state) {
  RunCheck<ECreditTransferSerializerSEPA>(
      state, orvsepa::bench::CreditTransferDocument);
}
BENCHMARK(BM_CreditTransferCheck)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

void BM_DirectDebitCheck(benchmark::State& state) {
  RunCheck<EDirectDebitSerializerSEPA>(state,
                                       orvsepa::bench::DirectDebitDocument);
}
BENCHMARK(BM_DirectDebitCheck)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

}  // namespace
