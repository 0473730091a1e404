#include <cstdlib>
#include <iostream>
#include <new>

#include "console/console.hpp"
#include "console/posix/blocking.hpp"
#include "console/posix/escape_sequences.hpp"
#include "console/posix/keyboard.hpp"
#include "console/posix/screen_output.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/terminal_input.hpp"

namespace console {
namespace {

// Never destroyed, like std::cin, which keeps pointing at it until the end.
TerminalInput& standard_input_buffer = *new TerminalInput;

void show_escape(const char* sequence) {
  if (terminal::shows_escapes()) std::cout << sequence;
}

}  // namespace

void start() {
  // Our own buffers: output is flushed before every console operation and
  // every read, so nothing shows late.
  std::ios::sync_with_stdio(false);
  screen_output::install();
  std::cin.rdbuf(&standard_input_buffer);
  // Output that cannot be produced is a failure, never a silent loss: the
  // stream would swallow the allocation's exception and play on unseen.
  std::set_new_handler([] { end_process(1); });
  terminal::start();
}

void clear_screen() {
  show_escape(escape_sequences::clear_screen);
  std::cout.flush();
  screen_output::start_new_screen();
}

void set_game_colours() {
  terminal::note_game_colours();
  show_escape(escape_sequences::game_colours);
  std::cout.flush();
}

void read_key() {
  std::cout.flush();
  if (!terminal::has_keyboard()) return;
  if (!keyboard::read_key_press()) end_process(0);
}

void wait_ms(int milliseconds) {
  std::cout.flush();
  blocking::until(blocking::deadline_after(milliseconds));
}

void end_process(int status) {
  std::cout.flush();
  terminal::restore();
  std::exit(status);
}

}  // namespace console
