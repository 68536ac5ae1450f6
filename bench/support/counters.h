// Throughput counters shared by the benchmarks, and a stream that only counts.
#ifndef ORVSEPA_BENCH_SUPPORT_COUNTERS_H_
#define ORVSEPA_BENCH_SUPPORT_COUNTERS_H_

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>

#include "orvsepa/platform/inet_ostream.h"

namespace orvsepa::bench {

// Counts the bytes it receives and keeps none: the cost of a writer alone.
class CountingStream : public EInetOStream {
 public:
  CountingStream() : EInetOStream(EInetEncodedBuffer::EncodingUTF8) {}
  size_t bytes = 0;

 protected:
  void Write(const char*, size_t size) override { bytes += size; }
};

// Per second, from the items (transactions, blocks, records) and the bytes one
// iteration handles: "<item>" and "bytes" as rates, "doc_bytes" the size of
// one document.
inline void ReportThroughput(benchmark::State& state, const char* item,
                             int64_t items, size_t bytes) {
  const auto iterations = static_cast<double>(state.iterations());
  state.counters[item] = benchmark::Counter(
      static_cast<double>(items) * iterations, benchmark::Counter::kIsRate);
  state.counters["bytes"] = benchmark::Counter(
      static_cast<double>(bytes) * iterations, benchmark::Counter::kIsRate,
      benchmark::Counter::OneK::kIs1024);
  state.counters["doc_bytes"] = benchmark::Counter(
      static_cast<double>(bytes), benchmark::Counter::kDefaults,
      benchmark::Counter::OneK::kIs1024);
}

}  // namespace orvsepa::bench

#endif  // ORVSEPA_BENCH_SUPPORT_COUNTERS_H_
