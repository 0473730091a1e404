#pragma once

// Job control and the signals that end the game, for the terminal's sake:
// every signal that would end the game first puts the terminal back, then
// ends it truthfully (its default action); a stop puts it back before the
// game stops; a continue after a stop enters the game's mode again and tells
// every blocking wait, through the resume pipe, to paint the screen again;
// so does a new window size.
namespace signals {

// What the handlers do to the terminal: each must be safe in a handler.
struct TerminalCare {
  void (*leave)();        // puts back the settings and screen found at start
  bool (*come_back)();    // after a stop: enters the game's mode again, true if it did
};

// Opens the resume pipe; false (errno set) when it cannot be had.
bool open_resume_pipe();

// Installs the handlers; signals ignored at start stay ignored.
void install(TerminalCare care);

// Readable when the game has come back from a stop; -1 without a pipe.
int resume_fd();

// True when the game came back from a stop, or its window changed size,
// since the last call.
bool take_resumed();

}  // namespace signals
