#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "console/backend.hpp"
#include "console/console.hpp"
#include "console/error_output.hpp"
#include "console/failure.hpp"
#include "console/posix/blocking.hpp"
#include "console/posix/input_buffer.hpp"
#include "console/front/terminal_front.hpp"
#include "console/posix/terminal.hpp"
#include "console/posix/write_all.hpp"

namespace console {

void start() {
  // Our own buffers: output is flushed before every console operation and
  // every read, so nothing shows late.
  std::ios::sync_with_stdio(false);
  std::cout.rdbuf(&game_front::get().output());
  // Never destroyed, like std::cin, which keeps pointing at it until the end.
  std::cin.rdbuf(new InputBuffer);
  // A wait that the game comes back to after a stop, or that a new window
  // size interrupts, shows the screen again.
  blocking::on_resume([] { game_front::get().paint_again(); });
  terminal::start();
}

}  // namespace console

namespace backend {

// A terminal offers no controls of its own for an answer: it keeps room for it.
void expect_answer(console::Answer, std::size_t room, std::size_t longest) {
  game_front::get().expect_line(room, longest);
}

void clear_screen() {
  game_front::get().clear_screen();
  console::flush_game_output();
}

void set_game_colours() {
  terminal::note_game_colours();
  std::cout << terminal::output_controls().game_colours;
  console::flush_game_output();
}

void read_key() {
  if (!terminal::has_keyboard()) return;
  if (!game_front::get().read_key_press()) console::end_process(0);
}

void wait_ms(int milliseconds) { blocking::until(blocking::deadline_after(milliseconds)); }

void end_process(int status) {
  terminal::restore();
  std::exit(status);
}

}  // namespace backend

namespace console {

void write_error(std::string_view text) { write_all(STDERR_FILENO, text.data(), text.size()); }

void end_on_failure(const char* what, int error) {
  // The kernel fails the game's reads and writes on a terminal that hung up
  // a moment before it sends SIGHUP: such a failure ends the game the way
  // the hang-up does (unless SIGHUP is ignored, as under nohup).
  if (error == EIO && terminal::hung_up()) ::raise(SIGHUP);
  flush_before_failure();
  // The shell's screen first, or the message would vanish with the game's.
  terminal::restore();
  char message[256];
  write_all(STDERR_FILENO, message, failure_message(message, sizeof message, what, error));
  // Nothing left that exit's handlers could do but fail again.
  std::_Exit(1);
}

}  // namespace console
