#include "console/front/screen_output.hpp"

#include <optional>
#include <string_view>

#include "console/text/text_cells.hpp"

ScreenOutput::ScreenOutput() : screen_(platform::moves()) {
  setp(buffer_, buffer_ + sizeof buffer_);
}

void ScreenOutput::start_new_screen(bool at_top) {
  screen_.clear();
  at_top_ = at_top;
}

void ScreenOutput::line_ended(const std::string& shown, bool scrolled) {
  if (!platform::shows_window()) return;
  const platform::Window window = platform::window();
  const ShownScreen::LineEnd end =
      screen_.line_ended(shown, scrolled, window.columns, window.rows);
  // The screen at rest is the one a fresh paint shows.
  if (end.paint_again && at_top_ && platform::window_is_ours()) {
    paint_again();
  } else {
    show_fitted(end.bytes);
  }
}

const std::string& ScreenOutput::cursor_row() {
  sync();
  return screen_.cursor_row();
}

std::size_t ScreenOutput::cursor_column() {
  return text_cells::column_after(cursor_row(), platform::window().columns);
}

std::size_t ScreenOutput::cursor_window_row() {
  sync();
  if (!at_top_) return LineEditor::bottom_row;
  const platform::Window window = platform::window();
  return screen_.cursor_window_row(window.columns, window.rows);
}

void ScreenOutput::paint_again() {
  if (!platform::shows_window() || !platform::window_is_ours()) return;
  sync();
  // The text is laid out again whole: rows cut by the old width rejoin.
  const std::string_view clear = platform::clear();
  at_top_ = at_top_ && !clear.empty();
  const platform::Window window = platform::window();
  platform::show(std::string(clear) + screen_.painted_again(window.columns, window.rows));
}

ScreenOutput::int_type ScreenOutput::overflow(int_type next) {
  if (sync() != 0) return traits_type::eof();
  if (!traits_type::eq_int_type(next, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(next);
    pbump(1);
  }
  return traits_type::not_eof(next);
}

bool ScreenOutput::laid_out_otherwise() {
  if (!platform::shows_window()) return false;
  sync();
  const platform::Window window = platform::window();
  return screen_.laid_out_otherwise(window.columns, window.rows);
}

void ScreenOutput::leave_room(std::size_t room) {
  // The prompt is the row the text written so far ends on.
  if (sync() != 0 || !platform::shows_window()) return;
  const platform::Window window = platform::window();
  show_fitted(screen_.leave_room(room, window.columns, window.rows));
}

int ScreenOutput::sync() {
  const std::string_view text(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(buffer_, buffer_ + sizeof buffer_);
  if (lost_) return -1;
  if (text.empty()) return 0;
  if (!platform::shows_window()) {
    lost_ = !platform::show(text);
  } else {
    const platform::Window window = platform::window();
    show_fitted(screen_.write(text, window.columns, window.rows));
  }
  return lost_ ? -1 : 0;
}

void ScreenOutput::show_fitted(std::string shown) {
  // A screen grown taller than the window it started at the top of shows
  // whole again with fewer blank rows, where it can.
  if (at_top_ && platform::window_is_ours()) {
    const platform::Window window = platform::window();
    if (const std::optional<std::string> fitted = screen_.fitted(window.columns, window.rows)) {
      shown += platform::clear();
      shown += *fitted;
    }
  }
  if (!shown.empty() && !platform::show(shown)) lost_ = true;
}
