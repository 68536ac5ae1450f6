// The SEPA export property over many random documents, for measurements:
//   property_sweep [count per kind, default 100000] [seed, default 1]
//                  [--show N: print the first N refused files]
//                  [--refusals: count the refused documents by finding]
// For each kind it prints the documents accepted at QualityNormal and
// QualityStrict, those of them whose file the schema refuses, and the most
// frequent first schema messages.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/sepa_property.h"

namespace {

using orvsepa::test::RandomDocuments;

// The first message without its line number and quoted values, so that
// messages of one cause count together.
std::string Cause(const std::string& errors) {
  std::string first = errors.substr(0, errors.find('\n'));
  first = std::regex_replace(first, std::regex("^line [0-9]+: "), "");
  return std::regex_replace(first, std::regex("'[^']*' is not"), "'…' is not");
}

void Sweep(RandomDocuments::Kind kind, const char* name, unsigned long count,
           uint64_t seed, unsigned long show, bool show_refusals) {
  std::map<std::string, unsigned long> causes;
  std::map<std::string, unsigned long> refusals;
  unsigned long shown = 0;
  const auto counts = orvsepa::test::RunSepaProperty(
      kind, seed, count, EBankingDataValidationMessageCollection::QualityNormal,
      [&](uint64_t, unsigned long index, const std::string& errors,
          const std::string& file) {
        ++causes[Cause(errors)];
        if (shown++ < show)
          std::cout << "--- " << name << " " << index << "\n"
                    << errors << "\n"
                    << file << "\n";
      },
      [&refusals](const EBankingDataValidationMessageCollection& messages) {
        // Each finding that counts at the normal level, once per document.
        std::set<std::string> seen;
        for (unsigned int i = 0; i < messages.Size(); ++i) {
          if (messages[i].IsError())
            seen.insert(messages[i].Description().ToUtf8());
        }
        for (const std::string& description : seen) ++refusals[description];
      });
  const auto share = [&counts](unsigned long part) {
    return 100.0 * static_cast<double>(part) /
           static_cast<double>(counts.documents);
  };
  std::cout << name << ": " << counts.documents << " documents, "
            << counts.accepted << " accepted at QualityNormal ("
            << share(counts.accepted) << " %), " << counts.accepted_invalid
            << " of them refused by the schema; " << counts.strict_accepted
            << " accepted at QualityStrict (" << share(counts.strict_accepted)
            << " %), " << counts.strict_invalid << " refused; "
            << counts.malformed << " files not well-formed\n";
  std::vector<std::pair<unsigned long, std::string>> sorted;
  for (const auto& [cause, n] : causes) sorted.emplace_back(n, cause);
  std::sort(sorted.rbegin(), sorted.rend());
  for (size_t i = 0; i < sorted.size() && i < 25; ++i)
    std::cout << "  " << sorted[i].first << "  " << sorted[i].second << "\n";
  if (!show_refusals) return;
  std::vector<std::pair<unsigned long, std::string>> refused;
  for (const auto& [description, n] : refusals)
    refused.emplace_back(n, description);
  std::sort(refused.rbegin(), refused.rend());
  std::cout << "  documents refused, by finding:\n";
  for (const auto& [n, description] : refused)
    std::cout << "    " << n << "  " << description << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> positional;
  unsigned long show = 0;
  bool refusals = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--refusals") == 0) {
      refusals = true;
    } else if (std::strcmp(argv[i], "--show") == 0 && i + 1 < argc) {
      show = std::strtoul(argv[++i], nullptr, 10);
    } else {
      positional.emplace_back(argv[i]);
    }
  }
  const unsigned long count =
      positional.size() > 0 ? std::strtoul(positional[0].c_str(), nullptr, 10)
                            : 100000;
  const uint64_t seed = positional.size() > 1
                            ? std::strtoull(positional[1].c_str(), nullptr, 10)
                            : 1;
  Sweep(RandomDocuments::Kind::kCreditTransfer, "credit transfers", count, seed,
        show, refusals);
  Sweep(RandomDocuments::Kind::kDirectDebit, "direct debits", count, seed + 1,
        show, refusals);
  return 0;
}
