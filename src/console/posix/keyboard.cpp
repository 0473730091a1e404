#include "console/posix/keyboard.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/failure.hpp"
#include "console/input/key_decoder.hpp"
#include "console/text/key_presses.hpp"
#include "console/input/line_editor.hpp"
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

struct CursorPosition {
  std::size_t row;
  std::size_t column;
};

// The terminal's answer to the cursor's position: CSI row ; column R.
std::optional<CursorPosition> position_report(const Key& key) {
  unsigned row = 0;
  unsigned column = 0;
  char final_byte = 0;
  if (key.kind != Key::Kind::sequence ||
      std::sscanf(key.bytes.c_str(), "\x1b[%u;%u%c", &row, &column, &final_byte) != 3 ||
      final_byte != 'R' || row == 0 || column == 0) {
    return std::nullopt;
  }
  return CursorPosition{row - 1, column - 1};
}


LineEditor* line_in_progress = nullptr;

// Keeps the line being typed for the screen that a resume paints again.
class LineOnScreen {
 public:
  explicit LineOnScreen(LineEditor& editor) { line_in_progress = &editor; }
  ~LineOnScreen() { line_in_progress = nullptr; }
  LineOnScreen(const LineOnScreen&) = delete;
  LineOnScreen& operator=(const LineOnScreen&) = delete;
};

// Where the prompt holds characters whose width is the terminal's choice,
// the terminal is asked where it ended, before the line's echo: its answer
// comes among the keys.
void ask_where_the_prompt_ends(const LineEditor& editor) {
  if (editor.prompt_width_is_terminals_choice()) echo(terminal::output_controls().report_cursor);
}

}  // namespace

bool read_key_press() {
  for (Key key; next_key(key);) {
    if (position_report(key)) continue;  // a late answer to a line's question
    if (presses.is_new_press(key.kind == Key::Kind::character ? key.bytes : "")) return true;
  }
  return false;
}

std::size_t read_line(char* into, std::size_t size) {
  const LineEditor::Window start = window();
  LineEditor editor(editing_keys(), screen_output::cursor_row(), start.columns,
                    terminal::output_controls(),
                    screen_output::cursor_window_row(start.columns, start.rows));
  ask_where_the_prompt_ends(editor);
  const LineOnScreen on_screen(editor);
  for (;;) {
    Key key;
    if (!next_key(key)) return 0;
    if (const std::optional<CursorPosition> position = position_report(key)) {
      editor.prompt_ends_at(position->row, position->column, window().columns);
      continue;
    }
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

void paint_line_again() {
  if (line_in_progress == nullptr) return;
  const LineEditor::Window now = window();
  line_in_progress->rewrap(screen_output::cursor_row(), now.columns,
                           screen_output::cursor_window_row(now.columns, now.rows));
  ask_where_the_prompt_ends(*line_in_progress);
  echo(line_in_progress->shown(now.columns));
}

}  // namespace keyboard
