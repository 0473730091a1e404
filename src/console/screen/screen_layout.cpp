#include "console/screen/screen_layout.hpp"

#include "console/screen/row_layout.hpp"
#include "console/text/text_cells.hpp"

std::string ScreenLayout::write(std::string_view text, std::size_t width) {
  std::string out;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t line_break = text.find('\n', at);
    const std::size_t end = line_break == std::string_view::npos ? text.size() : line_break;
    out += add_to_row(text.substr(at, end - at), width);
    if (line_break == std::string_view::npos) break;
    out += '\n';
    end_row(width);
    at = line_break + 1;
  }
  return out;
}

void ScreenLayout::went_on(std::string_view text, std::size_t width) {
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t line_break = text.find('\n', at);
    const std::size_t end = line_break == std::string_view::npos ? text.size() : line_break;
    const std::string_view piece = text.substr(at, end - at);
    row_ += piece;
    if (shown_.empty()) shown_.emplace_back();
    shown_.back() += piece;
    if (line_break == std::string_view::npos) break;
    end_row(width);
    at = line_break + 1;
  }
}

std::string ScreenLayout::line_ended(std::string_view line, std::size_t width, std::size_t rows) {
  went_on(line, width);
  std::string out;
  // Laid out as a fresh paint lays it out, where the terminal wrapped the
  // line or the room kept for it broke the prompt otherwise. Where the row
  // holds a character whose width is the terminal's choice, the rows it
  // takes on the window are not known for sure: left as shown.
  if (!shown_.empty() && moves_.available() && !text_cells::width_is_terminals_choice(row_)) {
    std::vector<std::string> laid = row_layout::lay_out(row_, width);
    // Up from the row after the line to the row's first.
    std::size_t above = 0;
    for (const std::string& row : shown_) above += text_cells::row_after(row, width) + 1;
    if (laid != shown_ && above < rows) {
      out = moves_.up(above) + written_again_here(laid) + '\n';
      shown_ = std::move(laid);
    }
  }
  end_row(width);
  return out;
}

void ScreenLayout::clear() {
  row_.clear();
  shown_.clear();
  rows_before_ = 0;
  room_ = 0;
}

std::string ScreenLayout::leave_room(std::size_t room, std::size_t width) {
  room_ = room;
  if (shown_.empty() || !moves_.available()) return {};
  std::vector<std::string> laid = row_layout::lay_out(row_, width, room_);
  if (laid == shown_) return {};
  std::string out = written_again(laid);
  shown_ = std::move(laid);
  return out;
}

std::string ScreenLayout::written_again(const std::vector<std::string>& laid) const {
  std::string out;
  if (shown_.size() > 1) out += moves_.up(shown_.size() - 1);
  return out + written_again_here(laid);
}

std::string ScreenLayout::written_again_here(const std::vector<std::string>& laid) const {
  std::string out = moves_.to_column(0);
  out += moves_.erase_to_end();
  for (std::size_t k = 0; k < laid.size(); ++k) {
    if (k > 0) out += '\n';
    out += laid[k];
  }
  return out;
}

std::size_t ScreenLayout::rows_above_cursor(std::size_t width) const {
  std::size_t rows = rows_before_;
  for (std::size_t k = 0; k < shown_.size(); ++k) {
    rows += text_cells::row_after(shown_[k], width) + (k + 1 < shown_.size() ? 1 : 0);
  }
  return rows;
}

void ScreenLayout::end_row(std::size_t width) {
  // A line break after a row's last glyph goes one row down, as after any other.
  for (const std::string& row : shown_) rows_before_ += text_cells::row_after(row, width) + 1;
  if (shown_.empty()) ++rows_before_;
  row_.clear();
  shown_.clear();
  room_ = 0;
}

const std::string& ScreenLayout::shown_row() const {
  static const std::string none;
  return shown_.empty() ? none : shown_.back();
}

std::string ScreenLayout::add_to_row(std::string_view piece, std::size_t width) {
  if (piece.empty()) return {};
  row_ += piece;
  std::vector<std::string> laid = row_layout::lay_out(row_, width, room_);
  // Where the new layout only goes on from the old one, only the rest is sent.
  bool extends = laid.size() >= shown_.size();
  for (std::size_t k = 0; extends && k < shown_.size(); ++k) {
    const bool last = k + 1 == shown_.size();
    extends = last ? laid[k].starts_with(shown_[k]) : laid[k] == shown_[k];
  }
  std::string out;
  std::size_t from = 0;
  if (extends && !shown_.empty()) {
    from = shown_.size() - 1;
    out += laid[from].substr(shown_[from].size());
    ++from;
  } else if (!shown_.empty() && moves_.available()) {
    out += written_again(laid);
    from = laid.size();
  } else if (!shown_.empty()) {
    // No cursor moves: the piece goes on as it is.
    laid = shown_;
    laid.back() += piece;
    out.append(piece);
    from = laid.size();
  }
  for (std::size_t k = from; k < laid.size(); ++k) {
    if (k > 0) out += '\n';
    out += laid[k];
  }
  shown_ = std::move(laid);
  return out;
}
