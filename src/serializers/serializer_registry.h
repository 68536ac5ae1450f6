// The parts of the format registry that both document kinds share: which
// formats a country is offered, and the host's own country code.
#ifndef ORVSEPA_SRC_SERIALIZERS_SERIALIZER_REGISTRY_H_
#define ORVSEPA_SRC_SERIALIZERS_SERIALIZER_REGISTRY_H_

#include <mutex>
#include <set>
#include <type_traits>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/tableau.h"

namespace orvsepa::registry {

// Where a format is offered.
enum class Offer { kEverywhere, kSwitzerland, kElsewhere };

// One row of a kind's table of formats, in the order Availables lists them.
template <typename Format>
struct Row {
  Format format;
  const char* name;
  Offer offer;
};

// The country code of the host: "ISOCountry" of section "Countries" of the
// host INI file (at most 4 characters), else "App.CountryCode" of the process
// dictionary, else "FR". Once non-empty it is kept for the process. Safe from
// any thread.
Chaine HostCountryCode();

// The same lookup, uncached, in the INI file at host_ini_path.
Chaine CountryCodeFrom(const Chaine& host_ini_path);

// Whether country, or the host's code when it is empty, is exactly "CH".
bool IsSwitzerland(const Chaine& country);

// A process-wide set of formats that threads may add to and read at once.
template <typename Format>
class SharedFormatSet {
 public:
  void Insert(Format format) {
    const std::lock_guard<std::mutex> lock(mutex_);
    formats_.insert(format);
  }
  std::set<Format> Copy() const {
    const std::lock_guard<std::mutex> lock(mutex_);
    return formats_;
  }

 private:
  mutable std::mutex mutex_;
  std::set<Format> formats_;
};

// The descriptors of the rows offered for country, in table order; with
// supported, only those whose format it holds.
template <typename Descriptor, typename Format, size_t N>
PTableau<Descriptor> Offered(
    const Row<Format> (&rows)[N], const Chaine& country,
    const std::type_identity_t<std::set<Format>>* supported) {
  const Offer excluded =
      IsSwitzerland(country) ? Offer::kElsewhere : Offer::kSwitzerland;
  PTableau<Descriptor> result;
  for (const Row<Format>& row : rows) {
    if (row.offer == excluded) continue;
    if (supported != nullptr && supported->count(row.format) == 0) continue;
    result.Add(Descriptor(row.format, Chaine(row.name)));
  }
  return result;
}

}  // namespace orvsepa::registry

#endif  // ORVSEPA_SRC_SERIALIZERS_SERIALIZER_REGISTRY_H_
