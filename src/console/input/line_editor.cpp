#include "console/input/line_editor.hpp"

#include <algorithm>
#include <utility>

#include "console/text/text_cells.hpp"
#include "console/text/utf8.hpp"

namespace {

constexpr unsigned char backspace = 0x08;
constexpr unsigned char delete_key = 0x7f;
constexpr std::size_t tab_width = 8;
// The base Unicode shows a mark on when it has none.
constexpr char dotted_circle[] = "\xe2\x97\x8c";
constexpr std::string_view zero_width_joiner = "\xe2\x80\x8d";

// A key set to zero is switched off in the terminal's settings.
bool is_key(unsigned char byte, unsigned char key) { return key != 0 && byte == key; }

struct Shown {
  std::string text;
  std::size_t cells;
  bool one_glyph = false;  // its cells go on one row: a wide letter
};

// What one code point shows as: a control as ^A, a C1 control or a byte that
// is no UTF-8 as "?", since either would be a command to the terminal; any
// other as itself, in the cells the terminal gives it.
Shown glyphs(const std::string& text, std::size_t at, const text_cells::CodePoint& code_point) {
  const std::int32_t value = code_point.value;
  if (value >= 0 && value < 0x80 && utf8::is_c0_control(static_cast<unsigned char>(value))) {
    return {{'^', static_cast<char>(value ^ 0x40)}, 2};
  }
  if (value < 0 || (value >= 0x80 && value <= 0x9f)) return {"?", 1};
  const std::size_t cells = text_cells::width(value);
  return {text.substr(at, code_point.size), cells, cells > 1};
}

// The most cells a terminal draws a code point in: a flag's letters are one
// cell each to some, two (an emoji's) to those that go by how it looks.
std::size_t most_cells(std::int32_t code_point) {
  constexpr std::int32_t first_flag_letter = 0x1f1e6;
  constexpr std::int32_t last_flag_letter = 0x1f1ff;
  if (code_point < 0) return 1;
  if (code_point >= first_flag_letter && code_point <= last_flag_letter) return 2;
  return text_cells::width(code_point);
}

// The row of the cursor after `cells` cells. A full row keeps the
// cursor on its last column until the next character wraps it.
std::size_t row_after(std::size_t cells, std::size_t width) {
  return cells == 0 ? 0 : (cells - 1) / width;
}

}  // namespace

LineEditor::LineEditor(Keys keys, std::string prompt, std::size_t width,
                       const CursorMoves& moves, std::size_t row)
    : keys_(keys), moves_(moves), prompt_(std::move(prompt)) {
  rewrap(width, row);
}

void LineEditor::rewrap(std::size_t width, std::size_t row) {
  width = std::max<std::size_t>(width, 1);
  start_ = text_cells::column_after(prompt_, width);
  end_width_ = 0;
  at_row_start_ = false;
  // The line is shown from the prompt on: the cursor is as many rows lower.
  window_row_ = row == bottom_row ? row : row + row_after(end(width), width);
}

void LineEditor::rewrap(std::string prompt, std::size_t width, std::size_t row) {
  prompt_ = std::move(prompt);
  rewrap(width, row);
}

void LineEditor::prompt_ends_at(std::size_t row, std::size_t column, std::size_t width) {
  width = std::max<std::size_t>(width, 1);
  // A full row's cursor waits on its last column: the count tells the two apart.
  if (!(column + 1 == width && start_ == width)) start_ = std::min(column, width);
  end_width_ = 0;
  at_row_start_ = false;
  window_row_ = row + row_after(end(width), width);
}

bool LineEditor::prompt_width_is_terminals_choice() const {
  for (std::size_t at = 0; at < prompt_.size();) {
    const std::size_t size = text_cells::cluster_size(prompt_, at);
    if (text_cells::width_is_terminals_choice(std::string_view(prompt_).substr(at, size))) {
      return true;
    }
    at += size;
  }
  return false;
}

std::string LineEditor::prompt_as_counted(std::size_t width) {
  if (!moves_.available()) return {};
  width = std::max<std::size_t>(width, 1);
  std::string out = moves_.to_column(0) + moves_.erase_to_end();
  start_ = render(prompt_, 0, width, &out);
  end_width_ = 0;
  at_row_start_ = false;
  return out;
}

LineEditor::Outcome LineEditor::take(const Key& key, Window window, std::string& echo) {
  window.columns = std::max<std::size_t>(window.columns, 1);
  window.rows = std::max<std::size_t>(window.rows, 1);
  // Shown again past the window's last row (after a new size, say): the
  // window scrolled.
  scrolled_ = scrolled_ || (window_row_ != bottom_row && window_row_ >= window.rows);
  window_row_ = std::min(window_row_, window.rows - 1);
  switch (key.kind) {
    case Key::Kind::character:
      append(key.bytes, window, echo);
      return Outcome::editing;
    case Key::Kind::control:
      return take_control(static_cast<unsigned char>(key.bytes[0]), window, echo);
    case Key::Kind::escape:
    case Key::Kind::sequence:
      return Outcome::editing;
  }
  return Outcome::editing;
}

