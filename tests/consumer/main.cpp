// A host program of the installed library: a text path, and the reading of a
// file that does not exist, which draws the readers, and through them the
// XML parser, into a static link.
#include <cstdio>
#include <memory>

#include "orvsepa/orvsepa.h"

int main() {
  const Chaine context = Chaine("Export SEPA").CombinePath("Dupont");
  std::puts(context.ToUtf8().c_str());
  std::unique_ptr<ECreditTransferData> none(
      ECreditTransferSerializer::Read(Chaine("/nonexistent/virements.xml")));
  return context == "Export SEPA\\Dupont" && none == nullptr ? 0 : 1;
}
