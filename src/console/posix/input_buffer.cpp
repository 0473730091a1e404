#include "console/posix/input_buffer.hpp"

#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "console/failure.hpp"
#include "console/posix/keyboard.hpp"
#include "console/posix/blocking.hpp"
#include "console/posix/terminal.hpp"

namespace {

// 0 only at the end of input: input that cannot be read is a failure, not an end.
std::size_t read_standard_input(char* into, std::size_t size) {
  for (;;) {
    if (!blocking::until_readable(STDIN_FILENO)) {
      console::end_on_failure(console::input_unreadable, errno);
    }
    const ssize_t got = ::read(STDIN_FILENO, into, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    // Left non-blocking by another program, it may have nothing yet after all.
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      console::end_on_failure(console::input_unreadable, errno);
    }
  }
}

}  // namespace

InputBuffer::int_type InputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  console::flush_game_output();
  const std::size_t got = terminal::lines_come_from_keyboard()
                              ? keyboard::read_line(buffer_, sizeof buffer_)
                              : read_standard_input(buffer_, sizeof buffer_);
  if (got == 0) return traits_type::eof();
  setg(buffer_, buffer_, buffer_ + got);
  return traits_type::to_int_type(*gptr());
}
