#include "console/posix/screen_output.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <streambuf>
#include <string>

#include "console/failure.hpp"
#include "console/posix/line_editor.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/write_all.hpp"
#include "console/text_cells.hpp"
#include "console/utf8.hpp"

namespace screen_output {
namespace {

constexpr std::size_t tab_width = 8;
// What a repaint can show, whatever the window: the game's screens take a
// few kilobytes, and a huge window must not make every screen reserve megabytes.
constexpr std::size_t budget = 64 * 1024;
// Trimmed only once it has grown this much past its budget: a trim moves the text.
constexpr std::size_t trim_slack = 4096;

// The last byte of the escape sequence at `at`: ESC [ parameters final, or ESC and one byte.
std::size_t end_of_escape(const std::string& text, std::size_t at) {
  if (at + 1 >= text.size() || text[at + 1] != '[') return at + 1;
  at += 2;
  while (at < text.size() && !(text[at] >= 0x40 && text[at] <= 0x7e)) ++at;
  return at;
}

// The text since the last clear, trimmed to the last window's worth of it
// (anything older has scrolled out of sight), and never more than the budget.
class ScreenMemory {
 public:
  // Room for the whole budget at once: growing a step at a time would leave
  // every smaller step behind on the heap.
  void clear() {
    text_.clear();
    text_.reserve(budget + trim_slack);
  }

  void add(const char* text, std::size_t size) {
    text_.append(text, size);
    if (text_.size() > budget + trim_slack) trim();
  }

  const std::string& text() const { return text_; }

 private:
  // Keeps the last rows of lines, and no more than the budget of them.
  void trim() {
    std::size_t lines_from = text_.size();
    for (std::size_t rows = terminal::window_size().rows; rows > 0 && lines_from > 0; --rows) {
      const std::size_t line_break = text_.rfind('\n', lines_from - 1);
      lines_from = line_break == std::string::npos ? 0 : line_break;
    }
    std::size_t from = std::max(lines_from, text_.size() - budget);
    while (from < text_.size() && utf8::is_continuation(text_[from])) ++from;
    text_.erase(0, from);
  }

  std::string text_;
};

class ScreenBuffer : public std::streambuf {
 public:
  ScreenBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }

  void start_new_screen() { screen_.clear(); }

  void remember(const std::string& text) {
    if (terminal::output_is_terminal()) screen_.add(text.data(), text.size());
  }

  void set_line_in_progress(const LineEditor* editor) { line_ = editor; }

  std::size_t cursor_column(std::size_t width) {
    sync();
    return column_after_last_line(screen_.text(), width);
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

  int sync() override {
    const auto size = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_, buffer_ + sizeof buffer_);
    if (size == 0 || failed_) return 0;
    if (terminal::output_is_terminal()) screen_.add(buffer_, size);
    if (!write_all(STDOUT_FILENO, buffer_, size)) {
      // Nobody can see the game any more: end it, and say it failed.
      failed_ = true;
      console::end_on_failure(console::output_lost, errno);
    }
    return 0;
  }

 private:
  // Where the cursor stands after the screen's last line, as a terminal with
  // automatic margins moves it: the game's texts hold no cursor movement but
  // line breaks, tabs and colours.
  static std::size_t column_after_last_line(const std::string& text, std::size_t width) {
    const std::size_t line_start = text.find_last_of("\r\n");
    std::size_t column = 0;
    for (std::size_t at = line_start == std::string::npos ? 0 : line_start + 1; at < text.size();) {
      const auto byte = static_cast<unsigned char>(text[at]);
      const text_cells::CodePoint code_point = text_cells::decode(text, at);
      at += code_point.size;
      if (byte == '\t') {
        column = std::min(column / tab_width * tab_width + tab_width, width - 1);
      } else if (byte == 0x1b) {
        at = end_of_escape(text, at - 1) + 1;
      } else if (!utf8::is_c0_control(byte)) {
        // A byte that is no UTF-8 shows as one replacement glyph.
        const std::size_t cells = code_point.value < 0 ? 1 : text_cells::width(code_point.value);
        if (cells == 0) continue;
        if (column >= width || column + cells > width) column = 0;  // wraps first
        column += cells;
      }
    }
    return std::min(column, width);
  }

  char buffer_[8192];
  ScreenMemory screen_;
  const LineEditor* line_ = nullptr;
  bool failed_ = false;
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

void repaint() { output->repaint(); }

}  // namespace screen_output
