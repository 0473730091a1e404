#include "console/posix/keyboard.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/failure.hpp"
#include "console/key_decoder.hpp"
#include "console/key_presses.hpp"
#include "console/line_editor.hpp"
#include "console/posix/blocking.hpp"
#include "console/posix/screen_output.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/write_all.hpp"

namespace keyboard {
namespace {

KeyDecoder decoder;  // what was read from the terminal and not used yet
KeyPresses presses;

// Reads what the terminal has: false at the end of input. A read that finds
// nothing after all (interrupted, or the descriptor non-blocking) feeds
// nothing; one that fails ends the game.
bool read_more() {
  char chunk[256];
  const ssize_t got = ::read(terminal::keyboard_fd(), chunk, sizeof chunk);
  if (got > 0) {
    decoder.feed(std::string_view(chunk, static_cast<std::size_t>(got)));
  } else if (got == 0) {
    return false;
  } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
    console::end_on_failure(console::keyboard_unreadable, errno);
  }
  return true;
}

// The next key press, waiting as long as it takes. A key cut short waits
// for its rest at most the decoder's gap. False at the end of input.
bool next_key(Key& key) {
  for (;;) {
    if (std::optional<Key> ready = decoder.next()) {
      key = std::move(*ready);
      return true;
    }
    const bool cut_short = decoder.incomplete();
    const bool readable =
        cut_short ? blocking::readable_within(terminal::keyboard_fd(), KeyDecoder::gap_ms)
                  : blocking::until_readable(terminal::keyboard_fd());
    if (!readable && cut_short) {
      decoder.gap_elapsed();
    } else if (!readable) {
      console::end_on_failure(console::keyboard_unreadable, errno);
    } else if (!read_more()) {
      return false;
    }
  }
}

void echo(const std::string& text) { write_all(terminal::keyboard_fd(), text.data(), text.size()); }

LineEditor::Keys editing_keys() {
  const termios& user = terminal::user_settings();
  return {user.c_cc[VERASE], user.c_cc[VKILL], user.c_cc[VWERASE], user.c_cc[VEOF]};
}

LineEditor::Window window() {
  const terminal::WindowSize size = terminal::window_size();
  return {size.columns, size.rows};
}

// Keeps the line being typed on the screen that a resume paints again.
class LineOnScreen {
 public:
  explicit LineOnScreen(LineEditor& editor) { screen_output::set_line_in_progress(&editor); }
  ~LineOnScreen() { screen_output::set_line_in_progress(nullptr); }
  LineOnScreen(const LineOnScreen&) = delete;
  LineOnScreen& operator=(const LineOnScreen&) = delete;
};

}  // namespace

bool read_key_press() {
  for (Key key; next_key(key);) {
    if (presses.is_new_press(key.kind == Key::Kind::character ? key.bytes : "")) return true;
  }
  return false;
}

std::size_t read_line(char* into, std::size_t size) {
  const LineEditor::Window start = window();
  LineEditor editor(editing_keys(), screen_output::cursor_row(), start.columns,
                    terminal::output_controls(),
                    screen_output::cursor_window_row(start.columns, start.rows));
  const LineOnScreen on_screen(editor);
  for (;;) {
    Key key;
    if (!next_key(key)) return 0;
    std::string shown;
    const LineEditor::Window now = window();
    const LineEditor::Outcome outcome = editor.take(key, now, shown);
    echo(shown);
    if (outcome == LineEditor::Outcome::input_ended) return 0;
    if (outcome == LineEditor::Outcome::line_ended) {
      screen_output::remember(editor.shown(now.columns) + '\n');
      const std::size_t length = std::min(editor.line().size(), size);
      std::memcpy(into, editor.line().data(), length);
      return length;
    }
  }
}

}  // namespace keyboard
