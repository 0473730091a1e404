#include "console/front/platform.hpp"
#include "console/front/terminal_front.hpp"
#include "console/web/page_bridge.hpp"
#include "console/web/xterm_moves.hpp"

// The front end's platform: the page's emulator.
namespace platform {

Read read(char* into, std::size_t size, int timeout_ms) {
  const page::ReadResult got = page::read(into, size, timeout_ms);
  if (got.size_changed) return {Event::resized, 0};
  return {got.bytes > 0 ? Event::typed : Event::nothing, got.bytes};
}

// The emulator takes whatever it is given: nothing here can fail.
bool show(std::string_view bytes) {
  page::write(bytes.data(), bytes.size());
  return true;
}

void echo(std::string_view bytes) { page::write(bytes.data(), bytes.size()); }

Window window() { return {page::columns(), page::rows()}; }
bool shows_window() { return true; }
bool window_is_ours() { return true; }

// xterm's clear, which the emulator speaks: home, then erase the display.
std::string_view clear() { return "\x1b[H\x1b[2J"; }

const CursorMoves& moves() {
  static const XtermMoves xterm;
  return xterm;
}

// The emulator sends what a terminal in xterm's default settings sends, and
// the keys of a terminal's line mode edit the line: DEL, ^U, ^W, ^D.
LineEditor::Keys editing_keys() { return {0x7f, 0x15, 0x17, 0x04}; }

std::optional<Cursor> cursor_known() {
  const page::Cursor cursor = page::cursor();
  return Cursor{cursor.row, cursor.column};
}

// The emulator's own cursor is known without asking.

}  // namespace platform

// Never destroyed: std::cout is flushed at exit, after the destructors of
// ordinary statics have run.
TerminalFront& game_front::get() {
  static TerminalFront* const front = new TerminalFront;
  return *front;
}
