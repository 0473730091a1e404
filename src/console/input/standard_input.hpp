#pragma once

#include <cstddef>
#include <cstdint>

#include "console/console.hpp"

// The four reads of standard input, each telling the console what it asks
// for (console::expect_answer). Each leaves what it does not take waiting
// for the next read. When standard input has ended, every read ends the
// program at once with status 0: that is how a player leaves with Ctrl-D, and
// nothing is ever redrawn or retried on a dead stream. (Input that cannot be
// read at all is the backend's failure, ended with status 1 where it happens.)
namespace standard_input {

// What read_char gives for a character of several code points (a letter
// with its marks): a byte that starts no UTF-8 character, and no choice.
inline constexpr char composed_character = '\xff';

// Skips white space, empty lines included, and takes the next character: all
// the bytes of a UTF-8 character, and the marks that join it, as a person
// sees one character. Returns its first byte, or composed_character when
// marks joined it.
char read_char();

// Removes exactly one waiting character, whatever it is (all its bytes).
void discard_char();

// Reads one line into `buffer`: at most size-1 characters and a terminating
// zero. The line break is consumed, not stored; the rest of a longer line is
// dropped.
void read_line(char* buffer, std::size_t size);

template <std::size_t N>
void read_line(char (&buffer)[N]) {
  read_line(buffer, N);
}

// Reads a decimal integer into `value`, the `answer` the game asks for (a
// bet, the continue choice), which takes up to `room` cells. When the input holds no integer in the
// signed 32-bit range, `value` is left as it was, the rest of the line is
// dropped, and the result is false.
bool read_int(std::int32_t& value, console::Answer answer, std::size_t room = 0);

}  // namespace standard_input
