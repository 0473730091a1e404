#pragma once

#include <cstddef>

// The keyboard: single key presses and typed lines, from one queue of what
// was typed. Keys typed ahead wait in it for whichever read comes next, as
// they do in a console's input buffer.
namespace keyboard {

// Waits for one key press. A key that sends several bytes (an arrow, a
// function key, Alt with a key, a non-ASCII letter) counts as one press; a
// lone Esc returns without waiting for more. False at the end of input; a
// terminal that can no longer be read ends the game as a failure.
bool read_key_press();

// Reads one line with echo and editing, its line break included. Returns the
// bytes stored, 0 at end of input (the end-of-file key on an empty line).
std::size_t read_line(char* into, std::size_t size);

// Paints the line being typed, if one is, after the screen was painted again.
void paint_line_again();

}  // namespace keyboard
