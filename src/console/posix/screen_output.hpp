#pragma once

#include <cstddef>

// Standard output as the game writes it: buffered until the next console
// operation or read, and, on a terminal, remembered since the last clear so
// the screen can be painted again when the game resumes after Ctrl-Z.
namespace screen_output {

// Puts the game's buffer under std::cout.
void install();

// The screen was cleared: what follows starts a new screen.
void start_new_screen();

// Echo written straight to the terminal: part of the screen too.
void remember(const char* text, std::size_t size);

// Paints the current screen again, as after a stop and fg.
void repaint();

}  // namespace screen_output
