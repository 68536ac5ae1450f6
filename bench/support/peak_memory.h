// PeakMemory: how much the resident memory of the benchmark process grows while
// a benchmark runs.
#ifndef ORVSEPA_BENCH_SUPPORT_PEAK_MEMORY_H_
#define ORVSEPA_BENCH_SUPPORT_PEAK_MEMORY_H_

#include <benchmark/benchmark.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace orvsepa::bench {

// Resets the process's peak resident size (VmHWM) to its current size when
// created, and reports by how much the peak rose since, as the counter
// "peak_mem" (bytes). Create it once the benchmark's input is built, just
// before the timed loop.
//
// Resident memory rather than an allocation counter: expat and the C library
// allocate with malloc, which a replaced operator new does not see, and what
// matters to a host is the memory the process really takes. getrusage's
// ru_maxrss cannot serve: it only ever rises, so a benchmark that follows a
// bigger one would show nothing. Writing "5" to /proc/self/clear_refs (Linux
// 4.0 and later) resets VmHWM to the current resident size; the heap is
// trimmed first, so that memory freed by an earlier benchmark and reused here
// counts as growth. Where the reset is refused, no counter is reported rather
// than a wrong one. The figure is page-grained and counts every allocation of
// the process, the benchmark's own output buffers included.
class PeakMemory {
 public:
  PeakMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
    std::ofstream clear_refs("/proc/self/clear_refs");
    clear_refs << "5";
    clear_refs.flush();
    if (clear_refs) start_ = StatusBytes("VmHWM:");
  }

  // The growth of the peak so far; nullopt where it cannot be measured.
  std::optional<int64_t> Growth() const {
    if (!start_) return std::nullopt;
    const std::optional<int64_t> peak = StatusBytes("VmHWM:");
    if (!peak) return std::nullopt;
    return *peak > *start_ ? *peak - *start_ : 0;
  }

  void Report(benchmark::State& state) const {
    if (const std::optional<int64_t> growth = Growth()) {
      state.counters["peak_mem"] = benchmark::Counter(
          static_cast<double>(*growth), benchmark::Counter::kDefaults,
          benchmark::Counter::OneK::kIs1024);
    }
  }

 private:
  // A "kB" line of /proc/self/status, in bytes.
  static std::optional<int64_t> StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string name;
    while (status >> name) {
      if (name == key) {
        int64_t kilobytes = 0;
        if (status >> kilobytes) return kilobytes * 1024;
        return std::nullopt;
      }
      status.ignore(1 << 20, '\n');
    }
    return std::nullopt;
  }

  std::optional<int64_t> start_;
};

}  // namespace orvsepa::bench

#endif  // ORVSEPA_BENCH_SUPPORT_PEAK_MEMORY_H_
