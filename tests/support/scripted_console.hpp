#pragma once

#include <cstddef>
#include <vector>

#include "console/console.hpp"

// A console for tests, linked in place of the real one. Every operation is
// written into standard output as a marker, so one string holds the texts
// and the operations in the order they happened: [CLS] a clear, [COLOR 79]
// the colours, [PAUSE] a pause, [KEY] a key read, [WAIT n] a wait of n ms,
// [SEED] the seeding. Random numbers come from a script; ending the process
// throws, so a test can watch it happen.
namespace scripted_console {

struct ProcessEnded {
  int status;
};

// Starts a new script: these numbers, in order, are what the generator returns.
void reset(std::vector<int> random_numbers);

// Random numbers asked for that the script did not hold.
int unscripted_draws();
// Random numbers of the script not drawn yet.
std::size_t draws_left();

// The answers the game said it asked for, in order, since the last reset.
const std::vector<console::Answer>& answers_expected();

}  // namespace scripted_console
