#include "support/scripted_console.hpp"

#include <deque>
#include <iostream>
#include <string>

#include "console/console.hpp"

namespace scripted_console {
namespace {

std::deque<int> script;
int missing = 0;

}  // namespace

void reset(std::vector<int> random_numbers) {
  script.assign(random_numbers.begin(), random_numbers.end());
  missing = 0;
}

int unscripted_draws() { return missing; }
std::size_t draws_left() { return script.size(); }

}  // namespace scripted_console

namespace console {

using namespace scripted_console;

void start() {}
void clear_screen() { std::cout << scripted_console::clear; }
void set_game_colours() { std::cout << colours; }
void pause() { std::cout << scripted_console::pause; }
void read_key() { std::cout << key; }

void wait_ms(int milliseconds) {
  if (milliseconds == 1500) {
    std::cout << wait;
  } else {
    std::cout << "[WAIT " << milliseconds << "]";
  }
}

void seed_from_clock() { std::cout << seed; }

int random_number() {
  if (script.empty()) {
    ++missing;
    return 0;
  }
  const int next = script.front();
  script.pop_front();
  return next;
}

void end_process(int status) { throw ProcessEnded{status}; }

}  // namespace console
