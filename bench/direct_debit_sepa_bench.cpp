// The SEPA direct debit serializer on large documents: writing the
// pain.008.001.02 message, laid out and compact, to memory, to a file and to
// a stream that only counts.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "support/documents.h"
#include "support/serializer_runs.h"

namespace {

using orvsepa::bench::Target;

void BM_DirectDebitSEPAExport(benchmark::State& state, Target target) {
  const EDirectDebitData document =
      orvsepa::bench::DirectDebitDocument(state.range(0));
  EDirectDebitSerializerSEPA serializer;
  serializer.SetEndOfLine(state.range(1) != 0);
  orvsepa::bench::RunExport(state, serializer, document, target,
                            state.range(0));
}
BENCHMARK_CAPTURE(BM_DirectDebitSEPAExport, memory, Target::kMemory)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"tx", "end_of_line"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DirectDebitSEPAExport, file, Target::kFile)
    ->ArgsProduct({{1000, 10000, 100000}, {1, 0}})
    ->ArgNames({"tx", "end_of_line"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The writer alone.
BENCHMARK_CAPTURE(BM_DirectDebitSEPAExport, counting, Target::kCounting)
    ->ArgsProduct({{10000, 100000}, {1, 0}})
    ->ArgNames({"tx", "end_of_line"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
