#pragma once

#include <cstddef>
#include <string>

// The game's text on its way to the page's emulator: std::cout's buffer,
// which also keeps the row the cursor is on, so that a line typed after a
// prompt knows the column it starts at.
namespace page_screen {

// Puts the buffer under std::cout.
void install();

// The column where the game's text left the cursor, in a window `width`
// wide: 0 to `width`.
std::size_t cursor_column(std::size_t width);

// What the game wrote on the cursor's row (a prompt), to paint it again.
const std::string& current_row();

// The cursor is at the start of a row: after a clear, or a line typed.
void start_new_row();

}  // namespace page_screen
