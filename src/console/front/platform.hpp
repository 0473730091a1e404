#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "console/input/line_editor.hpp"
#include "console/screen/cursor_moves.hpp"

// What the terminal front end needs of the platform under it, and no more:
// each build links one platform that provides these, as it links one
// console backend (the POSIX terminal, the page's emulator; in the tests, a
// model terminal). Direct calls, not virtual ones: the page's module can
// only sleep in a read where every call on the way to it is known.
// Failures are the platform's to handle where they happen: what comes back
// here is what the front end can act on.
namespace platform {

struct Window {
  std::size_t columns;
  std::size_t rows;
};
struct Cursor {
  std::size_t row;  // 0 being the window's top row
  std::size_t column;
};
enum class Event {
  typed,           // bytes typed
  nothing,         // nothing within the time given
  window_changed,  // a new size, or the game back from a stop: paint again
  resized,         // a new size alone: paint again where the layout changes
  ended,           // the end of input
};
struct Read {
  Event event;
  std::size_t bytes;
};

// Waits at most `timeout_ms` (forever when negative) for bytes typed, and
// copies up to `size` of them into `into`.
Read read(char* into, std::size_t size, int timeout_ms);

// The game's text, laid out, on its way to the window. False when it could
// not be written: the platform has noted why.
bool show(std::string_view bytes);

// What answers the keys (the echo, a request to the terminal): to the
// keyboard's own terminal.
void echo(std::string_view bytes);

Window window();

// Whether the game's text goes to a window, to be laid out for it; a file
// or a pipe takes it as it is.
bool shows_window();

// Whether the window is the game's to paint now (not stopped, say).
bool window_is_ours();

// What clears the window and puts the cursor top left; empty where the
// terminal cannot.
std::string_view clear();

const CursorMoves& moves();

// The keys that erase, kill, erase a word and end the input in a line.
LineEditor::Keys editing_keys();

// Where the cursor is, where the platform knows it without asking the
// terminal (an emulator of its own).
std::optional<Cursor> cursor_known();

}  // namespace platform
