// The SEPA direct debit serializer on large documents: writing the
// pain.008.001.02 message, laid out and compact, to memory, to a file and to
// a stream that only counts.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "support/counters.h"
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

// The writer alone: to a stream that only counts what it receives, without
// the growth of a memory stream or the disk.
void BM_DirectDebitSEPAExportCounted(benchmark::State& state) {
  const auto document = orvsepa::bench::DirectDebitDocument(state.range(0));
  EDirectDebitSerializerSEPA serializer;
  serializer.SetEndOfLine(state.range(1) != 0);
  size_t bytes = 0;
  for (auto _ : state) {
    orvsepa::bench::CountingStream stream;
    serializer.Export(document, stream);
    bytes = stream.bytes;
  }
  orvsepa::bench::ReportThroughput(state, "tx", state.range(0), bytes);
}
BENCHMARK(BM_DirectDebitSEPAExportCounted)
    ->ArgsProduct({{10000, 100000}, {1, 0}})
    ->ArgNames({"tx", "end_of_line"})
    ->Unit(benchmark::kMillisecond);

}  // namespace
