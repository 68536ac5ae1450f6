#include "serializers/serializer_registry.h"

#include <mutex>

#include "orvsepa/foundation/process_dictionary.h"
#include "orvsepa/platform/ini_file.h"
#include "orvsepa/platform/special_orv_path.h"

namespace orvsepa::registry {

Chaine CountryCodeFrom(const Chaine& host_ini_path) {
  Chaine code =
      EIniFile::ReadValue(host_ini_path, "Countries", "ISOCountry").Left(4);
  if (code.IsEmpty()) code = EProcessDictionary::Get("App.CountryCode", "FR");
  return code;
}

Chaine HostCountryCode() {
  // An empty code (the dictionary holding an empty value) is looked up again
  // next time: the host may not have stored its settings yet. The lock lets
  // threads list formats at once; a copy leaves, never the cached text.
  static std::mutex mutex;
  static Chaine code;
  const std::lock_guard<std::mutex> lock(mutex);
  if (code.IsEmpty()) code = CountryCodeFrom(SpecialORVPath::HostIniFile());
  return code;
}

bool IsSwitzerland(const Chaine& country) {
  return (country.IsEmpty() ? HostCountryCode() : country) == "CH";
}

}  // namespace orvsepa::registry
