// The command line of one orvsepa command: its options and its operands.
#ifndef ORVSEPA_TOOLS_ARGUMENTS_H_
#define ORVSEPA_TOOLS_ARGUMENTS_H_

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvsepa::tool {

// An option a command accepts: "--to", "-o"; with or without a value.
struct OptionSpec {
  std::string_view name;
  bool takes_value;
};

// The parsed arguments of a command. Options may come before, between or
// after the operands; a long option takes its value as "--to sepa" or
// "--to=sepa"; "--" makes every following argument an operand. "--help" and
// "-h" are accepted by every command.
class Arguments {
 public:
  // Parses the arguments that follow the command name. False on an unknown
  // option, an option given twice or a missing value, with Error() set.
  [[nodiscard]] bool Parse(std::span<char* const> args,
                           std::span<const OptionSpec> specs);

  bool Has(std::string_view name) const;
  // The value of an option that takes one, when it was given.
  std::optional<std::string> Value(std::string_view name) const;
  bool WantsHelp() const { return Has("--help"); }
  const std::vector<std::string>& Operands() const { return operands_; }
  // What was wrong with the command line, one sentence.
  const std::string& Error() const { return error_; }

 private:
  bool Fail(std::string error);
  bool Store(std::string name, std::string value);

  std::map<std::string, std::string, std::less<>> options_;
  std::vector<std::string> operands_;
  std::string error_;
};

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_ARGUMENTS_H_