LineEditor::Outcome LineEditor::take_control(unsigned char byte, Window window,
                                             std::string& echo) {
  if (byte == '\n' || byte == '\r') {
    line_ += '\n';
    // An erase back to a row's start left the cursor where a line break
    // after the full row before would: the next row starts there.
    echo += at_row_start_ ? '\r' : '\n';
    return Outcome::line_ended;
  }
  if (is_key(byte, keys_.end_of_file)) {
    return line_.empty() ? Outcome::input_ended : Outcome::editing;
  }
  if (is_key(byte, keys_.erase) || byte == backspace || byte == delete_key) {
    // What a person sees as one character: a letter with its marks, one wide letter.
    erase([](std::string& line) { line.erase(text_cells::last_cluster_start(line)); }, window,
          echo);
  } else if (is_key(byte, keys_.kill)) {
    erase([](std::string& line) { line.clear(); }, window, echo);
  } else if (is_key(byte, keys_.word_erase)) {
    erase([](std::string& line) {
      while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
      while (!line.empty() && line.back() != ' ' && line.back() != '\t') line.pop_back();
    }, window, echo);
  } else {
    append(std::string(1, static_cast<char>(byte)), window, echo);
  }
  return Outcome::editing;
}

void LineEditor::append(const std::string& bytes, Window window, std::string& echo) {
  // A full line takes nothing more, and says so: a cut that went unseen could
  // turn the line into another number, or a name into a shorter one. What
  // it refuses is a whole character: the code points that join one refused,
  // and the part of it the line already holds.
  const bool joins_refused =
      refusing_ && text_cells::last_cluster_start(refused_ + bytes) == 0;
  if (line_.size() + bytes.size() > longest_ || joins_refused) {
    if (!refusing_) echo += '\a';
    if (!joins_refused) {
      refused_.clear();
      const std::size_t joined = text_cells::last_cluster_start(line_ + bytes);
      if (joined < line_.size()) {
        refused_ = line_.substr(joined);
        erase([joined](std::string& line) { line.erase(joined); }, window, echo);
      }
    }
    refused_ += bytes;
    refusing_ = true;
    return;
  }
  refusing_ = false;
  const std::size_t width = window.columns;
  const std::size_t old_size = line_.size();
  const std::size_t old_row = cursor_row(width);
  line_ += bytes;
  // A code point that makes the character before one whose width is the
  // terminal's choice: that character is shown again whole, in the cells
  // kept for it (no ASCII joins one).
  if (moves_.available() && static_cast<unsigned char>(bytes[0]) >= 0x80) {
    const std::size_t joined = text_cells::last_cluster_start(line_);
    if (joined < old_size && text_cells::width_is_terminals_choice(line_.substr(joined))) {
      const std::size_t cell = render(line_.substr(0, joined), start_, width, nullptr);
      write_again_from(joined, cell, old_row, window, echo);
      return;
    }
  }
  write_out(old_size, window, echo);
}

void LineEditor::write_out(std::size_t from, Window window, std::string& echo) {
  const std::size_t width = window.columns;
  const std::size_t old_end = end(width);
  const std::size_t old_row = cursor_row(width);
  end_ = render(line_.substr(from), old_end, width, &echo);
  // A mark that joins the glyph before moves no cursor.
  at_row_start_ = at_row_start_ && end_ == old_end;
  // Rows the echo went down, as far as the bottom one; below it, the window scrolls.
  const std::size_t row = window_row_ + (cursor_row(width) - old_row);
  scrolled_ = scrolled_ || row >= window.rows;
  window_row_ = std::min(row, window.rows - 1);
}

template <typename Edit>
void LineEditor::erase(Edit edit, Window window, std::string& echo) {
  const std::size_t width = window.columns;
  const std::size_t old_end = end(width);
  const std::size_t old_row = cursor_row(width);
  refusing_ = false;
  edit(line_);
  const std::size_t new_end = render(line_, start_, width, nullptr);
  if (new_end == old_end) return;
  if (!moves_.available()) {
    end_ = new_end;
    at_row_start_ = false;
    const std::size_t row_start = old_row * width;
    for (std::size_t cell = old_end; cell > std::max(new_end, row_start); --cell) echo += "\b \b";
    return;
  }
  write_again_from(line_.size(), new_end, old_row, window, echo);
}

