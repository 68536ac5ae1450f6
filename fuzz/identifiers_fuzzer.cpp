// EIBAN, EBIC and CRIB on any text: never a crash, and what they accept holds
// together: a valid IBAN reads back the same from its electronic form, a
// French one gives back its RIB and the RIB its IBAN, a RIB with its computed
// key is valid and makes a valid IBAN.
#include <cstddef>
#include <cstdint>

#include "fuzz_input.h"
#include "orvsepa/platform/bic.h"
#include "orvsepa/platform/iban.h"
#include "orvsepa/platform/rib.h"

namespace {

using orvsepa::fuzz::FuzzInput;
using orvsepa::fuzz::Require;

bool IsElectronicForm(const Chaine& text) {
  for (size_t i = 0; i < text.Length(); ++i) {
    const char c = text[i];
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

void CheckIban(const Chaine& text) {
  const EIBAN iban(text);
  (void)iban.HasRIB();
  const sRIB parts = iban.GetRIB();
  if (!iban.IsValid()) return;
  (void)iban.HasValidNationalCheckDigits();
  Require(IsElectronicForm(iban.GetIBAN_EDI()), "IBAN in electronic form");
  Require(EIBAN(iban.GetIBAN_EDI()) == iban, "IBAN read back the same");
  if (iban.HasRIB() && iban.GetIBAN_EDI().Left(2) == "FR") {
    Require(EIBAN(parts) == iban, "French IBAN made again from its RIB");
  }
}

void CheckBic(const Chaine& text) {
  const EBIC bic(text);
  if (!bic.IsValid()) return;
  const EBIC again(bic.GetBIC());
  Require(again.IsValid() && again.GetBIC() == bic.GetBIC(),
          "BIC read back the same");
}

void CheckRib(FuzzInput& input) {
  CRIB rib(input.Text(8), input.Text(8), input.Text(14), input.Text(3));
  (void)rib.IsValidEx();
  (void)EIBAN(rib).IsValid();
  const Chaine key = rib.ExpectedKey();
  if (key.IsEmpty()) return;
  rib.SetCle(key);
  Require(rib.IsValidEx() == 1, "RIB with its computed key is valid");
  const EIBAN iban(rib);
  Require(iban.IsValid() && iban.HasRIB(), "IBAN of a valid RIB is valid");
  Require(CRIB(iban.GetRIB()).IsValidEx() == 1, "RIB of that IBAN is valid");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  CheckRib(input);
  const std::string_view rest = input.Rest();
  const Chaine text(rest.data(), rest.size());
  CheckIban(text);
  CheckBic(text);
  return 0;
}
