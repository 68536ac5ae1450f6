// Reading pain.008.001.02 files into a direct debit document, from memory and
// from the disk, beside the time xmllint takes to parse the same file, as the
// credit transfer reader is measured.
#include <benchmark/benchmark.h>

#include <string>

#include "orvsepa/model/direct_debit/direct_debit_data.h"
#include "orvsepa/serializers/sepa/direct_debit_serializer_sepa.h"
#include "support/documents.h"
#include "support/serializer_runs.h"
#include "support/temp_folder.h"
#include "support/xmllint.h"

namespace {

using orvsepa::bench::Target;

// The file is the SEPA writer's, laid out.
void BM_DirectDebitSEPAImport(benchmark::State& state, Target target) {
  const orvsepa::test::TempFolder folder;
  const std::string path = folder.Child("prelevements.xml");
  EDirectDebitSerializerSEPA serializer;
  const size_t bytes = orvsepa::bench::ExportToFile(
      state, serializer, orvsepa::bench::DirectDebitDocument(state.range(0)),
      path);
  if (bytes == 0) return;
  if (orvsepa::bench::RunImport<EDirectDebitSerializerSEPA, EDirectDebitData>(
          state, serializer, path, target) == 0) {
    return;
  }
  if (target == Target::kFile) {
    orvsepa::bench::ReportXmllint(state, path, bytes);
  }
}
BENCHMARK_CAPTURE(BM_DirectDebitSEPAImport, memory, Target::kMemory)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DirectDebitSEPAImport, file, Target::kFile)
    ->Apply(orvsepa::bench::ReaderFileSizes)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
