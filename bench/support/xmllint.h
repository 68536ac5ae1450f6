// The time xmllint takes to parse a file, as a yardstick beside the readers.
#ifndef ORVSEPA_BENCH_SUPPORT_XMLLINT_H_
#define ORVSEPA_BENCH_SUPPORT_XMLLINT_H_

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

extern char** environ;

namespace orvsepa::bench {

// The path of the xmllint program on the PATH, or empty.
inline std::string XmllintPath() {
  const char* path = std::getenv("PATH");
  std::string_view folders = path != nullptr ? path : "";
  while (!folders.empty()) {
    const size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    folders = colon == std::string_view::npos ? std::string_view()
                                              : folders.substr(colon + 1);
    if (folder.empty()) continue;
    std::string program = std::string(folder) + "/xmllint";
    if (::access(program.c_str(), X_OK) == 0) return program;
  }
  return std::string();
}

// The wall-clock seconds `xmllint --noout file` takes, its output thrown
// away; nullopt when xmllint is not there or does not accept the file.
inline std::optional<double> XmllintSeconds(const std::string& file) {
  static const std::string program = XmllintPath();
  if (program.empty()) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  std::string name = "xmllint", option = "--noout", argument = file;
  char* argv[] = {name.data(), option.data(), argument.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned =
      posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return std::nullopt;
  const std::chrono::duration<double> elapsed =
      std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return elapsed.count();
}

// Adds "xmllint_s", the seconds xmllint takes on file, and "xmllint_bytes",
// its throughput on the bytes given; nothing when xmllint is not there.
inline void ReportXmllint(benchmark::State& state, const std::string& file,
                          size_t bytes) {
  const std::optional<double> seconds = XmllintSeconds(file);
  if (!seconds || *seconds <= 0) return;
  state.counters["xmllint_s"] = *seconds;
  state.counters["xmllint_bytes_per_s"] = benchmark::Counter(
      static_cast<double>(bytes) / *seconds, benchmark::Counter::kDefaults,
      benchmark::Counter::OneK::kIs1024);
}

}  // namespace orvsepa::bench

#endif  // ORVSEPA_BENCH_SUPPORT_XMLLINT_H_
