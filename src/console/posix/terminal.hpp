#pragma once

#include <termios.h>

// The one place that changes the terminal. The game runs with the keyboard in
// its own mode (no echo, one key at a time, signals still on), switches to
// the user's line editing only while a line of standard input is read from
// the keyboard, and every way out puts back the settings it found.
namespace terminal {

// Opens the keyboard, saves its settings, installs the signal handlers that
// restore them, and enters the game's mode and screen.
void start();

// Puts back the terminal as start() found it. Idempotent and safe to call
// from a signal handler.
void restore();

// Whether a terminal can be read for keys, and its descriptor.
bool has_keyboard();
int keyboard_fd();

// Whether standard output is a terminal, so escape sequences belong in it.
bool shows_escapes();

// Whether standard input is the keyboard's own terminal.
bool lines_come_from_keyboard();

// The editing keys of the user's line mode.
const termios& user_settings();

// Remembers that the game's colours are on, so a resumed game gets them back.
void note_game_colours();

// Echo and line editing while a line is read from the keyboard.
class LineMode {
 public:
  LineMode();
  ~LineMode();
  LineMode(const LineMode&) = delete;
  LineMode& operator=(const LineMode&) = delete;
};

}  // namespace terminal
