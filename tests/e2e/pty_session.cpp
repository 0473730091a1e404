/*
 * Starts the game in a child process on a pseudo-terminal or on pipes, then lets a test type keys,
 * follow the screen and look at how the game ended. Whatever the game writes gathers in output_,
 * which grows through read_available; the waiting calls run it between their checks, so the game
 * seldom stalls on a full screen. seen_ marks how far the test has matched, so successive waits
 * follow the order of the screen. status_ stays empty until wait_exit has collected the child, and
 * the destructor kills a child not yet collected.
 */
#include "e2e/pty_session.hpp"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Reads errno, so it has to be called straight after the call that failed, before anything else
// can change it.
[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail("write");
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// An absent value removes the variable, so the test runner's own setting does not reach the game.
void set_or_unset(const char* name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

// Runs in the child after the fork. If exec fails, _exit ends the copy of the test runner without
// flushing its buffers or running its exit handlers, and status 127 tells the test.
[[noreturn]] void exec_game(const PtySession::Options& options) {
  set_or_unset("TERM", options.term);
  set_or_unset("NO_COLOR", options.no_color);
  set_or_unset("COLORTERM", options.colorterm);
  set_or_unset("TERMINFO", options.terminfo);
  if (options.in_shell) {
    ::setenv("PS1", "$ ", 1);
    ::execl("/bin/bash", "bash", "--norc", "--noprofile", "--noediting", "-i",
            static_cast<char*>(nullptr));
  } else {
    const char* game = options.real_waits ? DADI_REAL_WAITS_BINARY : DADI_BINARY;
    const char* program = options.program.empty() ? game : options.program.c_str();
    std::vector<char*> argv{const_cast<char*>(program)};
    for (const std::string& argument : options.arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(program, argv.data());
  }
  _exit(127);
}

}  // namespace

PtySession::PtySession(Options options) {
  int input_pipe[2] = {-1, -1};
  int output_pipe[2] = {-1, -1};
  if (options.piped_input && ::pipe2(input_pipe, O_CLOEXEC) != 0) fail("pipe");
  const bool output_pipe_needed =
      options.without_terminal || options.output == Options::Output::broken_pipe;
  if (output_pipe_needed && ::pipe2(output_pipe, O_CLOEXEC) != 0) fail("pipe");
  // A pipe nobody reads is broken before the game starts: closed only after
  // the fork, a busy machine let the game's first screen into it unbroken.
  if (options.output == Options::Output::broken_pipe) {
    ::close(output_pipe[0]);
    output_pipe[0] = -1;
  }
  if (!options.without_terminal) {
    winsize size{};
    size.ws_row = options.rows;
    size.ws_col = options.columns;
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) fail("openpty");
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    // Changed before the fork, so the game finds these settings from its first instruction and
    // initial_settings_ includes them.
    if (options.stty) {
      termios changed = settings();
      options.stty(changed);
      if (::tcsetattr(slave_, TCSANOW, &changed) != 0) fail("tcsetattr");
    }
    // Read before the fork: a fast game changes them at once.
    initial_settings_ = settings();
  }

  in_shell_ = options.in_shell;
  pid_ = ::fork();
  if (pid_ < 0) fail("fork");
  if (pid_ == 0) {
    ::setsid();
    // TIOCSCTTY needs a session leader that has no terminal yet, which setsid has just provided.
    // As the controlling terminal, it can then send the game Ctrl-C and hangups as signals.
    if (!options.without_terminal) {
      ::ioctl(slave_, TIOCSCTTY, 0);
      ::dup2(slave_, STDIN_FILENO);
      ::dup2(slave_, STDOUT_FILENO);
      ::dup2(slave_, STDERR_FILENO);
    } else {
      ::dup2(output_pipe[1], STDOUT_FILENO);
      ::dup2(output_pipe[1], STDERR_FILENO);
    }
    // The redirections from here on come after the terminal's and replace them one by one: with
    // piped input and a terminal, the game reads the pipe but still writes to the screen.
    if (options.piped_input) ::dup2(input_pipe[0], STDIN_FILENO);
    if (options.input_file) {
      const int file = ::open(options.input_file->c_str(), O_RDONLY);
      ::dup2(file, STDIN_FILENO);
    }
    if (options.without_terminal && !options.piped_input) ::close(STDIN_FILENO);
    if (options.output == Options::Output::closed) ::close(STDOUT_FILENO);
    if (options.output == Options::Output::broken_pipe) ::dup2(output_pipe[1], STDOUT_FILENO);
    if (options.close_input) ::close(STDIN_FILENO);
    if (options.ignore_hangup) ::signal(SIGHUP, SIG_IGN);
    // Only the standard descriptors, whatever the test runner left open.
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
    const rlimit no_core_files{0, 0};
    ::setrlimit(RLIMIT_CORE, &no_core_files);
    if (options.descriptor_limit > 0) {
      const auto limit = static_cast<rlim_t>(options.descriptor_limit);
      const rlimit descriptors{limit, limit};
      ::setrlimit(RLIMIT_NOFILE, &descriptors);
    }
    // Zero means no limit. The limit outlives exec, so loading the program counts against it too.
    if (options.address_space_limit > 0) {
      const rlimit address_space{options.address_space_limit, options.address_space_limit};
      ::setrlimit(RLIMIT_AS, &address_space);
    }
    // The flag belongs to the open terminal or pipe, not to one descriptor: it survives exec, and
    // on a terminal the game's standard input and error, copies of the same descriptor, share it.
    if (options.nonblocking_output) {
      ::fcntl(STDOUT_FILENO, F_SETFL, ::fcntl(STDOUT_FILENO, F_GETFL) | O_NONBLOCK);
    }
    if (options.output_suspended) ::tcflow(STDOUT_FILENO, TCOOFF);
    exec_game(options);
  }

  if (options.piped_input) {
    ::close(input_pipe[0]);
    write_all(input_pipe[1], *options.piped_input);
    ::close(input_pipe[1]);
  }
  // The parent has to drop its own writing end, or reading the pipe would never reach an end after
  // the game is gone.
  if (options.without_terminal) {
    ::close(output_pipe[1]);
    output_fd_ = output_pipe[0];
  } else {
    output_fd_ = master_;
    if (output_pipe_needed) ::close(output_pipe[1]);  // the broken pipe's
  }
}

PtySession::~PtySession() {
  // Once wait_exit has collected the child, its number may belong to another process, so only an
  // uncollected one is killed. The wait leaves no zombie behind.
  if (!status_ && pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  for (const int fd : {master_, slave_}) {
    if (fd >= 0) ::close(fd);
  }
  if (output_fd_ >= 0 && output_fd_ != master_) ::close(output_fd_);
}

// In chunks, reading the screen in between: a game echoing a long burst of
// keys would otherwise block on a full screen while we block on its keyboard.
void PtySession::type(std::string_view keys) {
  const int flags = ::fcntl(master_, F_GETFL);
  ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
  constexpr std::size_t chunk = 512;
  while (!keys.empty()) {
    // 1200 keys go as 512, 512 and 176 if the terminal takes each chunk whole; after a shorter
    // write only the part taken is dropped.
    const ssize_t written = ::write(master_, keys.data(), std::min(keys.size(), chunk));
    if (written > 0) {
      keys.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno != EAGAIN && errno != EINTR) {
      fail("write");
    } else {
      read_available(std::chrono::milliseconds(10));
    }
  }
  ::fcntl(master_, F_SETFL, flags);
}

// Does at most one read, of up to 4096 bytes. False can mean a timeout, an end or an error.
bool PtySession::read_available(std::chrono::milliseconds timeout) {
  if (output_fd_ < 0) return false;
  pollfd ready{output_fd_, POLLIN, 0};
  if (::poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) return false;
  char buffer[4096];
  const ssize_t got = ::read(output_fd_, buffer, sizeof buffer);
  if (got > 0) output_.append(buffer, static_cast<std::size_t>(got));
  return got > 0;
}

// Searches from seen_ afresh after each read, so a text split between two reads is still found. A
// match moves seen_ past it: waiting twice for the same text needs it shown twice. A timeout
// leaves seen_ alone.
bool PtySession::wait_for(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    const std::size_t at = output_.find(text, seen_);
    if (at != std::string::npos) {
      seen_ = at + text.size();
      return true;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    read_available(std::min(left, std::chrono::milliseconds(50)));
  }
}

// Does not move seen_, so it returns at once while unmatched output remains.
bool PtySession::wait_for_more(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (output_.size() <= seen_) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    read_available(std::min(left, std::chrono::milliseconds(50)));
  }
  return true;
}

// rchar also counts what was read from files, so only the difference between two calls tells
// anything.
unsigned long long PtySession::bytes_read_by_game() const {
  const std::optional<pid_t> game = in_shell_ ? game_in_shell() : std::optional<pid_t>(pid_);
  if (!game) return 0;
  FILE* file = std::fopen(("/proc/" + std::to_string(*game) + "/io").c_str(), "r");
  if (file == nullptr) return 0;
  unsigned long long bytes = 0;
  const bool found = std::fscanf(file, "rchar: %llu", &bytes) == 1;
  std::fclose(file);
  return found ? bytes : 0;
}

// The count is taken before typing, or a quick read would be missed. For 15 keys after a count of
// 5000, it waits for 5015.
bool PtySession::type_and_wait_taken(std::string_view keys, std::chrono::milliseconds timeout) {
  const unsigned long long before = bytes_read_by_game();
  type(keys);
  return eventually([&] { return bytes_read_by_game() >= before + keys.size(); }, timeout);
}

// Leaves the screen unread, so a full terminal or pipe stays full. "S" does not tell a wait for
// room from a wait for a key.
bool PtySession::wait_until_sleeping(std::chrono::milliseconds timeout) const {
  return eventually([this] {
    const std::optional<pid_t> game = in_shell_ ? game_in_shell() : std::optional<pid_t>(pid_);
    return game && process_state(*game) == "S";
  }, timeout);
}

bool PtySession::shows_within(std::string_view text, std::chrono::milliseconds period) {
  const std::size_t from = seen_;
  const bool shown = wait_for(text, period);
  // Puts the mark back, so a later wait_for can still match the same text.
  seen_ = from;
  return shown;
}

// All that is there now: a game that wrote much before it ended leaves more
// than one read's worth behind.
const std::string& PtySession::output() {
  while (read_available(std::chrono::milliseconds(0))) {
  }
  // The buffer itself, which later reads extend; a test comparing a fixed screen takes a copy.
  return output_;
}

std::string PtySession::unread() { return output().substr(seen_); }

// Works after the game has ended too, since the session keeps slave_ open.
termios PtySession::settings() const {
  termios current{};
  if (::tcgetattr(slave_, &current) != 0) fail("tcgetattr");
  return current;
}

void PtySession::send_signal(int signal_number) const { ::kill(pid_, signal_number); }

void PtySession::close_terminal() {
  ::close(master_);
  // With both at -1, read_available returns false and the destructor does not close the descriptor
  // again.
  master_ = -1;
  output_fd_ = -1;
}

void PtySession::resume_output() const { ::tcflow(slave_, TCOON); }

std::optional<pid_t> PtySession::game_in_shell() const {
  const std::string children = "/proc/" + std::to_string(pid_) + "/task/" +
                               std::to_string(pid_) + "/children";
  FILE* file = std::fopen(children.c_str(), "r");
  if (file == nullptr) return std::nullopt;
  int child = 0;
  const bool found = std::fscanf(file, "%d", &child) == 1;
  std::fclose(file);
  if (!found) return std::nullopt;
  return child;
}

// On a timeout the game goes on and the call can be repeated; once collected, the stored status is
// returned without another wait4. Reading between checks keeps a game with much left to write from
// blocking before its end.
std::optional<int> PtySession::wait_exit(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!status_) {
    int status = 0;
    if (::wait4(pid_, &status, WNOHANG, &usage_) == pid_) {
      status_ = status;
      break;
    }
    if (Clock::now() >= deadline) break;
    read_available(std::chrono::milliseconds(20));
  }
  output();
  return status_;
}

bool same_settings(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::equal(a.c_cc, a.c_cc + NCCS, b.c_cc);
}

bool exited_with(const std::optional<int>& status, int code) {
  return status && WIFEXITED(*status) && WEXITSTATUS(*status) == code;
}

bool killed_by(const std::optional<int>& status, int signal_number) {
  return status && WIFSIGNALED(*status) && WTERMSIG(*status) == signal_number;
}

// Checks before looking at the clock, so even a zero timeout tests the condition once.
bool eventually(const std::function<bool()>& holds, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!holds()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

std::string process_state(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The program's name stands in parentheses and may itself hold spaces or parentheses, so the
  // last one counts: "42 (a) b) S 1" gives "S".
  const std::size_t after_name = line.rfind(')');
  return after_name == std::string::npos ? "gone" : line.substr(after_name + 2, 1);
}
