/*
 * Turns typed bytes, one at a time, into a line and the echo that shows it. Each byte passes the
 * escape-sequence state first, then the editing keys, and only then counts as text. Erasing
 * changes the stored line and writes it again from the saved cursor, so the caller must send
 * start_echo before any other echo.
 */
#include "console/posix/line_editor.hpp"

namespace {

constexpr unsigned char escape = 0x1b;
constexpr unsigned char backspace = 0x08;
constexpr unsigned char delete_key = 0x7f;

// A key set to zero is switched off in the terminal's settings.
bool is_key(unsigned char byte, unsigned char key) { return key != 0 && byte == key; }

bool is_utf8_continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

// Save and restore the cursor: an erased tab or wide letter then needs no
// column arithmetic, the line is simply written again from its start.
constexpr char save_cursor[] = "\x1b" "7";
constexpr char restore_cursor_and_clear[] = "\x1b" "8" "\x1b[J";

}  // namespace

const char* LineEditor::start_echo() { return save_cursor; }

LineEditor::Outcome LineEditor::take(unsigned char byte, std::string& echo) {
  // Must come first, or the "[A" of an arrow key would be typed into the line.
  if (skip_escape(byte)) return Outcome::editing;
  if (byte == '\n' || byte == '\r') {
    line_ += '\n';
    echo += '\n';
    return Outcome::line_ended;
  }
  if (is_key(byte, keys_.end_of_file)) {
    return line_.empty() ? Outcome::input_ended : Outcome::editing;
  }
  // Both usual codes erase, even when the terminal's own erase key is another or switched off.
  if (is_key(byte, keys_.erase) || byte == backspace || byte == delete_key) {
    erase_last_character();
    redraw(echo);
  } else if (is_key(byte, keys_.kill)) {
    line_.clear();
    redraw(echo);
  } else if (is_key(byte, keys_.word_erase)) {
    erase_last_word();
    // The limit counts bytes and spares the line break, so an ended line holds up to 4096.
    redraw(echo);
  } else if ((byte >= 0x20 || byte == '\t') && line_.size() < longest_line) {
    line_ += static_cast<char>(byte);
    echo += static_cast<char>(byte);
  }
  return Outcome::editing;
}

// Arrows, function keys and Alt combinations arrive as escape sequences.
bool LineEditor::skip_escape(unsigned char byte) {
  switch (escape_) {
    case Escape::none:
      if (byte != escape) return false;
      escape_ = Escape::started;
      return true;
    case Escape::started:
      escape_ = byte == '[' ? Escape::control_sequence
                : byte == 'O' ? Escape::single_shift
                              : Escape::none;
      return true;
    case Escape::control_sequence:
      // Parameters keep the state: in Esc [ 3 ~ the 3 (0x33) is swallowed and the ~ (0x7e) ends
      // it.
      if (byte >= 0x40 && byte <= 0x7e) escape_ = Escape::none;
      return true;
    case Escape::single_shift:
      escape_ = Escape::none;
      return true;
  }
  return false;
}

// Drops continuation bytes, then the lead byte: C3 A8 goes as one character.
void LineEditor::erase_last_character() {
  while (!line_.empty() && is_utf8_continuation(line_.back())) line_.pop_back();
  if (!line_.empty()) line_.pop_back();
}

// Trailing blanks go first, then the word: "ab cd " becomes "ab ".
void LineEditor::erase_last_word() {
  while (!line_.empty() && (line_.back() == ' ' || line_.back() == '\t')) line_.pop_back();
  while (!line_.empty() && line_.back() != ' ' && line_.back() != '\t') line_.pop_back();
}

void LineEditor::redraw(std::string& echo) const {
  echo += restore_cursor_and_clear;
  echo += line_;
}
