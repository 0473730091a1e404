#pragma once

#include <cstddef>
#include <string>

class LineEditor;

// Standard output as the game writes it: buffered until the next console
// operation or read, and, on a terminal, remembered since the last clear so
// the screen can be painted again when the game resumes after a stop. What is
// remembered is bounded by what one window can show, whatever the input.
namespace screen_output {

// Puts the game's buffer under std::cout.
void install();

// The screen was cleared: what follows starts a new screen.
void start_new_screen();

// A typed line, finished and echoed straight to the terminal: part of the screen too.
void remember(const std::string& text);

// The line being typed, painted with the screen; null when none is.
void set_line_in_progress(const LineEditor* editor);

// The column where the next text would show, 0 to `width` (at `width`, the
// last row is full and the next character wraps).
std::size_t cursor_column(std::size_t width);

// What was written on the cursor's row: the text after the last line break.
std::string cursor_row();

// Paints the current screen again, as after a stop and fg.
void repaint();

}  // namespace screen_output
