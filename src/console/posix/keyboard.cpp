#include "console/posix/keyboard.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "console/posix/blocking.hpp"
#include "console/posix/line_editor.hpp"
#include "console/posix/screen_output.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/write_all.hpp"

namespace keyboard {
namespace {

constexpr int escape = 0x1b;
// The bytes of one key arrive together; a longer gap means a new key press.
constexpr int sequence_gap_ms = 30;

std::string queued;  // read from the terminal, not used yet

bool fill_queue() {
  char chunk[256];
  for (;;) {
    if (!blocking::until_readable(terminal::keyboard_fd())) return false;
    const ssize_t got = ::read(terminal::keyboard_fd(), chunk, sizeof chunk);
    if (got > 0) {
      queued.append(chunk, static_cast<std::size_t>(got));
      return true;
    }
    if (got == 0 || errno != EINTR) return false;
  }
}

bool arrives_within(int milliseconds) {
  return blocking::readable_within(terminal::keyboard_fd(), milliseconds);
}

int take_byte() {
  const auto byte = static_cast<unsigned char>(queued.front());
  queued.erase(0, 1);
  return byte;
}

int next_byte() { return !queued.empty() || fill_queue() ? take_byte() : -1; }

int next_byte_within(int milliseconds) {
  if (queued.empty() && !(arrives_within(milliseconds) && fill_queue())) return -1;
  return take_byte();
}

void put_back(int byte) { queued.insert(queued.begin(), static_cast<char>(byte)); }

void skip_escape_sequence() {
  const int second = next_byte_within(sequence_gap_ms);
  if (second < 0) return;  // a lone Esc
  if (second == escape) {
    put_back(second);
    return;
  }
  if (second == 'O') {  // SS3: one more byte
    next_byte_within(sequence_gap_ms);
    return;
  }
  if (second != '[') return;  // Alt with a key
  for (;;) {                  // CSI: parameters, then a final byte
    const int next = next_byte_within(sequence_gap_ms);
    if (next < 0 || (next >= 0x40 && next <= 0x7e)) return;
    if (next < 0x20 || next > 0x3f) {
      put_back(next);
      return;
    }
  }
}

int utf8_continuations(int lead) {
  if (lead >= 0xf8) return 0;
  if (lead >= 0xf0) return 3;
  if (lead >= 0xe0) return 2;
  if (lead >= 0xc0) return 1;
  return 0;
}

void skip_utf8_continuations(int count) {
  for (; count > 0; --count) {
    const int next = next_byte_within(sequence_gap_ms);
    if (next < 0) return;
    if ((next & 0xc0) != 0x80) {
      put_back(next);
      return;
    }
  }
}

void echo(const std::string& text) {
  screen_output::remember(text.data(), text.size());
  write_all(terminal::keyboard_fd(), text.data(), text.size());
}

LineEditor::Keys editing_keys() {
  const termios& user = terminal::user_settings();
  return {user.c_cc[VERASE], user.c_cc[VKILL], user.c_cc[VWERASE], user.c_cc[VEOF]};
}

}  // namespace

bool read_key_press() {
  const int first = next_byte();
  if (first < 0) return false;
  if (first == escape) {
    skip_escape_sequence();
  } else {
    skip_utf8_continuations(utf8_continuations(first));
  }
  return true;
}

std::size_t read_line(char* into, std::size_t size) {
  LineEditor editor(editing_keys());
  std::string shown = LineEditor::start_echo();
  for (;;) {
    echo(shown);
    shown.clear();
    const int byte = next_byte();
    if (byte < 0) return 0;
    switch (editor.take(static_cast<unsigned char>(byte), shown)) {
      case LineEditor::Outcome::editing:
        break;
      case LineEditor::Outcome::input_ended:
        return 0;
      case LineEditor::Outcome::line_ended: {
        echo(shown);
        const std::size_t length = std::min(editor.line().size(), size);
        std::memcpy(into, editor.line().data(), length);
        return length;
      }
    }
  }
}

}  // namespace keyboard
