// What a built document costs: the time to build it (the setters and Add) and
// the memory it takes per transaction, at its peak while it is built and
// retained once it is built.
//
// The 1,000,000-transaction case runs only when ORVSEPA_BENCH_MILLION is set in
// the environment (it takes a few seconds and about a gigabyte).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"
#include "orvsepa/model/credit_transfer/credit_transfer_data.h"
#include "orvsepa/model/credit_transfer/credit_transfer_transaction.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"
#include "support/documents.h"
#include "support/peak_memory.h"

namespace {

// The resident size of the process (VmRSS), in bytes.
std::optional<int64_t> ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string name;
  while (status >> name) {
    if (name == "VmRSS:") {
      int64_t kilobytes = 0;
      if (status >> kilobytes) return kilobytes * 1024;
      return std::nullopt;
    }
    status.ignore(1 << 20, '\n');
  }
  return std::nullopt;
}

// "peak_per_tx": how far the resident size rose while the document was built;
// "kept_per_tx": how much more is resident while the built document lives.
// Both in bytes per transaction.
template <typename Build>
void ReportMemory(benchmark::State& state, Build build, int64_t transactions) {
  const orvsepa::bench::PeakMemory peak;
  const std::optional<int64_t> before = ResidentBytes();
  const auto document = build(transactions);
  benchmark::DoNotOptimize(&document);
  const std::optional<int64_t> after = ResidentBytes();
  const auto per_transaction = [transactions](int64_t bytes) {
    return benchmark::Counter(static_cast<double>(bytes) /
                              static_cast<double>(transactions));
  };
  if (const auto growth = peak.Growth()) {
    state.counters["peak_per_tx"] = per_transaction(*growth);
  }
  if (before && after) {
    state.counters["kept_per_tx"] =
        per_transaction(*after > *before ? *after - *before : 0);
  }
}

template <typename Build>
void RunBuild(benchmark::State& state, Build build) {
  const int64_t transactions = state.range(0);
  for (auto _ : state) {
    const auto document = build(transactions);
    benchmark::DoNotOptimize(&document);
  }
  state.counters["tx"] =
      benchmark::Counter(static_cast<double>(transactions) *
                             static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
  ReportMemory(state, build, transactions);
}

// The benchmarks' transfers, each with texts of its own (name, IBAN, SIRET,
// remittance) as a host's rows give them, so that no text is a copy of the
// previous transfer's.
ECreditTransferData DistinctCreditTransferDocument(int64_t transfers) {
  using EBlock = ECreditTransferData::CPaymentInformation;
  ECreditTransferData document = orvsepa::bench::TransferDocumentHead();
  EBlock block = orvsepa::bench::TransferBlockHead();
  for (int64_t i = 0; i < transfers; ++i) {
    const long long n = static_cast<long long>(i);
    EBlock::CCreditTransferTransactionInformation transfer;
    transfer.SetEndToEndIdentification(Chaine::Format("FACT-%08lld", n));
    transfer.SetCreditorName(
        Chaine::Format("Soci\xE9t\xE9 G\xE9n\xE9rale d'Entreprise %08lld", n));
    transfer.SetCreditorSiret(Chaine::Format("732829%08lld", n));
    transfer.SetCreditorAccount(
        EIBAN(Chaine::Format("FR14200410100505%011lld", n)),
        EBIC(Chaine("PSSTFRPPLIL")), "La Banque Postale");
    transfer.SetInstructedAmount(ECurrency(1250.4), "EUR");
    transfer.SetUnstructuredRemittanceInformation(
        Chaine::Format("Facture %08lld, r\xE9gl\xE9", n));
    block.Add(transfer);
  }
  document.Add(block);
  return document;
}

void DocumentSizes(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(10000)->Arg(100000);
  if (std::getenv("ORVSEPA_BENCH_MILLION") != nullptr) {
    benchmark->Arg(1000000);
  }
}

void BM_CreditTransferDocumentBuild(benchmark::State& state) {
  RunBuild(state, orvsepa::bench::CreditTransferDocument);
}
BENCHMARK(BM_CreditTransferDocumentBuild)
    ->Apply(DocumentSizes)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

void BM_CreditTransferDistinctDocumentBuild(benchmark::State& state) {
  RunBuild(state, DistinctCreditTransferDocument);
}
BENCHMARK(BM_CreditTransferDistinctDocumentBuild)
    ->Apply(DocumentSizes)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

void BM_DirectDebitDocumentBuild(benchmark::State& state) {
  RunBuild(state, orvsepa::bench::DirectDebitDocument);
}
BENCHMARK(BM_DirectDebitDocumentBuild)
    ->Apply(DocumentSizes)
    ->ArgName("tx")
    ->Unit(benchmark::kMillisecond);

}  // namespace
