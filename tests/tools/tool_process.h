// Runs the orvsepa tool as a child process, the way a person or a script
// does, and collects its exit status and both outputs.
#ifndef ORVSEPA_TESTS_TOOLS_TOOL_PROCESS_H_
#define ORVSEPA_TESTS_TOOLS_TOOL_PROCESS_H_

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

extern char** environ;

namespace orvsepa::test {

// What a run of the tool gave. A run killed by a signal has the status
// -signal.
struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::ostream& operator<<(std::ostream& os, const ToolRun& run) {
  return os << "status " << run.status << "\n--- stdout\n"
            << run.out << "--- stderr\n"
            << run.err;
}

// Runs the tool with args in the folder cwd (the test's own when empty),
// with the environment of the test changed by the given variables. A
// launcher (a program and its arguments, "setpriv ...") may run the tool.
// Both outputs go to files of a temporary folder, so that no pipe fills up.
inline ToolRun RunToolProcess(const std::vector<std::string>& args,
                              const std::map<std::string, std::string>& env,
                              const std::string& cwd = "",
                              const std::vector<std::string>& launcher = {}) {
  TempFolder outputs;
  const std::string out_path = outputs.Child("stdout");
  const std::string err_path = outputs.Child("stderr");

  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    std::string text(*entry);
    if (!env.count(text.substr(0, text.find('=')))) environment.push_back(text);
  }
  for (const auto& [name, value] : env)
    environment.push_back(name + "=" + value);

  std::vector<char*> argv;
  for (const std::string& arg : launcher)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(const_cast<char*>(ORVSEPA_TOOL_PATH));
  for (const std::string& arg : args)
    argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
  ToolRun run;
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) ==
      0) {
    int wait_status = 0;
    while (waitpid(pid, &wait_status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status)
                                        : -WTERMSIG(wait_status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadFile(out_path).value_or("");
  run.err = ReadFile(err_path).value_or("");
  return run;
}

}  // namespace orvsepa::test

#endif  // ORVSEPA_TESTS_TOOLS_TOOL_PROCESS_H_
