#include "console/posix/input_buffer.hpp"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string_view>

#include "console/input/byte_order_mark.hpp"
#include "console/failure.hpp"
#include "console/posix/blocking.hpp"
#include "console/front/terminal_front.hpp"
#include "console/posix/terminal.hpp"
#include "console/text/utf8.hpp"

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

std::string InputBuffer::next_chunk() {
  console::flush_game_output();
  const bool from_keyboard = terminal::lines_come_from_keyboard();
  char bytes[chunk + 8];  // room to complete the chunk's last character
  for (;;) {
    std::size_t got = from_keyboard ? game_front::get().read_line(bytes, chunk)
                                    : read_standard_input(bytes, chunk);
    std::size_t start = 0;
    if (!started_ && !from_keyboard) {
      // A file from Notepad may start with UTF-8's byte-order mark, cut
      // across reads from a pipe: it is no text.
      while (got > 0 && byte_order_mark::may_begin(std::string_view(bytes, got), byte_order_mark::utf8)) {
        const std::size_t more = read_standard_input(bytes + got, chunk - got);
        if (more == 0) break;
        got += more;
      }
      if (std::string_view(bytes, got).starts_with(byte_order_mark::utf8)) {
        start = byte_order_mark::utf8.size();
      }
    }
    started_ = true;
    if (!from_keyboard) {
      // A mark read apart from its letter would be no part of it.
      for (std::size_t missing = utf8::missing_bytes({bytes, got});
           missing > 0 && got + missing <= sizeof bytes;
           missing = utf8::missing_bytes({bytes, got})) {
        const std::size_t more = read_standard_input(bytes + got, missing);
        if (more == 0) break;
        got += more;
      }
    }
    // A chunk that held the mark alone is no end: the input goes on.
    if (got == 0 || got > start) return std::string(bytes + start, got - start);
  }
}
