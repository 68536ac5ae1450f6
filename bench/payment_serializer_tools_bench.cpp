/*
 * Times the conversion of a short name and a long remittance text to the SEPA and the CFONB
 * character sets. Both conversions receive the same two texts, so their times can be compared. The
 * texts are built on first use and then shared by the loops.
 */
#include <benchmark/benchmark.h>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/serializers/payment_serializer_tools.h"

namespace {

// A 35-character name and a 140-character remittance text, with the accents,
// signs and doubled spaces of real data.
const Chaine& Name35() {
  // Exactly 35 characters with the doubled space: 24 up to the comma, 2 spaces, then 9.
  static const Chaine text =
      Chaine("Soci\xE9t\xE9 G\xE9n\xE9rale & Fils,  M\xFCller SA");
  return text;
}

const Chaine& Remittance140() {
  static const Chaine text = [] {
    // The literal is split after \xAB and \xE9 because a hexadecimal escape takes every hex digit
    // that follows: the D of Dupont or the f of the next piece would join it.
    Chaine result(
        "Facture n\xB0 2013/12-045 du 31.12.2013 : r\xE9glement  partiel (50%) "
        "+ frais [dossier \xAB"
        "Dupont\xBB] ; r\xE9"
        "f\xE9rence client \"\xC9T\xC9-2014\" ");
    while (result.Length() < 140) result += "x";
    // The pieces make 121 characters, so the loop adds 19 and this cut removes nothing; it matters
    // if the text above grows past 140.
    return result.Left(140);
  }();
  return text;
}

void BM_ToSEPAChars35(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(EPaymentSerializerTools::ToSEPAChars(Name35()));
}
BENCHMARK(BM_ToSEPAChars35);

void BM_ToSEPAChars140(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        EPaymentSerializerTools::ToSEPAChars(Remittance140()));
  }
}
BENCHMARK(BM_ToSEPAChars140);

void BM_ToCFONBChars35(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(EPaymentSerializerTools::ToCFONBChars(Name35()));
}
BENCHMARK(BM_ToCFONBChars35);

void BM_ToCFONBChars140(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        EPaymentSerializerTools::ToCFONBChars(Remittance140()));
  }
}
BENCHMARK(BM_ToCFONBChars140);

}  // namespace
