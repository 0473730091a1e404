#pragma once

#include <sys/resource.h>
#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Runs the real game in a pseudo-terminal, the way a person plays it: keys
// typed on the terminal, the screen read back, signals sent, the exit seen.
class PtySession {
 public:
  struct Options {
    // Standard input from a pipe holding this text instead of the terminal.
    std::optional<std::string> piped_input{};
    // Standard input from this file instead of the terminal.
    std::optional<std::string> input_file{};
    // No terminal at all: no controlling terminal, output to a pipe.
    bool without_terminal = false;
    // Standard output closed, or a pipe nobody reads, instead of the terminal.
    enum class Output { terminal, closed, broken_pipe } output = Output::terminal;
    // Standard input closed.
    bool close_input = false;
    // Started with SIGHUP ignored, as under nohup.
    bool ignore_hangup = false;
    // At most this many open descriptors (ulimit -n), when not 0.
    int descriptor_limit = 0;
    // Started with the terminal's output suspended (tcflow TCOOFF), as after Ctrl-S.
    bool output_suspended = false;
    // An interactive shell without line editing, where the game is started
    // by typing its path: the shell's job control gives Ctrl-Z and fg.
    bool in_shell = false;
    // TERM as the game finds it; nothing: unset.
    std::optional<std::string> term = "xterm-256color";
    // NO_COLOR, when set.
    std::optional<std::string> no_color{};
    // COLORTERM, when set.
    std::optional<std::string> colorterm{};
    // TERMINFO, the folder terminfo looks in first, when set.
    std::optional<std::string> terminfo{};
    // The terminal's settings changed before the game starts (as by stty).
    std::function<void(termios&)> stty{};
    // The window's size.
    unsigned short rows = 40;
    unsigned short columns = 100;
    // Standard output (and what shares its open file) left non-blocking, as a
    // crashed parent program leaves it.
    bool nonblocking_output = false;
    // At most this many bytes of address space (ulimit -v), when not 0.
    rlim_t address_space_limit = 0;
    // The game's command-line arguments.
    std::vector<std::string> arguments{};
    // The game with its waits as long as a player meets them; otherwise the
    // build whose waits are a fiftieth of that, for tests not about them.
    bool real_waits = false;
    // Another program in the game's place, when not empty (the bench's baseline).
    std::string program{};
  };

  explicit PtySession(Options options);
  PtySession() : PtySession(Options{}) {}
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Types on the terminal's keyboard.
  void type(std::string_view keys);

  // Waits until `text` shows after what earlier waits found; true when it did.
  bool wait_for(std::string_view text,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // Waits for anything new after what earlier waits found.
  bool wait_for_more(std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // Types `keys` and waits until the game has read them all from the
  // terminal (its count of bytes read has grown by as many); true when it
  // did within `timeout`.
  bool type_and_wait_taken(std::string_view keys,
                           std::chrono::milliseconds timeout = std::chrono::seconds(10));

  // Waits until the game sleeps (blocked in a system call: for a key, or
  // for room to write); true when it did within `timeout`.
  bool wait_until_sleeping(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

  // Whether `text` shows, within `period`, after what earlier waits found.
  bool shows_within(std::string_view text, std::chrono::milliseconds period);

  // Everything written so far, escape sequences included.
  const std::string& output();

  // What follows the last text found by wait_for.
  std::string unread();

  // The settings of the terminal the game runs on.
  termios settings() const;

  // Its settings before the game started.
  const termios& initial_settings() const { return initial_settings_; }

  void send_signal(int signal_number) const;

  // Closes the terminal under the game, as when its window is closed.
  void close_terminal();

  // Lets suspended output flow again.
  void resume_output() const;

  // The game started by the shell, in a session with in_shell.
  std::optional<pid_t> game_in_shell() const;

  // The wait status once the game has ended, or nothing if it did not in time.
  std::optional<int> wait_exit(std::chrono::milliseconds timeout = std::chrono::seconds(10));

  pid_t pid() const { return pid_; }

  // The resources the game used, once it has ended.
  const rusage& usage() const { return usage_; }

 private:
  // The bytes the game has read so far, all files together (/proc's rchar).
  unsigned long long bytes_read_by_game() const;

  // Reads once what arrives within `timeout`; true when something did.
  bool read_available(std::chrono::milliseconds timeout);

  bool in_shell_ = false;
  int master_ = -1;
  int slave_ = -1;
  int output_fd_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
  rusage usage_{};
  termios initial_settings_{};
  std::string output_;
  std::size_t seen_ = 0;
};

// Waits until `holds()` is true; true when it was within `timeout`.
bool eventually(const std::function<bool()>& holds,
                std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The process's state letter in /proc (R, S, T, Z...), or "gone".
std::string process_state(pid_t pid);

// Same settings, field by field.
bool same_settings(const termios& a, const termios& b);

// The game ended by exiting with this code.
bool exited_with(const std::optional<int>& status, int code);

// The game was ended by this signal.
bool killed_by(const std::optional<int>& status, int signal_number);
