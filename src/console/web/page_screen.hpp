#pragma once

#include <string>

// The game's text on its way to the page's emulator: std::cout's buffer,
// which lays it out for the emulator's width (no word or number cut across
// rows) and keeps the screen since its clear, so that a line typed after a
// prompt knows where it starts and a new width can have the screen laid out
// anew.
namespace page_screen {

// xterm's clear, which the emulator speaks: home, then erase the display.
inline constexpr char clear_sequence[] = "\x1b[H\x1b[2J";

// Puts the buffer under std::cout.
void install();

// The cursor's row as the emulator shows it: the prompt a line typed there
// follows.
const std::string& current_row();

// A new screen starts, on the emulator's top row.
void start_new_screen();

// A line typed and ended, as its editor showed it.
void line_typed(const std::string& shown);

// The emulator cleared and the screen shown again, laid out for the
// emulator's width as it is now.
std::string screen_painted_again();

}  // namespace page_screen
