// CFONB 160-character files: writing credit transfers and direct debits, and
// reading both back, in memory and on the disk.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "orvsepa/serializers/flat/direct_debit_serializer_cfonb.h"
#include "serializers/flat/cfonb_format.h"
#include "serializers/flat/cfonb_reader.h"
#include "support/documents.h"
#include "support/serializer_runs.h"
#include "support/temp_folder.h"

namespace {

using orvsepa::bench::Freeing;
using orvsepa::bench::Target;
using orvsepa::flat::cfonb::kRecordLength;

// The document is built before RunExport is called, so its construction stays out of the export
// figures. The target chooses where the file is written.
void BM_CreditTransferCFONBExport(benchmark::State& state, Target target) {
  const ECreditTransferData document =
      orvsepa::bench::CreditTransferDocument(state.range(0));
  ECreditTransferSerializerCFONB serializer;
  const size_t bytes = orvsepa::bench::RunExport(state, serializer, document,
                                                 target, state.range(0));
  orvsepa::bench::ReportRecords(state, bytes, kRecordLength);
}
// BENCHMARK_CAPTURE passes what follows the case name as the arguments after state; each Arg
// becomes state.range(0), here the number of transfers.
BENCHMARK_CAPTURE(BM_CreditTransferCFONBExport, memory, Target::kMemory)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);
// The file case goes by wall-clock time, because time spent waiting for the disk doesn't show in
// the CPU time used by default.
BENCHMARK_CAPTURE(BM_CreditTransferCFONBExport, file, Target::kFile)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Writes a file with the serializer, then measures the same serializer reading it back, so the
// input follows from the export code and no sample file is needed. A change to the export
// therefore also changes what this benchmark reads.
void BM_CreditTransferCFONBImport(benchmark::State& state, Target target,
                                  Freeing freeing) {
  // Declared first, so the folder outlives all that uses the path below.
  const orvsepa::test::TempFolder folder;
  const std::string path = folder.Child("virements.txt");
  ECreditTransferSerializerCFONB serializer;
  const size_t bytes = orvsepa::bench::ExportToFile(
      state, serializer, orvsepa::bench::CreditTransferDocument(state.range(0)),
      path);
  // Zero bytes means there is no file to import, so the run ends before anything is measured.
  if (bytes == 0) return;
  orvsepa::bench::RunImport(state, serializer, path, target, freeing);
  orvsepa::bench::ReportRecords(state, bytes, kRecordLength);
}
// With kTimed the cost of freeing the imported document is in the figure. Compare with
// memory_call_only to see its share.
BENCHMARK_CAPTURE(BM_CreditTransferCFONBImport, memory, Target::kMemory,
                  Freeing::kTimed)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CreditTransferCFONBImport, file, Target::kFile,
                  Freeing::kTimed)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The Import call alone: the document is freed outside the measure.
BENCHMARK_CAPTURE(BM_CreditTransferCFONBImport, memory_call_only,
                  Target::kMemory, Freeing::kUntimed)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

// Counts what the reader gives, and keeps nothing.
class CountingBuilder : public orvsepa::flat::cfonb::RemiseBuilder {
 public:
  void StartRemise(const orvsepa::flat::cfonb::Remise&) override {}
  // Adding up the amounts makes the result depend on each operation handed over: two operations of
  // 1250 and 300 cents leave 1550.
  void AddOperation(orvsepa::flat::cfonb::Operation& operation) override {
    cents += operation.cents;
  }
  // Needs 64 bits: 100000 operations of 1000.00 are 10,000,000,000 cents, past the range of a
  // 32-bit integer.
  int64_t cents = 0;
};

// The records of the file read and checked by the reader alone, without the
// document the import builds from them.
void BM_CFONBReadRecords(benchmark::State& state) {
  const orvsepa::test::TempFolder folder;
  const std::string path = folder.Child("virements.txt");
  ECreditTransferSerializerCFONB serializer;
  const size_t bytes = orvsepa::bench::ExportToFile(
      state, serializer, orvsepa::bench::CreditTransferDocument(state.range(0)),
      path);
  if (bytes == 0) return;
  // The file is loaded once, before the loop, so no disk access is timed. If it can't be read, the
  // content is empty.
  const std::string content = orvsepa::test::ReadFile(path).value_or("");
  for (auto _ : state) {
    // Stream and builder are made anew in each iteration: reading starts at the first record again
    // and the sum starts at zero.
    EInetMemoryIStream stream(content);
    CountingBuilder builder;
    Chaine failure;
    if (!orvsepa::flat::cfonb::ReadFile(
            stream, orvsepa::flat::cfonb::Kind::kCreditTransfer, builder,
            failure)) {
      // The reader's own message becomes the error shown for the benchmark; the return is needed
      // because SkipWithError doesn't leave the loop's function.
      state.SkipWithError(failure.c_str());
      return;
    }
    benchmark::DoNotOptimize(builder.cents);
  }
  orvsepa::bench::ReportThroughput(state, "tx", state.range(0), bytes);
}
BENCHMARK(BM_CFONBReadRecords)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

// The direct debit counterpart of the credit transfer export, run to memory alone, so it takes no
// target.
void BM_DirectDebitCFONBExport(benchmark::State& state) {
  const EDirectDebitData document =
      orvsepa::bench::DirectDebitDocument(state.range(0));
  EDirectDebitSerializerCFONB serializer;
  const size_t bytes = orvsepa::bench::RunExport(
      state, serializer, document, Target::kMemory, state.range(0));
  orvsepa::bench::ReportRecords(state, bytes, kRecordLength);
}
BENCHMARK(BM_DirectDebitCFONBExport)
    ->Arg(1000)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

// A direct debit file read back into a document, from a copy in memory.
void BM_DirectDebitCFONBImport(benchmark::State& state, Freeing freeing) {
  const orvsepa::test::TempFolder folder;
  const std::string path = folder.Child("prelevements.txt");
  EDirectDebitSerializerCFONB serializer;
  const size_t bytes = orvsepa::bench::ExportToFile(
      state, serializer, orvsepa::bench::DirectDebitDocument(state.range(0)),
      path);
  if (bytes == 0) return;
  // The document type is named here, while the credit transfer calls leave it to RunImport.
  orvsepa::bench::RunImport<EDirectDebitSerializerCFONB, EDirectDebitData>(
      state, serializer, path, Target::kMemory, freeing);
  orvsepa::bench::ReportRecords(state, bytes, kRecordLength);
}
BENCHMARK_CAPTURE(BM_DirectDebitCFONBImport, memory, Freeing::kTimed)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);
// The same import with the freeing of the document kept out of the time.
BENCHMARK_CAPTURE(BM_DirectDebitCFONBImport, memory_call_only,
                  Freeing::kUntimed)
    ->Arg(100000)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

}  // namespace
