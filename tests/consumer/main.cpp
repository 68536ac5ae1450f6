/*
 * Shows through its exit code whether Chaine joins context segments.
 */
#include <cstdio>

#include "orvsepa/orvsepa.h"

int main() {
  const Chaine context = Chaine("Export SEPA").CombinePath("Dupont");
  std::puts(context.ToUtf8().c_str());
  return context == "Export SEPA\\Dupont" ? 0 : 1;
}
