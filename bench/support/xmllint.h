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

// The wall-clock seconds `xmllint --noout file` takes, or `xmllint --stream
// --noout file` when streaming (its reader interface, which builds no tree),
// its output thrown away; nullopt when xmllint is not there or does not
// accept the file.
inline std::optional<double> RunXmllint(const std::string& file,
                                        bool streaming) {
  static const std::string program = XmllintPath();
  if (program.empty()) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null",
                                   O_WRONLY, 0);
  std::string name = "xmllint", stream = "--stream", option = "--noout",
              argument = file;
  char* with_stream[] = {name.data(), stream.data(), option.data(),
                         argument.data(), nullptr};
  char* with_tree[] = {name.data(), option.data(), argument.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr,
                                  streaming ? with_stream : with_tree, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return std::nullopt;
  const std::chrono::duration<double> elapsed =
      std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return elapsed.count();
}

// The wall-clock seconds `xmllint --noout file` takes; nullopt when xmllint
// is not there or does not accept the file.
inline std::optional<double> XmllintSeconds(const std::string& file) {
  return RunXmllint(file, false);
}

// Adds "xmllint_s", the seconds `xmllint --noout` takes on file, and
// "xmllint_bytes_per_s", its throughput on the bytes given, then
// "xmllint_stream_s", the seconds of `xmllint --stream`; nothing when xmllint
// is not there. Its memory is not given: the peak that the system counts for
// a child started from this process includes this process's own.
inline void ReportXmllint(benchmark::State& state, const std::string& file,
                          size_t bytes) {
  const std::optional<double> seconds = RunXmllint(file, false);
  if (!seconds || *seconds <= 0) return;
  state.counters["xmllint_s"] = *seconds;
  state.counters["xmllint_bytes_per_s"] = benchmark::Counter(
      static_cast<double>(bytes) / *seconds, benchmark::Counter::kDefaults,
      benchmark::Counter::OneK::kIs1024);
  if (const std::optional<double> streaming = RunXmllint(file, true)) {
    state.counters["xmllint_stream_s"] = *streaming;
  }
}

}  // namespace orvsepa::bench

#endif  // ORVSEPA_BENCH_SUPPORT_XMLLINT_H_
