// What a host does with a SEPA message: build the document, check it at the
// normal level, write it to memory; and what the built document holds in
// memory per transaction.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "support/counters.h"
#include "support/documents.h"
#include "support/peak_memory.h"

namespace {

// The growth of resident memory while the document is built, divided by its
// transactions, as "doc_mem_per_tx" (bytes); the document is kept alive until
// the measure is taken.
template <typename Build>
void ReportDocumentMemory(benchmark::State& state, Build build,
                          int64_t transactions) {
  // The measure has to start before build runs, as a document made earlier would already be
  // counted in the resident memory it starts from.
  const orvsepa::bench::PeakMemory peak;
  const auto document = build(transactions);
  benchmark::DoNotOptimize(&document);
  // Growth gives an optional: where it holds no value the counter is left out, so a missing figure
  // can't be read as zero. A growth of 5,000,000 bytes over 10000 transactions is reported as 500.
  if (const auto growth = peak.Growth()) {
    state.counters["doc_mem_per_tx"] = benchmark::Counter(
        static_cast<double>(*growth) / static_cast<double>(transactions));
  }
}

// Times one whole build, check and write per iteration. The document, findings and stream are
// locals of the loop body, so freeing them is part of the measured time too.
template <typename Serializer, typename Build>
void RunBuildCheckWrite(benchmark::State& state, Build build) {
  const int64_t transactions = state.range(0);
  Serializer serializer;
  size_t bytes = 0;
  for (auto _ : state) {
    const auto document = build(transactions);
    // A new collection each time keeps the findings of one iteration out of the next one's check.
    EBankingDataValidationMessageCollection findings;
    if (!serializer.CanExport(
            document, findings,
            EBankingDataValidationMessageCollection::QualityNormal)) {
      // SkipWithError marks the run as failed but doesn't leave the function. The return does, and
      // it also skips both reports below.
      state.SkipWithError("the document is refused");
      return;
    }
    // The stream is new in each iteration, so bytes ends up as the size of one message, not the
    // sum of them all.
    EInetMemoryOStream stream;
    serializer.Export(document, stream);
    bytes = stream.Content().size();
  }
  orvsepa::bench::ReportThroughput(state, "tx", transactions, bytes);
  // Builds the document once more after the timed loop, so the memory measure adds nothing to the
  // reported time.
  ReportDocumentMemory(state, build, transactions);
}

void BM_CreditTransferBuildCheckWrite(benchmark::State& state) {
  RunBuildCheckWrite<ECreditTransferSerializerSEPA>(
      state, orvsepa::bench::CreditTransferDocument);
}
BENCHMARK(BM_CreditTransferBuildCheckWrite)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

void BM_PlainCreditTransferBuildCheckWrite(benchmark::State& state) {
  RunBuildCheckWrite<ECreditTransferSerializerSEPA>(
      state, orvsepa::bench::PlainCreditTransferDocument);
}
BENCHMARK(BM_PlainCreditTransferBuildCheckWrite)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

void BM_DistinctPlainCreditTransferBuildCheckWrite(benchmark::State& state) {
  RunBuildCheckWrite<ECreditTransferSerializerSEPA>(
      state, orvsepa::bench::DistinctPlainCreditTransferDocument);
}
BENCHMARK(BM_DistinctPlainCreditTransferBuildCheckWrite)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

void BM_DirectDebitBuildCheckWrite(benchmark::State& state) {
  RunBuildCheckWrite<EDirectDebitSerializerSEPA>(
      state, orvsepa::bench::DirectDebitDocument);
}
BENCHMARK(BM_DirectDebitBuildCheckWrite)
    ->Arg(10000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

}  // namespace
