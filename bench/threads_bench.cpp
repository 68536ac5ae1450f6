// Separate documents written on separate threads: eight documents, each with
// its own serializer, written one after the other on one thread, and the same
// eight each on a thread of its own. With nothing shared between the writers,
// eight threads give eight times the bytes of one per second, as far as the
// machine has idle cores. Each is written to memory, and to a stream that only
// counts, which shows the writers apart from the memory that a growing
// document takes from the system.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "support/counters.h"
#include "support/documents.h"
#include "support/serializer_runs.h"

namespace {

constexpr int kDocuments = 8;

// Where the documents go: kMemory or kCounting.
using orvsepa::bench::Target;

// The processor time the calling thread has used, in seconds.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) +
         static_cast<double>(now.tv_nsec) * 1e-9;
}

// What one writer did: the bytes of its document and the processor time it
// took, summed over the iterations.
struct Writing {
  size_t bytes = 0;
  double seconds = 0;
};

// Writes document with serializer and adds to writing.
template <typename Serializer>
void WriteOne(Serializer& serializer, const ECreditTransferData& document,
              Target target, Writing& writing) {
  const double start = ThreadSeconds();
  writing.bytes = orvsepa::bench::ExportToStream(serializer, document, target);
  writing.seconds += ThreadSeconds() - start;
}

// Every iteration writes the kDocuments documents of range(0) transfers: on
// one thread when range(1) is 1, each on its own thread otherwise. Reports
// "docs" and "bytes" per second of real time, "doc_bytes", and "cpu_ms" the
// processor time one document took: the same on eight threads as on one when
// the writers do not slow each other down (a lock they spin on, a line of
// memory they share), whatever else keeps the machine busy.
template <typename Serializer>
void WriteDocuments(benchmark::State& state, Target target) {
  const int64_t transfers = state.range(0);
  const bool one_thread = state.range(1) == 1;
  // One document and one serializer per writer, built before the measure.
  std::vector<ECreditTransferData> documents;
  documents.reserve(kDocuments);
  std::vector<Serializer> serializers(kDocuments);
  for (int i = 0; i < kDocuments; ++i)
    documents.push_back(orvsepa::bench::CreditTransferDocument(transfers));
  std::vector<Writing> writings(kDocuments);
  for (auto _ : state) {
    if (one_thread) {
      for (int i = 0; i < kDocuments; ++i)
        WriteOne(serializers[i], documents[i], target, writings[i]);
      continue;
    }
    std::vector<std::thread> threads;
    threads.reserve(kDocuments);
    for (int i = 0; i < kDocuments; ++i) {
      threads.emplace_back([&, i] {
        WriteOne(serializers[i], documents[i], target, writings[i]);
      });
    }
    for (std::thread& thread : threads) thread.join();
  }
  size_t bytes = 0;
  double seconds = 0;
  for (const Writing& writing : writings) {
    bytes += writing.bytes;
    seconds += writing.seconds;
  }
  orvsepa::bench::ReportThroughput(state, "docs", kDocuments, bytes);
  state.counters["doc_bytes"] = benchmark::Counter(
      static_cast<double>(writings.front().bytes),
      benchmark::Counter::kDefaults, benchmark::Counter::OneK::kIs1024);
  state.counters["cpu_ms"] =
      1000 * seconds /
      static_cast<double>(kDocuments *
                          std::max<int64_t>(state.iterations(), 1));
}

void BM_ThreadsCreditTransferSEPAExport(benchmark::State& state,
                                        Target target) {
  WriteDocuments<ECreditTransferSerializerSEPA>(state, target);
}
BENCHMARK_CAPTURE(BM_ThreadsCreditTransferSEPAExport, memory, Target::kMemory)
    ->ArgsProduct({{50000}, {1, kDocuments}})
    ->ArgNames({"tx", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ThreadsCreditTransferSEPAExport, counting,
                  Target::kCounting)
    ->ArgsProduct({{50000}, {1, kDocuments}})
    ->ArgNames({"tx", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ThreadsCreditTransferCFONBExport(benchmark::State& state,
                                         Target target) {
  WriteDocuments<ECreditTransferSerializerCFONB>(state, target);
}
BENCHMARK_CAPTURE(BM_ThreadsCreditTransferCFONBExport, memory, Target::kMemory)
    ->ArgsProduct({{100000}, {1, kDocuments}})
    ->ArgNames({"tx", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ThreadsCreditTransferCFONBExport, counting,
                  Target::kCounting)
    ->ArgsProduct({{100000}, {1, kDocuments}})
    ->ArgNames({"tx", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
