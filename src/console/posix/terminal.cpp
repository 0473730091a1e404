#include "console/posix/terminal.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <initializer_list>

#include "console/posix/write_all.hpp"

namespace terminal {
namespace {

int tty_fd = -1;
bool stdout_is_tty = false;
bool stdin_is_tty = false;
termios user{};
termios game{};

// Read from signal handlers, so plain flags of the signal-safe type.
volatile std::sig_atomic_t started = 0;
volatile std::sig_atomic_t active = 0;  // the game's settings are in force
volatile std::sig_atomic_t colours_on = 0;
// Written by the signal handlers when the game comes back from a stop; every
// blocking wait watches it, so none can miss the moment to repaint.
int wake_read = -1;
int wake_write = -1;

// The alternate screen gives the shell its own screen back, untouched, at exit.
constexpr char enter_screen[] = "\x1b[?1049h";
constexpr char game_colours_and_clear[] = "\x1b[47;94m\x1b[H\x1b[2J";
constexpr char leave_screen[] = "\x1b[0m\x1b[?1049l";

template <std::size_t N>
void write_escape(const char (&sequence)[N]) {
  if (stdout_is_tty) write_all(STDOUT_FILENO, sequence, N - 1);
}

void apply_settings(const termios& settings) {
  if (tty_fd >= 0) tcsetattr(tty_fd, TCSANOW, &settings);
}

enum class Entry { first, resumed };

// Signal-safe: (re)enters the game's mode and screen.
void enter(Entry entry) {
  apply_settings(game);
  if (!active) {
    write_escape(enter_screen);
    if (colours_on) write_escape(game_colours_and_clear);
    if (entry == Entry::resumed) {
      const char resumed = 1;
      [[maybe_unused]] const ssize_t ignored = ::write(wake_write, &resumed, 1);
    }
  }
  active = 1;
}

void reset_to_default(int signal_number) {
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
}

void on_fatal_signal(int signal_number) {
  const int saved_errno = errno;
  restore();
  reset_to_default(signal_number);
  // Blocked while this handler runs: delivered with its default action on
  // return, so the exit status tells the truth.
  raise(signal_number);
  errno = saved_errno;
}

void on_continue(int) {
  const int saved_errno = errno;
  if (started) enter(Entry::resumed);
  errno = saved_errno;
}

void install(int signal_number, void (*handler)(int));

void on_stop(int signal_number) {
  const int saved_errno = errno;
  restore();
  reset_to_default(signal_number);
  sigset_t stop_signal;
  sigemptyset(&stop_signal);
  sigaddset(&stop_signal, signal_number);
  sigprocmask(SIG_UNBLOCK, &stop_signal, nullptr);
  raise(signal_number);  // stops here until the shell's fg
  sigprocmask(SIG_BLOCK, &stop_signal, nullptr);
  install(signal_number, on_stop);
  enter(Entry::resumed);
  errno = saved_errno;
}

void install(int signal_number, void (*handler)(int)) {
  struct sigaction current {};
  sigaction(signal_number, nullptr, &current);
  if (current.sa_handler == SIG_IGN) return;  // started with it ignored: keep it so
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal_number, &action, nullptr);
}

// A session has one controlling terminal: standard input is the keyboard's
// terminal exactly when it is a terminal of this process's session.
bool is_controlling_terminal(int fd) {
  const pid_t session = tcgetsid(fd);
  return session != -1 && session == getsid(0);
}

void restore_at_exit() { restore(); }

}  // namespace

void start() {
  stdout_is_tty = isatty(STDOUT_FILENO) != 0;
  tty_fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty_fd >= 0 && tty_fd <= STDERR_FILENO) {
    // A standard stream was closed: the keyboard must not stand in for it.
    const int moved = ::fcntl(tty_fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    ::close(tty_fd);
    tty_fd = moved;
  }
  if (tty_fd >= 0 && tcgetattr(tty_fd, &user) != 0) {
    ::close(tty_fd);
    tty_fd = -1;
  }
  stdin_is_tty = tty_fd >= 0 && is_controlling_terminal(STDIN_FILENO);

  int wake[2];
  if (::pipe2(wake, O_CLOEXEC | O_NONBLOCK) == 0) {
    wake_read = wake[0];
    wake_write = wake[1];
  }

  game = user;
  game.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  game.c_lflag |= ISIG;
  game.c_cc[VMIN] = 1;
  game.c_cc[VTIME] = 0;

  for (const int fatal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    install(fatal, on_fatal_signal);
  }
  install(SIGTSTP, on_stop);
  install(SIGCONT, on_continue);
  std::atexit(restore_at_exit);

  started = 1;
  enter(Entry::first);
}

void restore() {
  if (!active) return;
  active = 0;
  apply_settings(user);
  write_escape(leave_screen);
}

bool has_keyboard() { return tty_fd >= 0; }
int keyboard_fd() { return tty_fd; }
bool shows_escapes() { return stdout_is_tty; }
bool lines_come_from_keyboard() { return stdin_is_tty; }
const termios& user_settings() { return user; }
void note_game_colours() { colours_on = 1; }

int resume_fd() { return wake_read; }

bool take_resumed() {
  char drained[64];
  bool resumed = false;
  while (::read(wake_read, drained, sizeof drained) > 0) resumed = true;
  return resumed;
}

}  // namespace terminal
