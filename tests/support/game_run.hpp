#pragma once

#include <string>
#include <vector>

// Plays the whole program in-process, from the first menu to the end of the
// given standard input (or the farewell), through the scripted console.
struct GameRun {
  std::string transcript;  // texts and console operations, in order
  bool ended = false;      // the process was ended
  int exit_status = -1;
};

// Zeroes the game state, as at the start of the process.
void reset_game_state();

// Runs the main loop on a fresh game state.
GameRun play(const std::string& input, const std::vector<int>& random_numbers = {});

// Runs the main loop on the game state as it is.
GameRun play_on(const std::string& input, const std::vector<int>& random_numbers = {});

// Random numbers that give these die values, deliberately not in 0..5 so the
// game's own remainder is what makes them die values.
std::vector<int> dice(const std::vector<int>& values);

// The random numbers of whole sets, in draw order: throw by throw, player 1
// (or the only player) first. Each list holds a multiple of five die values.
std::vector<int> sets(const std::vector<int>& first, const std::vector<int>& second);

// The random numbers of one run of sets followed by those of another.
std::vector<int> concat(std::vector<int> first, const std::vector<int>& second);
