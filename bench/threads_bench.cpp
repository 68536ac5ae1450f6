// Separate documents written on separate threads: eight documents, each with
// its own serializer, written one after the other on one thread, and the same
// eight each on a thread of its own. With nothing shared between the writers,
// eight threads give eight times the bytes of one per second, as far as the
// machine has idle cores. Each is written to memory, and to a stream that only
// counts, which shows the writers apart from the memory that a growing
// document takes from the system.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "orvsepa/serializers/flat/credit_transfer_serializer_cfonb.h"
#include "orvsepa/serializers/sepa/credit_transfer_serializer_sepa.h"
#include "support/counters.h"
#include "support/documents.h"

namespace {

constexpr int kDocuments = 8;

// Where the documents go.
enum class Target { kMemory, kCounting };

// Writes document with serializer; the bytes written.
template <typename Serializer>
size_t WriteOne(Serializer& serializer, const ECreditTransferData& document,
                Target target) {
  if (target == Target::kCounting) {
    orvsepa::bench::CountingStream stream;
    serializer.Export(document, stream);
    return stream.bytes;
  }
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return stream.Content().size();
}

// Every iteration writes the kDocuments documents of range(0) transfers: on
// one thread when range(1) is 1, each on its own thread otherwise. Reports
// "docs" and "bytes" per second of real time, and "doc_bytes".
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
  std::vector<size_t> bytes(kDocuments, 0);
  for (auto _ : state) {
    if (one_thread) {
      for (int i = 0; i < kDocuments; ++i)
        bytes[i] = WriteOne(serializers[i], documents[i], target);
      continue;
    }
    std::vector<std::thread> threads;
    threads.reserve(kDocuments);
    for (int i = 0; i < kDocuments; ++i) {
      threads.emplace_back([&, i] {
        bytes[i] = WriteOne(serializers[i], documents[i], target);
      });
    }
    for (std::thread& thread : threads) thread.join();
  }
  size_t total = 0;
  for (const size_t document_bytes : bytes) total += document_bytes;
  orvsepa::bench::ReportThroughput(state, "docs", kDocuments, total);
  state.counters["doc_bytes"] = benchmark::Counter(
      static_cast<double>(bytes.front()), benchmark::Counter::kDefaults,
      benchmark::Counter::OneK::kIs1024);
}

void BM_ThreadsCreditTransferSEPAExport(benchmark::State& state,
                                        Target target) {
  WriteDocuments<ECreditTransferSerializerSEPA>(state, target);
}
BENCHMARK_CAPTURE(BM_ThreadsCreditTransferSEPAExport, memory, Target::kMemory)
    ->ArgsProduct({{10000}, {1, kDocuments}})
    ->ArgNames({"tx", "threads"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ThreadsCreditTransferSEPAExport, counting,
                  Target::kCounting)
    ->ArgsProduct({{10000}, {1, kDocuments}})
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
