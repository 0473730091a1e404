#include "console/backend.hpp"
#include "console/console.hpp"
#include "console/failure.hpp"
#include "console/wait_length.hpp"

// Every service that shows something or waits first makes the game's text
// visible (and ends the game if it is lost): the rule is kept here, once.
namespace console {

void clear_screen() {
  flush_game_output();
  backend::clear_screen();
}

void set_game_colours() {
  flush_game_output();
  backend::set_game_colours();
}

void read_key() {
  flush_game_output();
  backend::read_key();
}

void expect_answer(Answer answer, std::size_t room, std::size_t longest) {
  backend::expect_answer(answer, room, longest);
}

void wait_ms(int milliseconds) {
  flush_game_output();
  backend::wait_ms(wait_length_ms(milliseconds));
}

void end_process(int status) {
  flush_game_output();
  backend::end_process(status);
}

}  // namespace console
