#pragma once

// Reads one key press from a terminal in non-canonical mode. A key that sends
// several bytes (an arrow, a function key, Alt with a letter, a non-ASCII
// letter in UTF-8) counts as one press; a lone Esc returns without waiting
// for more. Returns false when the terminal can no longer be read.
namespace key_reader {

bool read_key_press(int fd);

}  // namespace key_reader
