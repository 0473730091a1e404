/*
 * Refills the input stream's buffer a chunk at a time, through keyboard::read_line when standard
 * input is the keyboard's terminal, else by plain reads.
 */
#include "console/posix/terminal_input.hpp"

#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "console/posix/keyboard.hpp"
#include "console/posix/blocking.hpp"
#include "console/posix/terminal.hpp"

namespace {

std::size_t read_standard_input(char* into, std::size_t size) {
  for (;;) {
    if (!blocking::until_readable(STDIN_FILENO)) return 0;
    const ssize_t got = ::read(STDIN_FILENO, into, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    // Only an interrupted read is retried; other errors look like end of input to underflow().
    if (errno != EINTR) return 0;
  }
}

}  // namespace

TerminalInput::int_type TerminalInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // Text still buffered must show before the read blocks.
  std::cout.flush();
  const std::size_t got = terminal::lines_come_from_keyboard()
                              ? keyboard::read_line(buffer_, sizeof buffer_)
                              : read_standard_input(buffer_, sizeof buffer_);
  if (got == 0) return traits_type::eof();
  setg(buffer_, buffer_, buffer_ + got);
  return traits_type::to_int_type(*gptr());
}
