#include "console/posix/terminal_input.hpp"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "console/posix/terminal.hpp"
#include "console/posix/typed_ahead.hpp"

namespace {

void echo(const std::string& text) {
  const char* next = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    const ssize_t written = ::write(terminal::keyboard_fd(), next, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return;
    }
    next += written;
    left -= static_cast<std::size_t>(written);
  }
}

void collect_pending_keys(std::string& typed_ahead) {
  int pending = 0;
  if (::ioctl(terminal::keyboard_fd(), FIONREAD, &pending) != 0 || pending <= 0) return;
  std::string bytes(static_cast<std::size_t>(pending), '\0');
  const ssize_t got = ::read(terminal::keyboard_fd(), bytes.data(), bytes.size());
  if (got > 0) typed_ahead.append(bytes.data(), static_cast<std::size_t>(got));
}

typed_ahead::EditingKeys editing_keys() {
  const termios& user = terminal::user_settings();
  return {user.c_cc[VERASE], user.c_cc[VKILL], user.c_cc[VEOF]};
}

}  // namespace

TerminalInput::int_type TerminalInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  std::cout.flush();
  const long got = terminal::lines_come_from_keyboard()
                       ? read_from_keyboard()
                       : read_from_descriptor(buffer_, sizeof buffer_);
  if (got <= 0) return traits_type::eof();
  setg(buffer_, buffer_, buffer_ + got);
  return traits_type::to_int_type(*gptr());
}

long TerminalInput::read_from_keyboard() {
  collect_pending_keys(typed_ahead_);
  typed_ahead::Line start = typed_ahead::take_line(typed_ahead_, editing_keys());
  typed_ahead_.erase(0, start.consumed);
  start.text.resize(std::min(start.text.size(), sizeof buffer_ / 2));
  echo(start.text);
  std::memcpy(buffer_, start.text.data(), start.text.size());
  const auto kept = static_cast<long>(start.text.size());
  if (start.complete || start.end_of_input) return kept;

  const terminal::LineMode line_mode;
  const long rest = read_from_descriptor(buffer_ + kept, sizeof buffer_ - start.text.size());
  return rest < 0 ? kept : kept + rest;
}

long TerminalInput::read_from_descriptor(char* into, std::size_t size) {
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, into, size);
    if (got >= 0 || errno != EINTR) return static_cast<long>(got);
  }
}
