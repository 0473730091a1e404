#include <time.h>

#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "console/console.hpp"
#include "console/pause_prompt.hpp"
#include "console/posix/keyboard.hpp"
#include "console/posix/screen_output.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/terminal_input.hpp"

namespace console {
namespace {

TerminalInput standard_input_buffer;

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
  terminal::start();
}

void clear_screen() {
  show_escape("\x1b[H\x1b[2J");
  std::cout.flush();
  screen_output::start_new_screen();
}

void set_game_colours() {
  terminal::note_game_colours();
  show_escape("\x1b[47;94m");
  std::cout.flush();
}

void pause() {
  std::cout << pause_prompt;
  read_key();
  std::cout << '\n';
  std::cout.flush();
}

void read_key() {
  std::cout.flush();
  if (!terminal::has_keyboard()) return;
  if (!keyboard::read_key_press()) end_process(0);
}

void wait_ms(int milliseconds) {
  std::cout.flush();
  // An absolute deadline: a signal (or a stop and fg) never makes it longer
  // or shorter than asked.
  timespec deadline{};
  clock_gettime(CLOCK_MONOTONIC, &deadline);
  deadline.tv_sec += milliseconds / 1000;
  deadline.tv_nsec += static_cast<long>(milliseconds % 1000) * 1'000'000L;
  if (deadline.tv_nsec >= 1'000'000'000L) {
    deadline.tv_sec += 1;
    deadline.tv_nsec -= 1'000'000'000L;
  }
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    screen_output::repaint_if_resumed();
  }
}

void end_process(int status) {
  std::cout.flush();
  terminal::restore();
  std::exit(status);
}

}  // namespace console
