// The SEPA credit transfer serializer on large documents: writing the
// pain.001.001.03 message, laid out and compact, to memory and to a file, and
// running its export rules.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "support/documents.h"
#include "support/serializer_runs.h"

namespace {

using orvsepa::bench::Target;

// Takes two arguments from the registration: range(0) is the number of transfers, range(1) the
// layout of the message.
void BM_CreditTransferSEPAExport(benchmark::State& state, Target target) {
  const ECreditTransferData document =
      orvsepa::bench::CreditTransferDocument(state.range(0));
  ECreditTransferSerializerSEPA serializer;
  // 1 gives the laid out message and 0 the compact one. It is set before RunExport, so it holds
  // for the whole run.
  serializer.SetEndOfLine(state.range(1) != 0);
  orvsepa::bench::RunExport(state, serializer, document, target,
                            state.range(0));
}
// ArgsProduct runs each size with each layout, 3 x 2 = 6 runs, and the names label them, as in
// tx:1000/end_of_line:1.
BENCHMARK_CAPTURE(BM_CreditTransferSEPAExport, memory, Target::kMemory)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"tx", "end_of_line"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreditTransferSEPAExport, file, Target::kFile)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"tx", "end_of_line"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The writer alone.
BENCHMARK_CAPTURE(BM_CreditTransferSEPAExport, counting, Target::kCounting)
    ->ArgsProduct({{10000, 100000}, {1, 0}})
    ->ArgNames({"tx", "end_of_line"})
    ->Unit(benchmark::kMillisecond);

// Checks a document built once, at the strict level, whereas the build, check and write benchmark
// checks at the normal one.
void BM_CreditTransferSEPACanExport(benchmark::State& state) {
  const ECreditTransferData document =
      orvsepa::bench::CreditTransferDocument(state.range(0));
  const ECreditTransferSerializerSEPA serializer;
  EBankingDataValidationMessageCollection findings;
  for (auto _ : state) {
    benchmark::DoNotOptimize(serializer.CanExport(
        document, findings,
        EBankingDataValidationMessageCollection::QualityStrict));
  }
  // kIsRate divides the total by the elapsed time: 50 iterations of 1000 transfers in half a
  // second show as 100000 per second.
  state.counters["tx"] = benchmark::Counter(
      static_cast<double>(state.iterations() * state.range(0)),
      benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CreditTransferSEPACanExport)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

}  // namespace
