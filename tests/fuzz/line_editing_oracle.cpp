#include "fuzz/line_editing_oracle.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/input/key_decoder.hpp"
#include "console/input/line_editor.hpp"
#include "support/virtual_terminal.hpp"

namespace {

constexpr LineEditor::Keys keys{0x7f, 0x15, 0x17, 0x04};  // DEL, ^U, ^W, ^D
constexpr std::uint8_t pause_byte = 0xff;
constexpr std::string_view paste_marks[] = {"\x1b[200~", "\x1b[201~"};

// The line a terminal's own line mode would hold after each key: the
// oracle, written apart from the editor.
class LineModel {
 public:
  // False once the line or the input has ended.
  bool take(const Key& key) {
    if (key.kind == Key::Kind::character) {
      append(key.bytes);
    } else if (key.kind == Key::Kind::control) {
      take_control(static_cast<unsigned char>(key.bytes[0]));
    }
    return !ended_;
  }
  const std::string& line() const { return line_; }
  bool input_ended() const { return input_ended_; }

 private:
  void take_control(unsigned char byte) {
    if (byte == '\n' || byte == '\r') {
      line_ += '\n';
      ended_ = true;
    } else if (byte == keys.end_of_file) {
      ended_ = input_ended_ = line_.empty();
    } else if (byte == keys.erase || byte == '\b') {
      if (!line_.empty()) line_.pop_back();
    } else if (byte == keys.kill) {
      line_.clear();
    } else if (byte == keys.word_erase) {
      while (!line_.empty() && (line_.back() == ' ' || line_.back() == '\t')) line_.pop_back();
      while (!line_.empty() && line_.back() != ' ' && line_.back() != '\t') line_.pop_back();
    } else {
      append(std::string(1, static_cast<char>(byte)));
    }
  }
  void append(const std::string& bytes) {
    if (line_.size() + bytes.size() <= LineEditor::longest_line) line_ += bytes;
  }

  std::string line_;
  bool ended_ = false;
  bool input_ended_ = false;
};

// What a line of ASCII shows as after `start` cells of a row `width` wide:
// a control as ^A, a tab as blanks to the next stop.
std::string shown(std::string_view line, std::size_t start, std::size_t width) {
  std::string out;
  std::size_t cell = start;
  for (const char byte : line) {
    if (byte == '\n') break;
    std::string glyphs(1, byte);
    if (byte == '\t') {
      const std::size_t column = cell % width;
      glyphs.assign(std::min(8 - column % 8, width - column), ' ');
    } else if (static_cast<unsigned char>(byte) < 0x20) {
      glyphs = "^";
      glyphs += static_cast<char>(byte ^ 0x40);
    }
    out += glyphs;
    cell += glyphs.size();
  }
  return out;
}

// The rows from the window's top to the cursor, and the cursor's column,
// a full row waiting to wrap counted as the start of the next.
struct Seen {
  std::vector<std::string> rows;
  std::size_t column;
};

Seen seen(const VirtualTerminal& terminal) {
  Seen view;
  for (std::size_t row = 0; row <= terminal.cursor_row(); ++row) {
    view.rows.push_back(terminal.row(row));
  }
  view.column = terminal.cursor_column();
  if (terminal.wrap_pending()) {
    view.rows.emplace_back();
    view.column = 0;
  }
  return view;
}

std::string rows_text(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += "|" + row + "|\n";
  return text;
}

// The window against a fresh one that was sent the same text whole: from
// the cursor up, the rows of the line and the prompt's last as there; the
// rows above them the same too, or all blank (the editor cleared the
// window to show a line whose start had scrolled off); nothing below.
std::string compare(const VirtualTerminal& window, const VirtualTerminal& whole,
                    std::size_t line_rows) {
  const Seen actual = seen(window);
  const Seen expected = seen(whole);
  std::string fault;
  if (actual.column != expected.column) fault = "the cursor's column differs";
  for (std::size_t below = window.cursor_row() + 1; below < window.rows(); ++below) {
    if (!window.row(below).empty()) fault = "text below the cursor";
  }
  bool above_blank = true;
  bool above_same = true;
  for (std::size_t up = 0; up < actual.rows.size(); ++up) {
    const std::string& row = actual.rows[actual.rows.size() - 1 - up];
    const std::string want =
        up < expected.rows.size() ? expected.rows[expected.rows.size() - 1 - up] : "";
    if (up <= line_rows) {
      if (row != want) fault = "a row of the prompt or the line differs";
    } else {
      above_same = above_same && row == want;
      above_blank = above_blank && row.empty();
    }
  }
  if (!above_same && !above_blank) fault = "the text above the prompt is neither kept nor cleared";
  if (fault.empty()) return fault;
  return fault + "\nwindow:\n" + rows_text(actual.rows) + "expected:\n" + rows_text(expected.rows);
}

// Whether `keys` is `fed` less some whole paste marks.
bool same_bytes_less_marks(std::string_view fed, std::string_view taken) {
  std::vector<std::vector<bool>> known(fed.size() + 1, std::vector<bool>(taken.size() + 1));
  std::vector<std::vector<bool>> result = known;
  const auto match = [&](auto& self, std::size_t f, std::size_t k) -> bool {
    if (f == fed.size()) return k == taken.size();
    if (known[f][k]) return result[f][k];
    bool found = k < taken.size() && fed[f] == taken[k] && self(self, f + 1, k + 1);
    for (const std::string_view mark : paste_marks) {
      if (!found && fed.substr(f).starts_with(mark)) found = self(self, f + mark.size(), k);
    }
    known[f][k] = true;
    result[f][k] = found;
    return found;
  };
  return match(match, 0, 0);
}

}  // namespace

