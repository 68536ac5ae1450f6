/*
 * Turns the command line into one call of a command's run function and its result into the exit
 * status. RunTool answers help and version requests itself and looks other names up in a fixed
 * table. RunCommand then parses the arguments against the chosen command's own options and operand
 * limits, so the run functions can rely on them. Usage errors and escaped standard exceptions both
 * end as one console line and kFailure.
 */
#include "tool.h"

#include <exception>
#include <ostream>
#include <string>

#include "commands.h"
#include "orvsepa/foundation/process_dictionary.h"

namespace orvsepa::tool {
namespace {

// A command must be listed here to be found by name, and the general help shows the commands in
// this order.
constexpr const Command* kCommands[] = {&kIdentifyCommand, &kShowCommand,
                                        &kCheckCommand,    &kConvertCommand,
                                        &kStatusCommand,   &kDemoCommand};

const Command* FindCommand(std::string_view name) {
  for (const Command* command : kCommands) {
    if (command->name == name) return command;
  }
  return nullptr;
}

void PrintToolHelp(std::ostream& out) {
  out << "Usage: orvsepa COMMAND [ARGUMENTS]\n"
         "       orvsepa COMMAND --help\n"
         "       orvsepa --help | --version\n"
         "\n"
         "Looks at, checks and converts payment files: SEPA XML (pain.001,\n"
         "pain.008), CFONB 160, public-sector 240 and EFCI, and the banks'\n"
         "payment status reports (pain.002).\n"
         "\n"
         "Commands:\n";
  for (const Command* command : kCommands) {
    std::string name(command->name);
    // Pads names to a column of ten: "status" has six letters and gets four spaces. A name longer
    // than ten would make the unsigned subtraction wrap to a huge length.
    out << "  " << name << std::string(10 - name.size(), ' ')
        << command->summary << '\n';
  }
  out << "\n"
         "Output is UTF-8; errors go to standard error. Exit status: 0 "
         "success,\n"
         "1 a refused check or an unrecognised file, 2 a usage error or a "
         "file\n"
         "that cannot be read.\n";
}

void PrintCommandHelp(std::ostream& out, const Command& command) {
  out << "Usage: orvsepa " << command.name << ' ' << command.usage << "\n\n"
      << command.help << '\n';
}

// The host's declarations the library reads: its short name names the file
// of the quality levels, its version the section in that file.
void DeclareHost() {
  EProcessDictionary::Set("App.ShortName", "orvsepa");
  EProcessDictionary::Set("App.Version", ORVSEPA_VERSION_TEXT);
}

int RunCommand(const Command& command, std::span<char* const> args,
               std::ostream& out, std::ostream& err, bool err_is_terminal) {
  Console console(std::string(command.name), out, err, err_is_terminal);
  Arguments arguments;
  if (!arguments.Parse(args, command.options)) {
    return UsageError(console, arguments.Error());
  }
  // Help is answered before operands are counted, so "orvsepa show --help" works without a file.
  if (arguments.WantsHelp()) {
    PrintCommandHelp(out, command);
    return kSuccess;
  }
  const size_t operands = arguments.Operands().size();
  if (operands < command.min_operands) {
    return UsageError(console, "missing operand");
  }
  // The index max_operands is the first operand too many: with a maximum of one and two given, the
  // message names Operands()[1].
  if (operands > command.max_operands) {
    return UsageError(console, "unexpected operand '" +
                                   arguments.Operands()[command.max_operands] +
                                   "'");
  }
  // The declarations must be in place before the command runs, since the library reads them while
  // working.
  DeclareHost();
  try {
    return command.run(console, arguments);
  } catch (const std::exception& failure) {
    // The library raises nothing for faults of the data or of files; this
    // keeps an unexpected failure to one line instead of an abort.
    console.Error(std::string("unexpected failure: ") + failure.what());
    return kFailure;
  }
}

}  // namespace

int UsageError(const Console& console, std::string_view reason) {
  console.Error(std::string(reason) + " (see 'orvsepa " + console.command() +
                " --help')");
  return kFailure;
}

int RunTool(std::span<char* const> args, std::ostream& out, std::ostream& err,
            bool err_is_terminal) {
  // A bare call is a usage error, so the help goes to the error stream and leaves standard output
  // empty.
  if (args.empty()) {
    PrintToolHelp(err);
    return kFailure;
  }
  const std::string_view first = args[0];
  if (first == "--help" || first == "-h" || first == "help") {
    // An unknown name after "help" falls through to the general help and still succeeds.
    if (args.size() > 1) {
      if (const Command* command = FindCommand(args[1])) {
        PrintCommandHelp(out, *command);
        return kSuccess;
      }
    }
    PrintToolHelp(out);
    return kSuccess;
  }
  if (first == "--version") {
    out << "orvsepa " << ORVSEPA_VERSION_TEXT << '\n';
    return kSuccess;
  }
  const Command* command = FindCommand(first);
  if (command == nullptr) {
    err << "orvsepa: unknown command '" << first
        << "' (see 'orvsepa --help')\n";
    return kFailure;
  }
  // The command's name is dropped, so Parse sees only what follows it.
  return RunCommand(*command, args.subspan(1), out, err, err_is_terminal);
}

}  // namespace orvsepa::tool
