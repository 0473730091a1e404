/*
 * Shows text in a window that can change size: write remembers it unfiltered, then sends it
 * through the blank-row filter and the layout. Since the memory keeps the dropped blank rows too,
 * fitted and painted_again can lay the whole screen out afresh at another width or blank-row
 * level. Both replace keep_ and the filter together before replaying the text, then work out
 * scrolled_ anew.
 */
#include "console/screen/shown_screen.hpp"

#include <algorithm>

#include "console/text/text_cells.hpp"

std::string ShownScreen::write(std::string_view text, std::size_t width, std::size_t rows) {
  width_ = width;
  memory_.add(text.data(), text.size(), rows);
  std::string shown = layout_.write(blank_rows_.pass(text), width);
  note_scrolling(layout_.rows_above_cursor(width) + 1, rows);
  return shown;
}

std::string ShownScreen::leave_room(std::size_t room, std::size_t width, std::size_t rows) {
  std::string shown = layout_.leave_room(room, width);
  note_scrolling(layout_.rows_above_cursor(width) + 1, rows);
  return shown;
}

void ShownScreen::note_scrolling(std::size_t rows_shown, std::size_t rows) {
  // Once set, this stays set until a clear or a full layout, even if the screen later takes fewer
  // rows.
  scrolled_ = scrolled_ || rows_shown > rows;
}

ShownScreen::LineEnd ShownScreen::line_ended(std::string_view shown, bool scrolled,
                                             std::size_t width, std::size_t rows) {
  scrolled_ = scrolled_ || scrolled;
  memory_.add(shown.data(), shown.size(), rows);
  memory_.add("\n", 1, rows);
  // The prompt's row holds text: its line break is no blank row's.
  const std::string line = blank_rows_.pass(shown);
  // The break is already echoed, so the result is dropped: the call only moves the filter on to a
  // new row.
  blank_rows_.pass("\n");
  // The echo's rows and its line break's, before the row is laid out again.
  const std::string& prompt = layout_.shown_row();
  // The 2 stands for the cursor's row and the one its line break opens: with 5 rows above and no
  // wrapping, 5 + 0 + 2 = 7. Measured now because line_ended empties the shown row.
  note_scrolling(layout_.rows_above_cursor(width) + text_cells::row_after(prompt + line, width) -
                     text_cells::row_after(prompt, width) + 2,
                 rows);
  LineEnd end{layout_.line_ended(line, width, rows), false};
  // Checked after the row has ended, when the layout's room is back to 0.
  end.paint_again = scrolled_ || fewest_dropped(width, rows) != keep_;
  return end;
}

void ShownScreen::clear() {
  memory_.clear();
  layout_.clear();
  keep_ = BlankRows::all;
  blank_rows_ = BlankRowFilter(keep_);
  scrolled_ = false;
}

std::size_t ShownScreen::cursor_window_row(std::size_t width, std::size_t rows) const {
  // Rows that scrolled past the top leave the cursor on the bottom one.
  return std::min(layout_.rows_above_cursor(width), std::max<std::size_t>(rows, 1) - 1);
}

std::optional<std::string> ShownScreen::fitted(std::size_t width, std::size_t rows) {
  if (layout_.rows_above_cursor(width) < rows || keep_ == BlankRows::none) return std::nullopt;
  // BlankRows runs from keeping the most to keeping none, so max can only drop more rows here;
  // painted_again can also bring them back.
  const BlankRows keep = std::max(keep_, fewest_dropped(width, rows));
  if (keep == keep_) return std::nullopt;
  keep_ = keep;
  blank_rows_ = BlankRowFilter(keep_);
  std::string shown = lay_out(layout_, blank_rows_, width);
  scrolled_ = false;
  note_scrolling(layout_.rows_above_cursor(width) + 1, rows);
  return shown;
}

bool ShownScreen::laid_out_otherwise(std::size_t width, std::size_t rows) const {
  return width != width_ || fewest_dropped(width, rows) != keep_;
}

std::string ShownScreen::painted_again(std::size_t width, std::size_t rows) {
  width_ = width;
  keep_ = fewest_dropped(width, rows);
  blank_rows_ = BlankRowFilter(keep_);
  std::string shown = lay_out(layout_, blank_rows_, width);
  scrolled_ = false;
  note_scrolling(layout_.rows_above_cursor(width) + 1, rows);
  return shown;
}

BlankRows ShownScreen::fewest_dropped(std::size_t width, std::size_t rows) const {
  static const NoCursorMoves no_moves;
  for (const BlankRows keep : {BlankRows::all, BlankRows::none_leading, BlankRows::one_per_run}) {
    // A throwaway layout: only its row count matters, and the shown one stays untouched.
    ScreenLayout trial(no_moves);
    BlankRowFilter blank_rows(keep);
    lay_out(trial, blank_rows, width);
    if (trial.rows_above_cursor(width) < rows) return keep;
  }
  return BlankRows::none;
}

std::string ShownScreen::lay_out(ScreenLayout& layout, BlankRowFilter& blank_rows,
                                 std::size_t width) const {
  // Read before the clear, which zeroes it when `layout` is layout_ itself.
  const std::size_t room = layout_.room();
  layout.clear();
  // In one piece, every row is laid out whole: no cursor moves. The
  // cursor's row keeps the room its answer takes.
  const std::string_view text = memory_.text();
  const std::size_t cursor_row = text.rfind('\n') + 1;  // 0 when there is one row
  std::string out = layout.write(blank_rows.pass(text.substr(0, cursor_row)), width);
  // Must follow the first write, whose row ends reset the room, and precede the cursor's row,
  // which is laid out with it.
  out += layout.leave_room(room, width);
  out += layout.write(blank_rows.pass(text.substr(cursor_row)), width);
  return out;
}
