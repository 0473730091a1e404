#include <unistd.h>

#include <cerrno>

#include "console/failure.hpp"
#include "console/front/platform.hpp"
#include "console/front/terminal_front.hpp"
#include "console/posix/blocking.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/write_all.hpp"

// The front end's platform: the terminal's keyboard and window, and standard
// output.
namespace platform {

// A read that finds nothing after all (interrupted, or the descriptor left
// non-blocking) brings nothing; one that fails ends the game.
Read read(char* into, std::size_t size, int timeout_ms) {
  const int fd = terminal::keyboard_fd();
  switch (blocking::until_readable_or_resumed(fd, timeout_ms)) {
    case blocking::Woke::resumed:
      return {Event::window_changed, 0};
    case blocking::Woke::timed_out:
      return {Event::nothing, 0};
    case blocking::Woke::failed:
      console::end_on_failure(console::keyboard_unreadable, errno);
    case blocking::Woke::readable:
      break;
  }
  const ssize_t got = ::read(fd, into, size);
  if (got > 0) return {Event::typed, static_cast<std::size_t>(got)};
  if (got == 0) return {Event::ended, 0};
  if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
    console::end_on_failure(console::keyboard_unreadable, errno);
  }
  return {Event::nothing, 0};
}

bool show(std::string_view bytes) {
  if (write_all(STDOUT_FILENO, bytes.data(), bytes.size())) return true;
  console::note_output_error(errno);
  return false;
}

void echo(std::string_view bytes) { write_all(terminal::keyboard_fd(), bytes.data(), bytes.size()); }

Window window() {
  const terminal::WindowSize size = terminal::window_size();
  return {size.columns, size.rows};
}

bool shows_window() { return terminal::output_is_terminal(); }
bool window_is_ours() { return terminal::showing(); }
std::string_view clear() { return terminal::output_controls().clear; }
const CursorMoves& moves() { return terminal::output_controls(); }

LineEditor::Keys editing_keys() {
  const termios& user = terminal::user_settings();
  return {user.c_cc[VERASE], user.c_cc[VKILL], user.c_cc[VWERASE], user.c_cc[VEOF]};
}

std::optional<Cursor> cursor_known() { return std::nullopt; }

}  // namespace platform

// Never destroyed: std::cout is flushed at exit, after the destructors of
// ordinary statics have run.
TerminalFront& game_front::get() {
  static TerminalFront* const front = new TerminalFront;
  return *front;
}
