#pragma once

#include <termios.h>

// The one place that changes the terminal. The game runs with the keyboard in
// its own mode (no echo, one key at a time, signals still on: lines are
// echoed and edited by the game itself), on a screen of its own; every way
// out puts back the settings and the screen it found.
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

// The settings found at start, whose editing keys the game's line editor uses.
const termios& user_settings();

// Remembers that the game's colours are on, so a resumed game gets them back.
void note_game_colours();

// Readable when the game has come back from a stop (Ctrl-Z, then fg): its
// mode is back and the screen is blank in the game's colours.
int resume_fd();

// True when the game came back from a stop since the last call.
bool take_resumed();

}  // namespace terminal
