// The console services in a web page: the game's text goes to the page's
// terminal emulator, keys come from it. Every wait yields to the browser
// (the module is built with Asyncify), so the game's code blocks as it does
// in a terminal while the page stays alive.
#include <emscripten.h>

#include <cmath>
#include <cstddef>
#include <iostream>
#include <string>
#include <string_view>

#include "console/input/chunked_input.hpp"
#include "console/colour_preference.hpp"
#include "console/backend.hpp"
#include "console/console.hpp"
#include "console/error_output.hpp"
#include "console/failure.hpp"
#include "console/web/page_bridge.hpp"
#include "console/front/terminal_front.hpp"

namespace console {
namespace {

// xterm's bright white background (colour 15) and bright blue text (colour
// 12), which the emulator speaks.
constexpr char game_colours[] = "\x1b[107m\x1b[94m";

// The page knows what the game waits for while it waits.
class ReadTold {
 public:
  explicit ReadTold(page::Read read) { page::reading(read); }
  ~ReadTold() { page::reading(page::Read::nothing); }
  ReadTold(const ReadTold&) = delete;
  ReadTold& operator=(const ReadTold&) = delete;
};

page::Read line_answers = page::Read::name;  // what the game last said it asks for

// std::cin's buffer: each line typed in the page, edited with echo.
class PageInput : public ChunkedInput {
 protected:
  std::string next_chunk() override {
    flush_game_output();
    const ReadTold told(line_answers);
    char line[4096];
    return std::string(line, game_front::get().read_line(line, sizeof line));
  }
};

}  // namespace

void start() {
  std::ios::sync_with_stdio(false);
  std::cout.rdbuf(&game_front::get().output());
  // Never destroyed, like std::cin, which keeps pointing at it until the end.
  std::cin.rdbuf(new PageInput);
}

}  // namespace console

namespace backend {

// The page takes lines as long as they come: its field, not yet limited,
// would show more than the game's line.
void expect_answer(console::Answer answer, std::size_t room, std::size_t /*longest*/) {
  game_front::get().expect_line(room, 0);
  console::line_answers = page::read_for(answer);
  page::asks(console::line_answers);
}

void clear_screen() {
  game_front::get().clear_screen();
  console::flush_game_output();
}

void set_game_colours() {
  if (console::colours_wanted()) std::cout << console::game_colours;
  console::flush_game_output();
}

void read_key() {
  const console::ReadTold told(page::Read::key);
  game_front::get().read_key_press();
}

// A browser may wake a sleeper early or late (and late by seconds in a
// hidden tab): the clock decides, never the timer. A new size meanwhile
// has the screen laid out again for it.
void wait_ms(int milliseconds) {
  const double deadline = emscripten_get_now() + milliseconds;
  for (double now = emscripten_get_now(); now < deadline; now = emscripten_get_now()) {
    if (page::pause(static_cast<int>(std::ceil(deadline - now)))) game_front::get().resized();
  }
}

void end_process(int status) { page::finish(status); }

}  // namespace backend

namespace console {

// The page has no standard error of its own: the emulator shows it.
void write_error(std::string_view text) {
  flush_game_output();
  page::write(text.data(), text.size());
}

void end_on_failure(const char* what, int error) {
  flush_before_failure();
  char message[256];
  page::write(message, failure_message(message, sizeof message, what, error));
  page::fail(1);
}

}  // namespace console
