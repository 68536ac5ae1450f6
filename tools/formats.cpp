/*
 * Maps formats to and from their names. Keys come from fixed tables indexed by the enumeration
 * value, and readable names from the serializers' registry. ParseCreditTransferFormat accepts
 * either, so a name printed by FormatName can be typed back in.
 */
#include "formats.h"

#include <algorithm>
#include <cctype>

namespace orvsepa::tool {
namespace {

// The command-line keys, indexed by the value of each kind's enumeration.
constexpr std::string_view kCreditTransferKeys[] = {
    "sepa", "cfonb", "collectivites", "efci", "dta"};
// The same number means different formats in the two tables: 3 is "efci" above and "lsv" here. The
// FormatKey overloads pick the table by the enumeration's type.
constexpr std::string_view kDirectDebitKeys[] = {"sepa", "cfonb",
                                                 "collectivites", "lsv"};

// Works byte by byte, so an accented capital, two bytes in UTF-8, is not folded as one character.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// The registry's name of a format: the registry offers every format for some
// country, the Swiss ones for "CH" and the French ones elsewhere.
template <typename Serializer>
std::string RegistryName(typename Serializer::Format format) {
  for (const char* country : {"FR", "CH"}) {
    for (const auto& descriptor : Serializer::Availables(country)) {
      if (descriptor.FormatId == format) return descriptor.Name.ToUtf8();
    }
  }
  // Keeps an identifier that neither country lists printable.
  return "format " + std::to_string(static_cast<int>(format));
}

template <size_t N>
std::string Key(const std::string_view (&keys)[N], int format) {
  // Rejects negative values before the cast to size_t, which would turn them into huge ones.
  if (format < 0 || static_cast<size_t>(format) >= N) {
    return "format" + std::to_string(format);
  }
  return std::string(keys[format]);
}

}  // namespace

std::optional<CreditTransferFormat> ParseCreditTransferFormat(
    std::string_view name) {
  const std::string wanted = Lower(name);
  // Stops at FormatEFCI, so "dta" is not accepted though the table holds it. Each value also
  // indexes the key table.
  for (int value = ECreditTransferSerializer::FormatSEPA;
       value <= ECreditTransferSerializer::FormatEFCI; ++value) {
    auto format = static_cast<CreditTransferFormat>(value);
    if (wanted == kCreditTransferKeys[value] ||
        wanted == Lower(FormatName(format))) {
      return format;
    }
  }
  return std::nullopt;
}

std::string CreditTransferFormatKeys() {
  // Written out by hand: it must change together with the key table and the bounds of the loop
  // above.
  return "sepa, cfonb, collectivites, efci";
}

std::string FormatName(CreditTransferFormat format) {
  return RegistryName<ECreditTransferSerializer>(format);
}

std::string FormatName(DirectDebitFormat format) {
  return RegistryName<EDirectDebitSerializer>(format);
}

std::string FormatKey(CreditTransferFormat format) {
  return Key(kCreditTransferKeys, format);
}

std::string FormatKey(DirectDebitFormat format) {
  return Key(kDirectDebitKeys, format);
}

}  // namespace orvsepa::tool
