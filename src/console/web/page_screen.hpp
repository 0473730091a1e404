#pragma once

#include <cstddef>
#include <string>

#include "console/line_editor.hpp"

// The game's text on its way to the page's emulator: std::cout's buffer,
// which also keeps the row the cursor is on, so that a line typed after a
// prompt knows where it starts and can show the prompt again.
namespace page_screen {

// Puts the buffer under std::cout.
void install();

// What the game wrote on the cursor's row (a prompt), to paint it again.
const std::string& current_row();

// Back to where the cursor's row starts, wrapped rows included, and that row
// as the game wrote it, on a clean screen below: after the emulator, for a
// new width, cut the cursor's row.
std::string row_painted_again(const CursorMoves& moves);

// The cursor is at the start of a row: after a clear, or a line typed.
void start_new_row();

}  // namespace page_screen
