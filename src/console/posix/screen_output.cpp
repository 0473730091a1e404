#include "console/posix/screen_output.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <streambuf>
#include <string>

#include "console/failure.hpp"
#include "console/line_editor.hpp"
#include "console/posix/screen_memory.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/write_all.hpp"
#include "console/text_cells.hpp"

namespace screen_output {
namespace {

class ScreenBuffer : public std::streambuf {
 public:
  ScreenBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }

  void start_new_screen(bool at_top) {
    screen_.clear();
    at_top_ = at_top;
  }

  void remember(const std::string& text) {
    if (terminal::output_is_terminal()) screen_.add(text.data(), text.size(), rows());
  }


  std::size_t cursor_column(std::size_t width) {
    sync();
    return text_cells::column_after(screen_.text(), width);
  }

  std::string cursor_row() {
    sync();
    const std::string& text = screen_.text();
    const std::size_t line_break = text.rfind('\n');
    return line_break == std::string::npos ? text : text.substr(line_break + 1);
  }

  std::size_t cursor_window_row(std::size_t width, std::size_t rows) {
    sync();
    if (!at_top_) return LineEditor::bottom_row;
    return std::min(text_cells::row_after(screen_.text(), width), rows - 1);
  }

  void repaint(const std::string& clear) {
    sync();
    // The text is written again whole: rows cut by the old width rejoin.
    write_all(STDOUT_FILENO, clear.data(), clear.size());
    at_top_ = at_top_ && !clear.empty();
    write_all(STDOUT_FILENO, screen_.text().data(), screen_.text().size());
  }

 protected:
  int_type overflow(int_type next) override {
    if (sync() != 0) return traits_type::eof();
    if (!traits_type::eq_int_type(next, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(next);
      pbump(1);
    }
    return traits_type::not_eof(next);
  }

  // -1, with errno saying why, when the text could not be written: the
  // stream goes bad, and whoever flushed it decides what follows.
  int sync() override {
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_, buffer_ + sizeof buffer_);
    if (size == 0) return 0;
    if (terminal::output_is_terminal()) screen_.add(buffer_, size, rows());
    if (write_all(STDOUT_FILENO, buffer_, size)) return 0;
    console::note_output_error(errno);
    return -1;
  }

 private:
  static std::size_t rows() { return terminal::window_size().rows; }

  char buffer_[8192];
  ScreenMemory screen_;
  bool at_top_ = false;  // the screen's text starts on the window's top row
};

// Never destroyed: std::cout is flushed at exit, after the destructors of
// ordinary statics have run. Made at start, not before main, so that running
// out of memory for it ends the game the game's way.
ScreenBuffer* output = nullptr;

}  // namespace

void install() {
  output = new ScreenBuffer;
  std::cout.rdbuf(output);
}

void start_new_screen(bool at_top) { output->start_new_screen(at_top); }

void remember(const std::string& text) { output->remember(text); }

std::size_t cursor_column(std::size_t width) { return output->cursor_column(width); }

std::string cursor_row() { return output->cursor_row(); }

std::size_t cursor_window_row(std::size_t width, std::size_t rows) {
  return output->cursor_window_row(width, rows);
}

void repaint(const std::string& clear) { output->repaint(clear); }

}  // namespace screen_output
