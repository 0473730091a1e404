#include "console/posix/keyboard.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "console/failure.hpp"
#include "console/posix/blocking.hpp"
#include "console/posix/key_decoder.hpp"
#include "console/posix/line_editor.hpp"
#include "console/posix/screen_output.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/write_all.hpp"

namespace keyboard {
namespace {

// The bytes of one key arrive together; a longer gap means a new key press.
constexpr int sequence_gap_ms = 30;

std::string queued;  // read from the terminal, not used yet

// False at the end of input; a keyboard that cannot be read is a failure.
bool fill_queue() {
  char chunk[256];
  for (;;) {
    if (!blocking::until_readable(terminal::keyboard_fd())) {
      console::end_on_failure(console::keyboard_unreadable, errno);
    }
    const ssize_t got = ::read(terminal::keyboard_fd(), chunk, sizeof chunk);
    if (got > 0) {
      queued.append(chunk, static_cast<std::size_t>(got));
      return true;
    }
    if (got == 0) return false;
    if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
      console::end_on_failure(console::keyboard_unreadable, errno);
    }
  }
}

int take_byte() {
  const auto byte = static_cast<unsigned char>(queued.front());
  queued.erase(0, 1);
  return byte;
}

class QueuedKeyBytes : public KeyBytes {
 public:
  int next_soon() override {
    const bool arrived = !queued.empty() ||
                         (blocking::readable_within(terminal::keyboard_fd(), sequence_gap_ms) &&
                          fill_queue());
    return arrived ? take_byte() : -1;
  }
  void put_back(int byte) override { queued.insert(queued.begin(), static_cast<char>(byte)); }
};

// False at the end of input.
bool next_key(Key& key) {
  do {
    if (queued.empty() && !fill_queue()) return false;
    QueuedKeyBytes rest;
    key = decode_key(static_cast<unsigned char>(take_byte()), rest);
  } while (is_paste_marker(key));
  return true;
}

void echo(const std::string& text) { write_all(terminal::keyboard_fd(), text.data(), text.size()); }

LineEditor::Keys editing_keys() {
  const termios& user = terminal::user_settings();
  return {user.c_cc[VERASE], user.c_cc[VKILL], user.c_cc[VWERASE], user.c_cc[VEOF]};
}

std::size_t window_width() { return terminal::window_size().columns; }

// Keeps the line being typed on the screen that a resume paints again.
class LineOnScreen {
 public:
  explicit LineOnScreen(const LineEditor& editor) { screen_output::set_line_in_progress(&editor); }
  ~LineOnScreen() { screen_output::set_line_in_progress(nullptr); }
  LineOnScreen(const LineOnScreen&) = delete;
  LineOnScreen& operator=(const LineOnScreen&) = delete;
};

}  // namespace

bool read_key_press() {
  Key key;
  return next_key(key);
}

std::size_t read_line(char* into, std::size_t size) {
  LineEditor editor(editing_keys(), screen_output::cursor_column(window_width()),
                    terminal::output_controls());
  const LineOnScreen on_screen(editor);
  for (;;) {
    Key key;
    if (!next_key(key)) return 0;
    std::string shown;
    const std::size_t width = window_width();
    const LineEditor::Outcome outcome = editor.take(key, width, shown);
    echo(shown);
    if (outcome == LineEditor::Outcome::input_ended) return 0;
    if (outcome == LineEditor::Outcome::line_ended) {
      screen_output::remember(editor.shown(width) + '\n');
      const std::size_t length = std::min(editor.line().size(), size);
      std::memcpy(into, editor.line().data(), length);
      return length;
    }
  }
}

}  // namespace keyboard
