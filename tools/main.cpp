// orvsepa: looks at, checks and converts payment files from the command line.
#include <unistd.h>

#include <iostream>
#include <span>

#include "tool.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  return orvsepa::tool::RunTool(
      std::span<char* const>(argv + 1, argc > 0 ? argc - 1 : 0), std::cout,
      std::cerr, ::isatty(STDERR_FILENO) != 0);
}
