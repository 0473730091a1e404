#include "console/screen/shown_screen.hpp"

#include <algorithm>

std::string ShownScreen::write(std::string_view text, std::size_t width, std::size_t rows) {
  memory_.add(text.data(), text.size(), rows);
  return layout_.write(text, width);
}

void ShownScreen::typed(std::string_view shown, std::size_t width, std::size_t rows) {
  memory_.add(shown.data(), shown.size(), rows);
  layout_.went_on(shown, width);
}

void ShownScreen::clear() {
  memory_.clear();
  layout_.clear();
}

std::size_t ShownScreen::cursor_window_row(std::size_t width, std::size_t rows) const {
  // Rows that scrolled past the top leave the cursor on the bottom one.
  return std::min(layout_.rows_above_cursor(width), std::max<std::size_t>(rows, 1) - 1);
}

std::string ShownScreen::painted_again(std::size_t width) {
  layout_.clear();
  // In one piece, every row is laid out whole: no cursor moves.
  return layout_.write(memory_.text(), width);
}
