// The export check alone: CanExport at the normal level of a document built
// once, the part of build + check + write that the checks cost.
#include <benchmark/benchmark.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "orvsepa/validation/validation_message_collection.h"
#include "support/documents.h"

namespace {

#if defined(__GLIBC__)
// The bytes malloc has handed out and not taken back, large blocks included.
size_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}
#endif

// The heap bytes the findings of one check hold, per finding, as the counter
// "mem_per_finding": the heap in use with the findings kept, less the heap in
// use before the check.
template <typename Serializer, typename Document>
void ReportFindingMemory(benchmark::State& state, const Serializer& serializer,
                         const Document& document) {
#if defined(__GLIBC__)
  const size_t before = HeapInUse();
  EBankingDataValidationMessageCollection findings;
  static_cast<void>(serializer.CanExport(
      document, findings,
      EBankingDataValidationMessageCollection::QualityNormal));
  const size_t after = HeapInUse();
  state.counters["findings"] = static_cast<double>(findings.Size());
  if (findings.Size() > 0 && after > before) {
    state.counters["mem_per_finding"] =
        static_cast<double>(after - before) / findings.Size();
  }
#else
  static_cast<void>(state);
  static_cast<void>(serializer);
  static_cast<void>(document);
#endif
}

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
  ReportFindingMemory(state, serializer, document);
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

void BM_PlainCreditTransferCheck(benchmark::State& state) {
  RunCheck<ECreditTransferSerializerSEPA>(
      state, orvsepa::bench::PlainCreditTransferDocument);
}
BENCHMARK(BM_PlainCreditTransferCheck)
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
