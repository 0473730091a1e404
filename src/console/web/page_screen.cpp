/*
 * Gathers what std::cout receives in a fixed buffer and, at each flush, passes it through a kept
 * copy of the screen that lays it out before the emulator gets it. The other functions read or
 * update that same copy, and have none to work on until install() has run. Text still in the
 * buffer is not yet part of it.
 */
#include "console/web/page_screen.hpp"

#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "console/screen/shown_screen.hpp"
#include "console/web/page_bridge.hpp"
#include "console/web/xterm_moves.hpp"

namespace page_screen {
namespace {

const XtermMoves moves;

class PageOutput : public std::streambuf {
 public:
  PageOutput() { setp(buffer_, buffer_ + sizeof buffer_); }

  ShownScreen& screen() { return screen_; }

 protected:
  int_type overflow(int_type byte) override {
    // Emptying the buffer first makes room for the byte that did not fit; for eof there is only
    // the flush.
    sync();
    if (!traits_type::eq_int_type(byte, traits_type::eof())) {
      *pptr() = traits_type::to_char_type(byte);
      pbump(1);
    }
    return traits_type::not_eof(byte);
  }

  // The emulator takes whatever it is given: nothing here can fail.
  int sync() override {
    const std::string_view text(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    const std::string shown = screen_.write(text, page::columns(), page::rows());
    page::write(shown.data(), shown.size());
    setp(buffer_, buffer_ + sizeof buffer_);
    return 0;
  }

 private:
  char buffer_[4096];
  ShownScreen screen_{moves};
};

PageOutput* output = nullptr;

}  // namespace

void install() {
  // Never destroyed: std::cout is flushed at exit, after static objects go.
  output = new PageOutput;
  std::cout.rdbuf(output);
}

const std::string& current_row() {
  static const std::string none;
  return output == nullptr ? none : output->screen().cursor_row();
}

void start_new_screen() {
  if (output != nullptr) output->screen().clear();
}

void line_typed(const std::string& shown) {
  if (output != nullptr) output->screen().typed(shown, page::columns(), page::rows());
}

std::string screen_painted_again() {
  // Buffered text has to join the kept screen first, or the repaint would lack it.
  std::cout.flush();
  std::string out = clear_sequence;
  if (output != nullptr) out += output->screen().painted_again(page::columns());
  return out;
}

}  // namespace page_screen
