// The folder of payment files written by other producers, which the reader
// tests read when it is on the machine and skip without it.
#ifndef ORVSEPA_TESTS_SUPPORT_CORPUS_H_
#define ORVSEPA_TESTS_SUPPORT_CORPUS_H_

#include <cstdlib>
#include <string>

namespace orvsepa::test {

// The environment's ORVSEPA_CORPUS_DIR when set, else the folder the build
// was configured with (the CMake cache variable of the same name).
inline std::string CorpusDir() {
  const char* folder = std::getenv("ORVSEPA_CORPUS_DIR");
  return folder != nullptr && *folder != '\0' ? folder : ORVSEPA_CORPUS_DIR;
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_SUPPORT_CORPUS_H_
