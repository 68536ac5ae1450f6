// The 240-character files: public-sector credit transfers and direct debits,
// and EFCI credit transfers, each written and read.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_collectivites.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_efci.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_collectivites.h"
#include "serializers/flat/collectivites_format.h"
#include "serializers/flat/collectivites_reader.h"
#include "serializers/flat/efci_format.h"
#include "support/documents.h"
#include "support/serializer_runs.h"
#include "support/temp_folder.h"

namespace {

using orvsepa::bench::Freeing;
using orvsepa::bench::Target;

// The templates below serve both formats with one record length. Should the two constants ever
// differ, the build stops here instead of the record figures being wrong for one format.
static_assert(orvsepa::flat::collectivites::kRecordLength ==
              orvsepa::flat::efci::kRecordLength);
constexpr size_t kRecordLength = orvsepa::flat::efci::kRecordLength;

// Shared body of the public-sector and EFCI exports. The serializer type is the one thing that
// differs, so both formats write the same document and their figures can be compared.
template <typename Serializer>
void Export240(benchmark::State& state, Target target) {
  const ECreditTransferData document =
      orvsepa::bench::CreditTransferDocument(state.range(0));
  Serializer serializer;
  const size_t bytes = orvsepa::bench::RunExport(state, serializer, document,
                                                 target, state.range(0));
  // The byte count comes from the export itself and goes with the record length: 240000 bytes at
  // 240 a record would be 1000 records.
  orvsepa::bench::ReportRecords(state, bytes, kRecordLength);
}

// A plain function around the template, so that the registration has a simple name to show and the
// serializer type stays out of it.
void BM_CreditTransferCollectivitesExport(benchmark::State& state,
                                          Target target) {
  Export240<ECreditTransferSerializerCollectivites>(state, target);
}
void BM_CreditTransferEFCIExport(benchmark::State& state, Target target) {
  Export240<ECreditTransferSerializerEFCI>(state, target);
}
BENCHMARK_CAPTURE(BM_CreditTransferCollectivitesExport, memory, Target::kMemory)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);
// Wall-clock time again for the disk case, since waiting on the file isn't CPU time.
BENCHMARK_CAPTURE(BM_CreditTransferCollectivitesExport, file, Target::kFile)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_CreditTransferEFCIExport, memory, Target::kMemory)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

// Shared body of both imports. It first exports a document to a temporary file with the serializer
// under test, then hands the path to RunImport, which reads it from the disk or from memory as the
// target says.
template <typename Serializer>
void Import240(benchmark::State& state, Target target,
               Freeing freeing = Freeing::kTimed) {
  const orvsepa::test::TempFolder folder;
  const std::string path = folder.Child("virements.txt");
  // One serializer does both the writing and the reading, so any setting added here would apply to
  // both.
  Serializer serializer;
  const size_t bytes = orvsepa::bench::ExportToFile(
      state, serializer, orvsepa::bench::CreditTransferDocument(state.range(0)),
      path);
  // Nothing was written, so there is nothing to import or to report.
  if (bytes == 0) return;
  orvsepa::bench::RunImport(state, serializer, path, target, freeing);
  orvsepa::bench::ReportRecords(state, bytes, kRecordLength);
}

// Passes freeing on from the registration, so one function serves both the timed and the untimed
// cases.
void BM_CreditTransferCollectivitesImport(benchmark::State& state,
                                          Target target, Freeing freeing) {
  Import240<ECreditTransferSerializerCollectivites>(state, target, freeing);
}
void BM_CreditTransferEFCIImport(benchmark::State& state, Target target,
                                 Freeing freeing) {
  Import240<ECreditTransferSerializerEFCI>(state, target, freeing);
}
BENCHMARK_CAPTURE(BM_CreditTransferCollectivitesImport, memory, Target::kMemory,
                  Freeing::kTimed)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreditTransferCollectivitesImport, file, Target::kFile,
                  Freeing::kTimed)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The Import call alone: the document is freed outside the measure.
BENCHMARK_CAPTURE(BM_CreditTransferCollectivitesImport, memory_call_only,
                  Target::kMemory, Freeing::kUntimed)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);