std::string check_line_editing(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return {};
  const std::size_t columns = 4 + data[0] % 77;
  const std::size_t rows = 2 + data[1] % 24;
  const std::size_t rows_above = data[2] % (rows + 2);
  const std::string prompt(data[3] % (2 * columns + 1), '>');

  // Rows of the game's text, some wider than the window, then the prompt.
  std::string before;
  for (std::size_t row = 0; row < rows_above; ++row) {
    before += std::string(1 + row * 7 % (columns + 3), static_cast<char>('a' + row % 26)) + '\n';
  }
  VirtualTerminal window(columns, rows);
  window.write(before + prompt);
  const XtermMoves xterm;
  // The editor is told the prompt's last row, as the backends tell it.
  const std::size_t prompt_rows = prompt.empty() ? 0 : (prompt.size() - 1) / columns;
  std::optional<LineEditor> editor;
  const auto new_editor = [&] {
    editor.emplace(keys, prompt.substr(prompt_rows * columns), columns, xterm,
                   window.cursor_row());
  };
  new_editor();
  LineModel model;
  KeyDecoder decoder;
  std::string fed;
  std::string decoded;

  // Every whole key to the editor and the model; false once input ended.
  const auto take_keys = [&]() -> std::string {
    while (std::optional<Key> key = decoder.next()) {
      decoded += key->bytes;
      std::string echo;
      const LineEditor::Outcome outcome = editor->take(*key, {columns, rows}, echo);
      window.write(echo);
      const bool editing = model.take(*key);
      if (editor->line() != model.line()) {
        return "the editor's line is \"" + editor->line() + "\", a terminal's \"" + model.line() +
               "\"";
      }
      if (editing != (outcome == LineEditor::Outcome::editing) ||
          model.input_ended() != (outcome == LineEditor::Outcome::input_ended)) {
        return "the editor ended the line where a terminal would not, or the other way";
      }
      if (model.input_ended()) return {};
      // The same text sent whole to a window tall enough never to scroll.
      const std::string line_shown = shown(model.line(), prompt.size(), columns) +
                                     (editing ? "" : "\n");
      VirtualTerminal whole(columns, 4 + (before.size() + prompt.size() + line_shown.size()) * 2);
      whole.write(before + prompt);
      const std::size_t prompt_row = whole.cursor_row();
      whole.write(line_shown);
      const std::size_t line_rows = seen(whole).rows.size() - 1 - prompt_row;
      if (std::string fault = compare(window, whole, line_rows); !fault.empty()) return fault;
      if (!editing) {
        // The game reads its next line after the same prompt.
        before += prompt + line_shown;
        window.write(prompt);
        new_editor();
        model = LineModel();
      }
    }
    return {};
  };

  for (std::size_t at = 4; at < size && !model.input_ended(); ++at) {
    if (data[at] == pause_byte) {
      decoder.gap_elapsed();
    } else {
      // Bytes of ASCII alone: the model terminal shows no other.
      const char byte = static_cast<char>(data[at] & 0x7f);
      fed += byte;
      decoder.feed(std::string_view(&byte, 1));
    }
    if (std::string fault = take_keys(); !fault.empty()) return fault;
  }
  decoder.gap_elapsed();
  if (std::string fault = take_keys(); !fault.empty()) return fault;
  // What the decoder has not handed out yet is still its own.
  if (!model.input_ended() && !decoder.incomplete() && !same_bytes_less_marks(fed, decoded)) {
    return "the keys are not the bytes typed, paste marks aside";
  }
  return {};
}
