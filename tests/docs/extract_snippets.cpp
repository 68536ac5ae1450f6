// Writes the C++ blocks of a Markdown page, in their order, as one source
// file, each block preceded by a #line directive naming its place in the
// page, so that a compiler error points into the page itself.
//
//   orvsepa_extract_snippets PAGE.md OUT.cpp
//
// A block opens with a line "```cpp" and closes with a line "```"; blocks of
// other languages are left out. A page without C++ block, or with a block left
// open, is an error: the test it feeds would prove nothing.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

bool IsFence(const std::string& line, const std::string& info) {
  return line == "```" + info;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: orvsepa_extract_snippets PAGE.md OUT.cpp\n";
    return 2;
  }
  const std::string page = argv[1];
  std::ifstream in(page);
  if (!in) {
    std::cerr << page << ": cannot be read\n";
    return 1;
  }
  std::ostringstream program;
  std::string line;
  int line_number = 0;
  int blocks = 0;
  bool in_block = false;
  while (std::getline(in, line)) {
    ++line_number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (in_block) {
      if (IsFence(line, "")) {
        in_block = false;
      } else {
        program << line << '\n';
      }
    } else if (IsFence(line, "cpp")) {
      in_block = true;
      ++blocks;
      program << "#line " << line_number + 1 << " \"" << page << "\"\n";
    }
  }
  if (in_block || blocks == 0) {
    std::cerr << page
              << (in_block ? ": a C++ block is not closed\n"
                           : ": no C++ block\n");
    return 1;
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << program.str();
  return out.flush() ? 0 : 1;
}