// EFCI is read from memory alone, at the larger size; compare it with the public-sector memory
// case of the same size.
BENCHMARK_CAPTURE(BM_CreditTransferEFCIImport, memory, Target::kMemory,
                  Freeing::kTimed)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreditTransferEFCIImport, memory_call_only,
                  Target::kMemory, Freeing::kUntimed)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

// The records of a public-sector file read and checked by the reader alone,
// without the document the import builds from them.
void BM_CollectivitesReadRecords(benchmark::State& state) {
  // The folder must live until the file has been read back below; after that the loop works on the
  // copy in memory.
  const orvsepa::test::TempFolder folder;
  const std::string path = folder.Child("virements.txt");
  ECreditTransferSerializerCollectivites serializer;
  const size_t bytes = orvsepa::bench::ExportToFile(
      state, serializer, orvsepa::bench::CreditTransferDocument(state.range(0)),
      path);
  if (bytes == 0) return;
  // Loaded outside the loop to keep the disk out of the time. A failed read gives an empty
  // content.
  const std::string content = orvsepa::test::ReadFile(path).value_or("");
  for (auto _ : state) {
    // A stream is used up by one reading, so each iteration opens a new one on the same content.
    EInetMemoryIStream stream(content);
    // ReadFile is a type here, filled by Read; the function of the same name used above belongs to
    // the test support.
    orvsepa::flat::collectivites::ReadFile file;
    // Set back to zero in each iteration, and 64 bits wide because the sum of 100000 amounts in
    // cents can pass 32 bits.
    int64_t cents = 0;
    Chaine failure;
    // This reader hands its operations to a callback, where the CFONB one calls a builder object.
    // The lambda captures cents by reference, so the sum is still there after Read returns.
    if (!orvsepa::flat::collectivites::Read(
            stream, file,
            [&cents](const orvsepa::flat::collectivites::ReadOperation& read) {
              cents += read.cents;
            },
            failure)) {
      // Reports the reader's message as the benchmark's error, then leaves, since SkipWithError
      // alone would let the code run on.
      state.SkipWithError(failure.c_str());
      return;
    }
    // Uses the sum, so the compiler can't treat the additions in the callback as dead code.
    benchmark::DoNotOptimize(cents);
  }
  orvsepa::bench::ReportThroughput(state, "tx", state.range(0), bytes);
}
BENCHMARK(BM_CollectivitesReadRecords)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

// Direct debits have a document and a serializer type of their own, so this doesn't go through
// Export240, which builds credit transfers.
void BM_DirectDebitCollectivitesExport(benchmark::State& state) {
  const EDirectDebitData document =
      orvsepa::bench::DirectDebitDocument(state.range(0));
  EDirectDebitSerializerCollectivites serializer;
  const size_t bytes = orvsepa::bench::RunExport(
      state, serializer, document, Target::kMemory, state.range(0));
  orvsepa::bench::ReportRecords(state, bytes, kRecordLength);
}
BENCHMARK(BM_DirectDebitCollectivitesExport)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

// A direct debit file read back into a document, from a copy in memory.
void BM_DirectDebitCollectivitesImport(benchmark::State& state,
                                       Freeing freeing) {
  // Follows the same steps as Import240, written out because that template builds a credit
  // transfer document.
  const orvsepa::test::TempFolder folder;
  const std::string path = folder.Child("prelevements.txt");
  EDirectDebitSerializerCollectivites serializer;
  const size_t bytes = orvsepa::bench::ExportToFile(
      state, serializer, orvsepa::bench::DirectDebitDocument(state.range(0)),
      path);
  if (bytes == 0) return;
  // Both types are spelled out so that RunImport reads into a direct debit document.
  orvsepa::bench::RunImport<EDirectDebitSerializerCollectivites,
                            EDirectDebitData>(state, serializer, path,
                                              Target::kMemory, freeing);
  orvsepa::bench::ReportRecords(state, bytes, kRecordLength);
}
BENCHMARK_CAPTURE(BM_DirectDebitCollectivitesImport, memory, Freeing::kTimed)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);
// Subtracting this figure from the memory case gives about what freeing the document costs.
BENCHMARK_CAPTURE(BM_DirectDebitCollectivitesImport, memory_call_only,
                  Freeing::kUntimed)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

}  // namespace