void LineEditor::write_again_from(std::size_t from, std::size_t cell, std::size_t cursor_row,
                                  Window window, std::string& echo) {
  const std::size_t width = window.columns;
  // Back to the cell, then clear on.
  const std::size_t rows = cursor_row - cell / width;
  if (rows > window_row_) {
    show_again_from_top(window, echo);
    return;
  }
  if (rows > 0) echo += moves_.up(rows);
  echo += moves_.to_column(cell % width);
  echo += moves_.erase_to_end();
  window_row_ -= rows;
  end_ = cell;
  at_row_start_ = cell % width == 0 && cell > 0;
  write_out(from, window, echo);
}

void LineEditor::show_again_from_top(Window window, std::string& echo) {
  if (window_row_ > 0) echo += moves_.up(window_row_);
  echo += moves_.to_column(0);
  echo += moves_.erase_to_end();
  echo += prompt_;
  const std::size_t prompt_rows = text_cells::row_after(prompt_, window.columns);
  rewrap(window.columns, std::min(prompt_rows, window.rows - 1));
  echo += shown(window.columns);
  window_row_ = std::min(window_row_, window.rows - 1);
}

std::size_t LineEditor::end(std::size_t width) {
  if (width != end_width_) {  // the window was resized: the line wraps anew
    end_ = render(line_, start_, width, nullptr);
    end_width_ = width;
    at_row_start_ = false;
  }
  return end_;
}

std::size_t LineEditor::cursor_row(std::size_t width) {
  const std::size_t cells = end(width);
  return at_row_start_ ? cells / width : row_after(cells, width);
}

std::string LineEditor::shown(std::size_t width) const { return rendered(width, true); }

std::string LineEditor::as_text(std::size_t width) const { return rendered(width, false); }

std::string LineEditor::rendered(std::size_t width, bool with_moves) const {
  const bool ended = !line_.empty() && line_.back() == '\n';
  std::string out;
  render(ended ? line_.substr(0, line_.size() - 1) : line_, start_, std::max<std::size_t>(width, 1),
         &out, with_moves);
  return out;
}

std::size_t LineEditor::render(const std::string& text, std::size_t cell, std::size_t width,
                               std::string* out, bool with_moves) const {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = at + text_cells::cluster_size(text, at);
    const std::string_view cluster(text.data() + at, end - at);
    if (with_moves && moves_.available() && text_cells::width_is_terminals_choice(cluster)) {
      cell = render_terminals_choice(cluster, cell, width, out);
      at = end;
      continue;
    }
    while (at < end) {
      const text_cells::CodePoint code_point = text_cells::decode(text, at);
      cell = render_code_point(text, at, code_point, cell, width, out);
      at += code_point.size;
    }
  }
  return cell;
}

std::size_t LineEditor::render_code_point(const std::string& text, std::size_t at,
                                          const text_cells::CodePoint& code_point,
                                          std::size_t cell, std::size_t width,
                                          std::string* out) const {
  Shown shown_as;
  if (text[at] == '\t') {
    // Blanks up to the next tab stop: the cursor stays where the count says.
    const std::size_t column = cell % width;
    shown_as.cells = std::min(tab_width - column % tab_width, width - column);
    shown_as.text.assign(shown_as.cells, ' ');
    cell += shown_as.cells;
  } else {
    shown_as = glyphs(text, at, code_point);
    // A mark with nothing of the line before it would join the prompt's
    // last glyph, where no erase of the line reaches: it gets a base.
    if (shown_as.cells == 0 && cell == start_) {
      shown_as.text.insert(0, dotted_circle);
      shown_as.cells = 1;
    }
    cell = shown_as.one_glyph ? text_cells::place(cell, shown_as.cells, width)
                              : cell + shown_as.cells;
  }
  if (out != nullptr) *out += shown_as.text;
  return cell;
}

std::size_t LineEditor::render_terminals_choice(std::string_view cluster, std::size_t cell,
                                                std::size_t width, std::string* out) const {
  // Its code points' cells apart, the most any terminal gives it.
  std::size_t cells = 0;
  for (std::size_t at = 0; at < cluster.size();) {
    const text_cells::CodePoint code_point = text_cells::decode(cluster, at);
    cells += most_cells(code_point.value);
    at += code_point.size;
  }
  const std::size_t kept = std::max<std::size_t>(cells, 2);
  if (kept >= width) {  // no row holds it and the cursor after it
    if (out != nullptr) out->append(cluster);
    return cell + cells;
  }
  // On one row with room after it, blanks first where the row's end has
  // none; then the cursor goes to the end of the kept cells, wherever the
  // terminal left it.
  const std::size_t column = cell % width;
  const std::size_t blanks = column != 0 && column + kept >= width ? width - column : 0;
  cell += blanks + kept;
  if (out != nullptr) {
    out->append(blanks, ' ');
    // A joiner still waiting for what it joins shows nothing; written, some
    // terminals join whatever comes next, wherever, to the glyph before it.
    if (cluster.ends_with(zero_width_joiner)) cluster.remove_suffix(zero_width_joiner.size());
    out->append(cluster);
    *out += moves_.to_column(cell % width);
  }
  return cell;
}
