// The orvsepa command-line tool as a function, for main() and for tests.
#ifndef ORVSEPA_TOOLS_TOOL_H_
#define ORVSEPA_TOOLS_TOOL_H_

#include <iosfwd>
#include <span>

namespace orvsepa::tool {

// Runs the tool on its arguments (the program name excluded), writing
// results to out and errors to err. Returns the exit status.
int RunTool(std::span<char* const> args, std::ostream& out, std::ostream& err);

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_TOOL_H_
