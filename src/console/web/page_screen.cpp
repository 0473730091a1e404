#include "console/web/page_screen.hpp"

#include <iostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "console/web/page_bridge.hpp"

namespace page_screen {
namespace {

class PageOutput : public std::streambuf {
 public:
  PageOutput() { setp(buffer_, buffer_ + sizeof buffer_); }

  const std::string& row() const { return row_; }
  void clear_row() { row_.clear(); }

 protected:
  int_type overflow(int_type byte) override {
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
    page::write(text.data(), text.size());
    if (const std::size_t line_break = text.rfind('\n'); line_break != std::string_view::npos) {
      row_.assign(text.substr(line_break + 1));
    } else {
      row_.append(text);
    }
    setp(buffer_, buffer_ + sizeof buffer_);
    return 0;
  }

 private:
  char buffer_[4096];
  std::string row_;  // what was written since the last line break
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
  return output == nullptr ? none : output->row();
}

std::string row_painted_again(const CursorMoves& moves) {
  std::string out = "\r";
  if (const std::size_t rows = page::wrapped_rows_above_cursor(); rows > 0) out += moves.up(rows);
  out += moves.erase_to_end();
  out += current_row();
  return out;
}

void start_new_row() {
  if (output != nullptr) output->clear_row();
}

}  // namespace page_screen
