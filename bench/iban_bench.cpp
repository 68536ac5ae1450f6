#include <benchmark/benchmark.h>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/platform/rib.h"

namespace {

// Validation runs the IBAN check once per account of every transaction.
void BM_IbanIsValidFrench(benchmark::State& state) {
  const EIBAN iban(Chaine("FR1420041010050500013M02606"), false);
  for (auto _ : state) benchmark::DoNotOptimize(iban.IsValid());
}
BENCHMARK(BM_IbanIsValidFrench);

// Readers build an IBAN from every text they read.
void BM_IbanFromPaperForm(benchmark::State& state) {
  const Chaine text("FR14 2004 1010 0505 0001 3M02 606");
  for (auto _ : state) benchmark::DoNotOptimize(EIBAN(text, false));
}
BENCHMARK(BM_IbanFromPaperForm);

// The flat-file readers build an IBAN from every record's RIB.
void BM_IbanFromRib(benchmark::State& state) {
  const CRIB rib("30006", "00001", "12345678901");
  for (auto _ : state) benchmark::DoNotOptimize(EIBAN(rib));
}
BENCHMARK(BM_IbanFromRib);

// Accounts with a letter, as many banks give them, take the other path.
void BM_IbanFromRibWithLetter(benchmark::State& state) {
  const CRIB rib("20041", "01005", "0500013M026");
  for (auto _ : state) benchmark::DoNotOptimize(EIBAN(rib));
}
BENCHMARK(BM_IbanFromRibWithLetter);

void BM_BicIsValid(benchmark::State& state) {
  const EBIC bic(Chaine("BNPAFRPPXXX"), false);
  for (auto _ : state) benchmark::DoNotOptimize(bic.IsValid());
}
BENCHMARK(BM_BicIsValid);

}  // namespace
