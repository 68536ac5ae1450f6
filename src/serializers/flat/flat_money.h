// Amounts of the fixed-width readers: whole numbers of cents turned into
// euros exactly.
#ifndef ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_MONEY_H_
#define ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_MONEY_H_

#include <cstdint>

#include "orvsepa/foundation/chaine.h"
#include "orvsepa/foundation/currency.h"

namespace orvsepa::flat {

// The amount of cents, which the readers keep within what ECurrency holds.
inline ECurrency Euros(int64_t cents) {
  return ECurrency::FromRaw(cents * (ECurrency::kScale / 100));
}

// The currency code of every amount the readers read, made once rather than
// for each transaction.
inline const Chaine& EuroCode() {
  static const Chaine code("EUR");
  return code;
}

}  // namespace orvsepa::flat

#endif  // ORVSEPA_SRC_SERIALIZERS_FLAT_FLAT_MONEY_H_
