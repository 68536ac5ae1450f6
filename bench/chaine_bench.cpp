/*
 * Times joining a path segment to a context and formatting one integer into a text, handing each
 * result to DoNotOptimize so that the compiler cannot drop the call.
 */
#include <benchmark/benchmark.h>

#include "orvsepa/foundation/chaine.h"

namespace {

void BM_ChaineCombinePath(benchmark::State& state) {
  const Chaine context("Export SEPA\\Paiement[2]");
  const Chaine segment("Transaction[12]");
  for (auto _ : state) benchmark::DoNotOptimize(context.CombinePath(segment));
}
BENCHMARK(BM_ChaineCombinePath);

void BM_ChaineFormat(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(Chaine::Format("Transaction[%d]", 42));
}
BENCHMARK(BM_ChaineFormat);

}  // namespace
