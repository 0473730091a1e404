#pragma once

#include <cstddef>
#include <string>

// Standard output as the game writes it: buffered until the next console
// operation or read, and, on a terminal, laid out for the window's width (no
// word or number cut across rows) and remembered since the last clear so the
// screen can be painted again when the game resumes after a stop or its
// window changes size. What is remembered is bounded by what one window can
// show, whatever the input.
namespace screen_output {

// Puts the game's buffer under std::cout.
void install();

// A new screen starts: at the window's top when it was cleared, or after
// the text before it, where the terminal cannot clear.
void start_new_screen(bool at_top);

// A typed line, finished and echoed straight to the terminal: part of the screen too.
void remember(const std::string& text);

// The column where the next text would show, 0 to `width` (at `width`, the
// last row is full and the next character wraps).
std::size_t cursor_column(std::size_t width);

// The cursor's row as the window shows it: what a line typed there follows.
std::string cursor_row();

// The window's row the cursor is on, 0 being the top one, in a window
// `width` wide and `rows` high; LineEditor::bottom_row when nobody knows.
std::size_t cursor_window_row(std::size_t width, std::size_t rows);

// Paints the current screen again for the window as it is now: after a
// stop and fg, or a new size. `clear` clears the window (empty where the
// terminal cannot).
void repaint(const std::string& clear);

}  // namespace screen_output
