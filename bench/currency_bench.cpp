#include <benchmark/benchmark.h>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"

namespace {

// A flat-file amount field once its leading zeros are removed.
void BM_ECurrencyFromText(benchmark::State& state) {
  const Chaine text("123456789.05");
  for (auto _ : state) benchmark::DoNotOptimize(ECurrency::FromText(text));
}
BENCHMARK(BM_ECurrencyFromText);

// The amount text of every XML amount element.
void BM_ECurrencyToText(benchmark::State& state) {
  const ECurrency amount(1234567.895);
  const Chaine separator(".");
  for (auto _ : state) {
    benchmark::DoNotOptimize(amount.ToText(2, 34, separator));
  }
}
BENCHMARK(BM_ECurrencyToText);

// The cents of every flat-file amount field.
void BM_ECurrencyMultiply(benchmark::State& state) {
  const ECurrency amount(1234567.895);
  const ECurrency hundred(100);
  for (auto _ : state) {
    benchmark::DoNotOptimize(amount.Multiply(hundred, 0).WholePart());
  }
}
BENCHMARK(BM_ECurrencyMultiply);

}  // namespace
