// Output of the orvsepa tool: results on standard output, errors on standard
// error, and the exit statuses of the commands. Every text written is UTF-8:
// the library's texts (Windows-1252) are converted by the callers with
// Chaine::ToUtf8().
#ifndef ORVSEPA_TOOLS_CONSOLE_H_
#define ORVSEPA_TOOLS_CONSOLE_H_

#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace orvsepa::tool {

// The exit statuses of every command.
enum ExitStatus : int {
  kSuccess = 0,
  kRefused = 1,  // a check refused the export, a file was not recognised
  kFailure = 2,  // a usage error, a file that cannot be read or written
};

// Where one command writes. Errors are prefixed with "orvsepa <command>: ",
// so that each is one line naming its source. When standard error is a
// terminal, a progress line may stand at its end: rewritten in place, and
// erased before any other line is written and when the command ends.
class Console {
 public:
  Console(std::string command, std::ostream& out, std::ostream& err,
          bool err_is_terminal = false)
      : command_(std::move(command)),
        out_(out),
        err_(err),
        err_is_terminal_(err_is_terminal) {}
  ~Console() { EndProgress(); }
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  // A line of results; texts already in UTF-8.
  void Line(std::string_view text) const;
  // An error or a note on standard error.
  void Error(std::string_view text) const;

  std::ostream& out() const { return out_; }
  const std::string& command() const { return command_; }

  // Whether Progress() shows anything: standard error is a terminal.
  bool ShowsProgress() const { return err_is_terminal_; }
  // Replaces the progress line by text; nothing unless ShowsProgress().
  void Progress(std::string_view text) const;
  // Erases the progress line, if one is shown.
  void EndProgress() const;

 private:
  std::string command_;
  std::ostream& out_;
  std::ostream& err_;
  bool err_is_terminal_;
  mutable bool progress_shown_ = false;
};

}  // namespace orvsepa::tool

#endif  // ORVSEPA_TOOLS_CONSOLE_H_
