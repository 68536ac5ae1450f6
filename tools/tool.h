// The orvsepa command-line tool as a function, for main() and for tests.
#ifndef ORVSEPA_TOOLS_TOOL_H_
#define ORVSEPA_TOOLS_TOOL_H_

#include <iosfwd>
#include <span>

namespace orvsepa::tool {

// Runs the tool on its arguments (the program name excluded), writing
// results to out and errors to err, with progress lines on err when it is a
// terminal. Returns the exit status.
int RunTool(std::span<char* const> args, std::ostream& out, std::ostream& err,
            bool err_is_terminal = false);

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_TOOL_H_
