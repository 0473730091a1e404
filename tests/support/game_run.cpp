#include "support/game_run.hpp"

#include <cstring>
#include <iostream>
#include <sstream>

#include "shell/schermate.hpp"
#include "shell/stato.hpp"
#include "support/scripted_console.hpp"
#include "support/stream_swap.hpp"

void reset_game_state() {
  using namespace dadi;
  std::memset(giocatore1, 0, sizeof giocatore1);
  std::memset(giocatore2, 0, sizeof giocatore2);
  std::memset(nome1, 0, sizeof nome1);
  std::memset(nome2, 0, sizeof nome2);
  puntata1 = puntata2 = 0;
  scelta = '\0';
  i = ris1 = ris2 = credito1 = credito2 = p = 0;
}

GameRun play_on(const std::string& input, const std::vector<int>& random_numbers) {
  std::istringstream in(input);
  std::ostringstream out;
  GameRun run;
  scripted_console::reset(random_numbers);
  {
    const StreamSwap input_swap(std::cin, in.rdbuf());
    const StreamSwap output_swap(std::cout, out.rdbuf());
    try {
      dadi::ciclo_principale();
    } catch (const scripted_console::ProcessEnded& ended) {
      run.ended = true;
      run.exit_status = ended.status;
    }
  }
  run.transcript = out.str();
  return run;
}

GameRun play(const std::string& input, const std::vector<int>& random_numbers) {
  reset_game_state();
  return play_on(input, random_numbers);
}

std::vector<int> dice(const std::vector<int>& values) {
  std::vector<int> numbers;
  int spread = 1;
  for (const int value : values) {
    numbers.push_back(6 * spread + value - 1);
    spread = spread * 7 % 1000 + 1;
  }
  return numbers;
}

std::vector<int> sets(const std::vector<int>& first, const std::vector<int>& second) {
  std::vector<int> values;
  for (std::size_t at = 0; at < first.size() && at < second.size(); ++at) {
    values.push_back(first[at]);
    values.push_back(second[at]);
  }
  return dice(values);
}

std::vector<int> concat(std::vector<int> first, const std::vector<int>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}
