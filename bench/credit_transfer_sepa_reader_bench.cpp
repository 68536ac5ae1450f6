// Reading pain.001.001.03 files into a credit transfer document, from memory
// and from the disk, beside the time xmllint takes to parse the same file.
#include <benchmark/benchmark.h>

#include <string>

#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "support/documents.h"
#include "support/serializer_runs.h"
#include "support/temp_folder.h"
#include "support/xmllint.h"

namespace {

using orvsepa::bench::Target;

// The file is the SEPA writer's, laid out.
void BM_CreditTransferSEPAImport(benchmark::State& state, Target target) {
  const orvsepa::test::TempFolder folder;
  const std::string path = folder.Child("virements.xml");
  ECreditTransferSerializerSEPA serializer;
  const size_t bytes = orvsepa::bench::ExportToFile(
      state, serializer, orvsepa::bench::CreditTransferDocument(state.range(0)),
      path);
  if (bytes == 0) return;
  if (orvsepa::bench::RunImport(state, serializer, path, target) == 0) return;
  if (target == Target::kFile) {
    orvsepa::bench::ReportXmllint(state, path, bytes);
  }
}
BENCHMARK_CAPTURE(BM_CreditTransferSEPAImport, memory, Target::kMemory)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreditTransferSEPAImport, file, Target::kFile)
    ->Apply(orvsepa::bench::ReaderFileSizes)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
