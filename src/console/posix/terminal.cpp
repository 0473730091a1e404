#include "console/posix/terminal.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include "console/colour_preference.hpp"
#include "console/failure.hpp"
#include "console/posix/signals.hpp"
#include "console/posix/write_all.hpp"

namespace terminal {
namespace {

int tty_fd = -1;
bool stdout_is_tty = false;
bool stdin_is_tty = false;
termios user{};
termios game{};
TerminalControls controls;  // none unless standard output is a terminal

// Read from signal handlers, so plain flags of the signal-safe type.
volatile std::sig_atomic_t started = 0;  // entered once: from now on a continue may re-enter
volatile std::sig_atomic_t active = 0;   // the game's mode or screen may be in force
volatile std::sig_atomic_t colours_on = 0;

// Signal-safe: the strings were made before any handler was installed and
// never change.
void write_control(const std::string& control) {
  if (stdout_is_tty) write_all(STDOUT_FILENO, control.data(), control.size());
}

// In the background the terminal is the shell's: changing it would stop the
// game (SIGTTOU), even inside a signal handler, and would undo the shell's
// own settings.
bool in_foreground() { return tty_fd < 0 || tcgetpgrp(tty_fd) == getpgrp(); }

void apply_settings(const termios& settings) {
  if (tty_fd >= 0) tcsetattr(tty_fd, TCSANOW, &settings);
}

bool game_mode_in_force() {
  termios now{};
  return tty_fd >= 0 && tcgetattr(tty_fd, &now) == 0 && now.c_lflag == game.c_lflag &&
         now.c_iflag == game.c_iflag;
}

// Signal-safe. Marked active before anything changes, so that a signal at
// any moment of it still puts the terminal back.
void enter() {
  active = 1;
  apply_settings(game);  // started in the background, the game stops here until fg
  write_control(controls.enter_screen);
  if (colours_on) {
    write_control(controls.game_colours);
    write_control(controls.cursor_colour);
    write_control(controls.clear.empty() ? blank_line : controls.clear);
  }
}

// A continue with no stop before it finds the game's mode still in force and
// changes nothing; after a stop the shell has had the terminal.
bool come_back() {
  if (!started || !in_foreground() || (active && game_mode_in_force())) return false;
  enter();
  return true;
}

[[noreturn]] void fail_to_start(const char* what) { console::end_on_failure(what, errno); }

// A closed standard descriptor would be taken by the next file the game
// opens. Read-only /dev/null keeps what closing it meant: standard input
// reads as ended, and writing to standard output fails, as it did.
void occupy_closed_standard_descriptors() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF && ::open("/dev/null", O_RDONLY) != fd) {
      fail_to_start("impossibile aprire /dev/null");
    }
  }
}

void open_keyboard() {
  tty_fd = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty_fd < 0) {
    // No controlling terminal (setsid, CI, cron): the game plays without keys.
    if (errno == ENXIO || errno == ENODEV || errno == ENOENT || errno == EIO) return;
    fail_to_start("impossibile aprire il terminale");
  }
  if (tcgetattr(tty_fd, &user) != 0) {
    ::close(tty_fd);
    tty_fd = -1;
  }
}

termios game_mode(termios settings) {
  settings.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  settings.c_lflag |= ISIG;
  // Ctrl-S and Ctrl-Q are keys like any other: output never freezes under the game.
  settings.c_iflag &= ~static_cast<tcflag_t>(IXON);
  settings.c_cc[VMIN] = 1;
  settings.c_cc[VTIME] = 0;
  // The screens are written with bare line breaks: each must start a new
  // line, whatever output processing the user's settings had.
  settings.c_oflag |= OPOST | ONLCR;
  settings.c_oflag &= ~static_cast<tcflag_t>(OCRNL);
  return settings;
}

// A session has one controlling terminal: standard input is the keyboard's
// terminal exactly when it is a terminal of this process's session.
bool is_controlling_terminal(int fd) {
  const pid_t session = tcgetsid(fd);
  return session != -1 && session == getsid(0);
}

}  // namespace

void start() {
  occupy_closed_standard_descriptors();
  stdout_is_tty = isatty(STDOUT_FILENO) != 0;
  if (stdout_is_tty) controls = learn_terminal_controls(STDOUT_FILENO, console::colours_wanted());
  open_keyboard();
  stdin_is_tty = tty_fd >= 0 && is_controlling_terminal(STDIN_FILENO);
  if ((tty_fd >= 0 || stdout_is_tty) && !signals::open_resume_pipe()) {
    fail_to_start("impossibile preparare il terminale");
  }
  game = game_mode(user);

  signals::install({.leave = restore, .come_back = come_back});
  std::atexit(restore);

  enter();
  started = 1;
}

void restore() {
  if (!active) return;
  if (in_foreground()) {
    apply_settings(user);
    write_control(controls.leave_screen);
  }
  active = 0;  // last: a signal during the write above still finds it to do
}

bool has_keyboard() { return tty_fd >= 0; }
int keyboard_fd() { return tty_fd; }
bool output_is_terminal() { return stdout_is_tty; }
bool showing() { return active && in_foreground(); }

bool hung_up() {
  termios now{};
  return tty_fd >= 0 && tcgetattr(tty_fd, &now) != 0 && errno == EIO;
}
const TerminalControls& output_controls() { return controls; }
bool lines_come_from_keyboard() { return stdin_is_tty; }
const termios& user_settings() { return user; }
void note_game_colours() {
  colours_on = 1;
  write_control(controls.cursor_colour);
}

WindowSize window_size() {
  winsize size{};
  const int fd = tty_fd >= 0 ? tty_fd : STDOUT_FILENO;
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    return {size.ws_row, size.ws_col};
  }
  return {24, 80};
}


}  // namespace terminal
