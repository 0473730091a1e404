#pragma once

#include <termios.h>

#include <cstddef>
#include <string>

#include "console/posix/terminal_controls.hpp"

// The one place that changes the terminal. The game runs with the keyboard in
// its own mode (no echo, one key at a time, no XON/XOFF, signals still on,
// output processing on: lines are echoed and edited by the game itself), on a
// screen of its own. Every way out puts back the settings and the screen it
// found: the end of the program, every signal that ends it and every stop
// (through signals.cpp's handlers). A game in the background never touches
// the terminal: it is the shell's then.
namespace terminal {

// Opens the keyboard, saves its settings, installs the signal handlers that
// restore them, and enters the game's mode and screen (started in the
// background, the game waits for fg first, as terminal programs do). A
// terminal that exists but cannot be opened ends the program with status 1
// and a message; no terminal at all is no failure: the game then plays
// without keys.
void start();

// Puts back the terminal as start() found it. Idempotent and safe to call
// from a signal handler.
void restore();

// Whether a terminal can be read for keys, and its descriptor.
bool has_keyboard();
int keyboard_fd();

// Whether standard output is a terminal, so controls belong in it.
bool output_is_terminal();

// Whether the game's mode and screen are in force, in the foreground: the
// screen is the game's to paint.
bool showing();

// Whether the game's terminal has hung up (its window closed): it then
// fails every read and write with EIO.
bool hung_up();

// What that terminal can be told; nothing when it is no terminal.
const TerminalControls& output_controls();

// What starts a screen where the terminal cannot clear one.
inline const std::string blank_line = "\n";

// Whether standard input is the keyboard's own terminal.
bool lines_come_from_keyboard();

// The settings found at start, whose editing keys the game's line editor uses.
const termios& user_settings();

// Remembers that the game's colours are on, so a resumed game gets them back.
void note_game_colours();

struct WindowSize {
  std::size_t rows;
  std::size_t columns;
};

// The window's size now (24 by 80 when the terminal does not say).
WindowSize window_size();


}  // namespace terminal
