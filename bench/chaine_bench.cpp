/*
 * Times three operations of Chaine on short fixed texts: joining two path segments, formatting a
 * number into a text, and converting UTF-8. The inputs with a name are built before the loop, so
 * their construction isn't measured, and DoNotOptimize keeps the compiler from dropping the unused
 * results.
 */
#include <benchmark/benchmark.h>

#include <string>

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

// A French name, all in Windows-1252, and a Polish one with letters it lacks.
void BM_ChaineFromUtf8French(benchmark::State& state) {
  const std::string utf8 =
      "Soci\xC3\xA9t\xC3\xA9 G\xC3\xA9n\xC3\xA9rale & "
      "Fils, M\xC3\xBCller SA";
  for (auto _ : state) benchmark::DoNotOptimize(Chaine::FromUtf8(utf8));
}
BENCHMARK(BM_ChaineFromUtf8French);

void BM_ChaineFromUtf8Polish(benchmark::State& state) {
  // The literal is cut before "d" because a hex escape takes all the hex digits that follow:
  // "\xB3d" would be read as one escape.
  const std::string utf8 =
      "\xC5\x81\xC3\xB3"
      "d\xC5\xBA Sp\xC3\xB3\xC5\x82ka "
      "Akcyjna, ul. \xC5\xBBurawia \xC5\x9Bw. 12";
  for (auto _ : state) benchmark::DoNotOptimize(Chaine::FromUtf8(utf8));
}
BENCHMARK(BM_ChaineFromUtf8Polish);

}  // namespace
