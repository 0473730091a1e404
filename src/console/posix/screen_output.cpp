#include "console/posix/screen_output.hpp"

#include <unistd.h>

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

  void start_new_screen() { screen_.clear(); }

  void remember(const std::string& text) {
    if (terminal::output_is_terminal()) screen_.add(text.data(), text.size(), rows());
  }

  void set_line_in_progress(const LineEditor* editor) { line_ = editor; }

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

  void repaint() {
    sync();
    write_all(STDOUT_FILENO, screen_.text().data(), screen_.text().size());
    if (line_ != nullptr) {
      const std::string shown = line_->shown(terminal::window_size().columns);
      write_all(terminal::keyboard_fd(), shown.data(), shown.size());
    }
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
  const LineEditor* line_ = nullptr;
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

void start_new_screen() { output->start_new_screen(); }

void remember(const std::string& text) { output->remember(text); }

void set_line_in_progress(const LineEditor* editor) { output->set_line_in_progress(editor); }

std::size_t cursor_column(std::size_t width) { return output->cursor_column(width); }

std::string cursor_row() { return output->cursor_row(); }

void repaint() { output->repaint(); }

}  // namespace screen_output
