#include "support/model_port.hpp"

#include <algorithm>
#include <cstring>

platform::Read ModelPort::read(char* into, std::size_t size, int timeout_ms) {
  while (!script_.empty()) {
    Step& step = script_.front();
    if (std::holds_alternative<Pause>(step)) {
      script_.pop_front();
      if (timeout_ms >= 0) return {platform::Event::nothing, 0};
    } else if (const auto* resize = std::get_if<Resize>(&step)) {
      columns_ = resize->columns;
      rows_ = resize->rows;
      screen_.resize(columns_, rows_);
      script_.pop_front();
      return {platform::Event::window_changed, 0};
    } else {
      std::string& bytes = std::get<std::string>(step);
      const std::size_t taken = std::min(size, bytes.size());
      std::memcpy(into, bytes.data(), taken);
      bytes.erase(0, taken);
      if (bytes.empty()) script_.pop_front();
      return {platform::Event::typed, taken};
    }
  }
  return {platform::Event::ended, 0};
}

bool ModelPort::show(std::string_view bytes) {
  shown_ += bytes;
  screen_.write(bytes);
  return true;
}

namespace platform {

Read read(char* into, std::size_t size, int timeout_ms) {
  return ModelPort::current->read(into, size, timeout_ms);
}
bool show(std::string_view bytes) { return ModelPort::current->show(bytes); }
void echo(std::string_view bytes) { ModelPort::current->show(bytes); }
Window window() { return ModelPort::current->window(); }
bool shows_window() { return true; }
bool window_is_ours() { return true; }
std::string_view clear() { return "\x1b[H\x1b[2J"; }
const CursorMoves& moves() { return ModelPort::current->moves(); }
LineEditor::Keys editing_keys() { return {0x7f, 0x15, 0x17, 0x04}; }  // DEL, ^U, ^W, ^D
std::optional<Cursor> cursor_known() { return std::nullopt; }

}  // namespace platform
