#include "console/posix/screen_output.hpp"

#include <unistd.h>

#include <iostream>
#include <streambuf>
#include <string>

#include "console/console.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/write_all.hpp"

namespace screen_output {
namespace {

class ScreenBuffer : public std::streambuf {
 public:
  ScreenBuffer() { setp(buffer_, buffer_ + sizeof buffer_); }

  void start_new_screen() { screen_.clear(); }

  void remember(const char* text, std::size_t size) {
    if (terminal::shows_escapes()) screen_.append(text, size);
  }

  void repaint() {
    sync();
    write_all(STDOUT_FILENO, screen_.data(), screen_.size());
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
    if (terminal::shows_escapes()) screen_.append(buffer_, size);
    if (!write_all(STDOUT_FILENO, buffer_, size)) {
      // Nobody can see the game any more: end it, and say it failed.
      failed_ = true;
      console::end_process(1);
    }
    return 0;
  }

 private:
  char buffer_[8192];
  std::string screen_;
  bool failed_ = false;
};

// Never destroyed: std::cout is flushed at exit, after the destructors of
// ordinary statics have run.
ScreenBuffer& output = *new ScreenBuffer;

}  // namespace

void install() { std::cout.rdbuf(&output); }

void start_new_screen() { output.start_new_screen(); }

void remember(const char* text, std::size_t size) { output.remember(text, size); }

void repaint() { output.repaint(); }

}  // namespace screen_output
