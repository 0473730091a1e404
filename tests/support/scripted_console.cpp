/*
 * Plays the console by printing markers to standard output, while draws come from a script and
 * expected answers go into a list. Both namespaces share these globals, which outlast a single
 * test, so reset has to come before each new run.
 */
#include "support/scripted_console.hpp"

#include <deque>
#include <iostream>

#include "console/console.hpp"

namespace scripted_console {
namespace {

std::deque<int> script;
int missing = 0;
std::vector<console::Answer> answers;

}  // namespace

void reset(std::vector<int> random_numbers) {
  script.assign(random_numbers.begin(), random_numbers.end());
  missing = 0;
  answers.clear();
}

int unscripted_draws() { return missing; }
std::size_t draws_left() { return script.size(); }

const std::vector<console::Answer>& answers_expected() { return answers; }

}  // namespace scripted_console

namespace console {

void start() {}
void clear_screen() { std::cout << "[CLS]"; }
void set_game_colours() { std::cout << "[COLOR 79]"; }
void pause() { std::cout << "[PAUSE]"; }
void read_key() { std::cout << "[KEY]"; }
// Kept in a list rather than printed, so the output text stays free of it; the two sizes are
// ignored.
void expect_answer(Answer answer, std::size_t, std::size_t) { scripted_console::answers.push_back(answer); }
void wait_ms(int milliseconds) { std::cout << "[WAIT " << milliseconds << "]"; }
void seed_from_clock() { std::cout << "[SEED]"; }

int random_number() {
  using namespace scripted_console;
  // Running dry does not stop the game: after reset({4}), two draws give 4 then 0, and
  // unscripted_draws() is 1.
  if (script.empty()) {
    ++missing;
    return 0;
  }
  const int next = script.front();
  script.pop_front();
  return next;
}

void end_process(int status) { throw scripted_console::ProcessEnded{status}; }

}  // namespace console
