// The commands of the orvsepa tool and what the dispatcher needs to know of
// each: its name, usage, help, options, operand counts and entry point.
#ifndef ORVSEPA_TOOLS_COMMANDS_H_
#define ORVSEPA_TOOLS_COMMANDS_H_

#include <span>
#include <string_view>

#include "arguments.h"
#include "console.h"

namespace orvsepa::tool {

struct Command {
  std::string_view name;
  std::string_view usage;    // the arguments after the name
  std::string_view summary;  // one line for the tool's help
  std::string_view help;     // the paragraphs of the command's help
  std::span<const OptionSpec> options;
  size_t min_operands;
  size_t max_operands;
  // Runs the command on arguments already checked against the above; returns
  // its exit status.
  int (*run)(const Console& console, const Arguments& arguments);
};

extern const Command kIdentifyCommand;
extern const Command kShowCommand;
extern const Command kCheckCommand;
extern const Command kConvertCommand;
extern const Command kDemoCommand;
extern const Command kStatusCommand;

// Reports a usage error of the running command: the reason, then where its
// help is. Returns kFailure.
int UsageError(const Console& console, std::string_view reason);

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_COMMANDS_H_
