/*
 * Turns the words of a command line into options_ (name to value) and operands_. Parse walks the
 * words once, looks each option up with FindSpec and records it with Store; Fail keeps the reason
 * in error_ and returns false, which ends the parse. Parse adds to what the object already holds,
 * so each command line needs a fresh Arguments. The number of operands is not checked here.
 */
#include "arguments.h"

#include <algorithm>

namespace orvsepa::tool {
namespace {

constexpr OptionSpec kHelp[] = {{"--help", false}, {"-h", false}};

// Searches the command's own options before the shared help options. The result points into the
// caller's array or kHelp, and is null for an unknown name.
const OptionSpec* FindSpec(std::string_view name,
                           std::span<const OptionSpec> specs) {
  for (std::span<const OptionSpec> list :
       {specs, std::span<const OptionSpec>(kHelp)}) {
    auto found =
        std::find_if(list.begin(), list.end(),
                     [&](const OptionSpec& s) { return s.name == name; });
    if (found != list.end()) return &*found;
  }
  return nullptr;
}

// A lone "-" is too short to be an option and becomes an operand.
bool IsOption(std::string_view arg) { return arg.size() > 1 && arg[0] == '-'; }

}  // namespace

bool Arguments::Parse(std::span<char* const> args,
                      std::span<const OptionSpec> specs) {
  for (size_t i = 0; i < args.size(); ++i) {
    std::string_view arg = args[i];
    if (arg == "--") {
      for (++i; i < args.size(); ++i) operands_.emplace_back(args[i]);
      break;
    }
    if (!IsOption(arg)) {
      operands_.emplace_back(arg);
      continue;
    }
    std::string_view name = arg;
    std::optional<std::string_view> inline_value;
    // Only long options are split, at the first '=': "--to=a=b" gives the value "a=b", while
    // "-o=x" is looked up whole. "--to=" gives an empty value, which still counts as given.
    if (size_t equals = arg.find('=');
        arg.starts_with("--") && equals != std::string_view::npos) {
      name = arg.substr(0, equals);
      inline_value = arg.substr(equals + 1);
    }
    const OptionSpec* spec = FindSpec(name, specs);
    if (spec == nullptr)
      return Fail("unknown option '" + std::string(name) + "'");
    // "-h" is stored as "--help" so that one name asks for help.
    std::string key(spec->name == "-h" ? "--help" : spec->name);
    if (!spec->takes_value) {
      if (inline_value) return Fail("option '" + key + "' takes no value");
      if (!Store(key, "")) return false;
      continue;
    }
    if (!inline_value) {
      if (i + 1 >= args.size()) {
        return Fail("option '" + key + "' needs a value");
      }
      // Takes the next word whatever it looks like, even one starting with '-', and moves i past
      // it so it is not parsed again.
      inline_value = args[++i];
    }
    if (!Store(key, std::string(*inline_value))) return false;
  }
  return true;
}

bool Arguments::Has(std::string_view name) const {
  return options_.find(name) != options_.end();
}

std::optional<std::string> Arguments::Value(std::string_view name) const {
  auto found = options_.find(name);
  if (found == options_.end()) return std::nullopt;
  return found->second;
}

bool Arguments::Fail(std::string error) {
  error_ = std::move(error);
  return false;
}

bool Arguments::Store(std::string name, std::string value) {
  // Help may be asked for repeatedly, as in "-h --help", where both end up under one key.
  if (Has(name) && name != "--help") {
    return Fail("option '" + name + "' given twice");
  }
  options_[std::move(name)] = std::move(value);
  return true;
}

}  // namespace orvsepa::tool
