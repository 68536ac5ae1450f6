// The loops of the serializer benchmarks: writing one document, or reading
// one file, again and again, in memory or on the disk, with the throughput
// and the growth of memory.
#ifndef ORVSEPA_BENCH_SUPPORT_SERIALIZER_RUNS_H_
#define ORVSEPA_BENCH_SUPPORT_SERIALIZER_RUNS_H_

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/platform/inet_memory_istream.h"
#include "orvsepa/platform/inet_memory_ostream.h"
#include "support/counters.h"
#include "support/peak_memory.h"
#include "support/temp_folder.h"

namespace orvsepa::bench {

// Where the document goes or the file comes from: a memory stream (whose
// memory grows with the document), a file through the serializer's file
// export (a temporary file flushed to the disk and renamed) or file import,
// or, for writing only, a stream that only counts what it receives: the
// writer alone, without the growth of a memory stream or the disk.
enum class Target { kMemory, kFile, kCounting };

// Writes document with serializer to a new stream of target, kMemory or
// kCounting, and returns the bytes written.
template <typename Serializer, typename Document>
size_t ExportToStream(Serializer& serializer, const Document& document,
                      Target target) {
  if (target == Target::kCounting) {
    CountingStream stream;
    serializer.Export(document, stream);
    return stream.bytes;
  }
  EInetMemoryOStream stream;
  serializer.Export(document, stream);
  return stream.Content().size();
}

// Writes document with serializer once per iteration and reports "tx" (the
// given transactions), "bytes", "doc_bytes" and "peak_mem". Returns the bytes
// of one document, 0 when writing failed.
template <typename Serializer, typename Document>
size_t RunExport(benchmark::State& state, Serializer& serializer,
                 const Document& document, Target target,
                 int64_t transactions) {
  const orvsepa::test::TempFolder folder;
  const std::string path = folder.Child("export");
  size_t bytes = 0;
  const PeakMemory peak;
  for (auto _ : state) {
    if (target != Target::kFile) {
      bytes = ExportToStream(serializer, document, target);
    } else if (!serializer.Export(document, Chaine(path.c_str()))) {
      state.SkipWithError(serializer.LastError().c_str());
      return 0;
    }
  }
  if (target == Target::kFile) {
    std::error_code error;
    bytes = static_cast<size_t>(std::filesystem::file_size(path, error));
  }
  ReportThroughput(state, "tx", transactions, bytes);
  peak.Report(state);
  return bytes;
}

// Adds "records", the rate of fixed-width records of record_length characters
// and a line end each, from the bytes of one file.
inline void ReportRecords(benchmark::State& state, size_t bytes,
                          size_t record_length) {
  const size_t records =
      bytes / (record_length + EInetOStream::kEndOfLine.size());
  state.counters["records"] = benchmark::Counter(
      static_cast<double>(records) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

// Writes document with serializer to the file path, for a reader benchmark.
// Returns the bytes of the file, 0 with the benchmark skipped when it fails.
template <typename Serializer, typename Document>
size_t ExportToFile(benchmark::State& state, Serializer& serializer,
                    const Document& document, const std::string& path) {
  if (!serializer.Export(document, Chaine(path.c_str()))) {
    state.SkipWithError(serializer.LastError().c_str());
    return 0;
  }
  std::error_code error;
  return static_cast<size_t>(std::filesystem::file_size(path, error));
}

// Whether an import's time includes freeing the document it read, or only the
// Import call, which is what a host waits for before it uses the document.
enum class Freeing { kTimed, kUntimed };

// Reads the file at path into a new Document (a credit transfer unless told)
// with serializer once per iteration, from the disk or from a copy in memory,
// and reports "tx" (the transactions read), "bytes", "doc_bytes" and
// "peak_mem". Returns the transactions read, 0 when the file is refused.
template <typename Serializer, typename Document = ECreditTransferData>
int64_t RunImport(benchmark::State& state, Serializer& serializer,
                  const std::string& path, Target target,
                  Freeing freeing = Freeing::kTimed) {
  std::error_code error;
  const auto bytes =
      static_cast<size_t>(std::filesystem::file_size(path, error));
  // The copy in memory is made before the measure starts.
  const std::string content =
      target == Target::kMemory
          ? orvsepa::test::ReadFile(path).value_or(std::string())
          : std::string();
  int64_t transactions = 0;
  const PeakMemory peak;
  for (auto _ : state) {
    auto document = std::make_unique<Document>();
    bool read = false;
    if (target == Target::kMemory) {
      EInetMemoryIStream stream(content);
      read = serializer.Import(*document, stream);
    } else {
      read = serializer.Import(*document, Chaine(path.c_str()));
    }
    if (!read || document->PaymentsCount() == 0) {
      state.SkipWithError("the file is not read back");
      return 0;
    }
    transactions = document->Payment(0).TransactionCount();
    if (freeing == Freeing::kUntimed) {
      state.PauseTiming();
      document.reset();
      state.ResumeTiming();
    }
  }
  ReportThroughput(state, "tx", transactions, bytes);
  peak.Report(state);
  return transactions;
}

// The sizes of the reader benchmarks from a file: 1,000 and 100,000
// transactions, and 1,000,000 when the environment sets ORVSEPA_BENCH_MILLION
// (the file is then near 900 MB and the run takes a minute).
inline void ReaderFileSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(1000)->Arg(100000);
  if (std::getenv("ORVSEPA_BENCH_MILLION") != nullptr) {
    benchmark->Arg(1000000);
  }
}

}  // namespace orvsepa::bench

#endif  // ORVSEPA_BENCH_SUPPORT_SERIALIZER_RUNS_H_
