#include "console/posix/screen_output.hpp"

#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "console/failure.hpp"
#include "console/input/line_editor.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/write_all.hpp"
#include "console/screen/shown_screen.hpp"
#include "console/text/text_cells.hpp"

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
    if (terminal::output_is_terminal()) {
      const terminal::WindowSize size = terminal::window_size();
      screen_.typed(text, size.columns, size.rows);
    }
  }

  std::size_t cursor_column(std::size_t width) {
    sync();
    return text_cells::column_after(screen_.cursor_row(), width);
  }

  std::string cursor_row() {
    sync();
    return screen_.cursor_row();
  }

  std::size_t cursor_window_row(std::size_t width, std::size_t rows) {
    sync();
    if (!at_top_) return LineEditor::bottom_row;
    return screen_.cursor_window_row(width, rows);
  }

  void repaint(const std::string& clear) {
    sync();
    // The text is laid out again whole: rows cut by the old width rejoin.
    write_all(STDOUT_FILENO, clear.data(), clear.size());
    at_top_ = at_top_ && !clear.empty();
    const std::string shown = screen_.painted_again(terminal::window_size().columns);
    write_all(STDOUT_FILENO, shown.data(), shown.size());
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
  // stream goes bad, and whoever flushed it decides what follows. Text for
  // no terminal goes as it is; a terminal's window gets it laid out.
  int sync() override {
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_, buffer_ + sizeof buffer_);
    if (size == 0) return 0;
    bool written = false;
    if (terminal::output_is_terminal()) {
      const terminal::WindowSize window = terminal::window_size();
      const std::string shown =
          screen_.write(std::string_view(buffer_, size), window.columns, window.rows);
      written = write_all(STDOUT_FILENO, shown.data(), shown.size());
    } else {
      written = write_all(STDOUT_FILENO, buffer_, size);
    }
    if (written) return 0;
    console::note_output_error(errno);
    return -1;
  }

 private:
  char buffer_[8192];
  ShownScreen screen_{terminal::output_controls()};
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
