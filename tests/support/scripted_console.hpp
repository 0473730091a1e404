#pragma once

#include <string>
#include <string_view>
#include <vector>

// A console for tests, linked in place of the real one. Every operation is
// written into standard output as a marker, so one string holds the texts
// and the operations in the order they happened; random numbers come from a
// script; ending the process throws, so a test can watch it happen.
namespace scripted_console {

inline constexpr std::string_view clear = "[CLS]";
inline constexpr std::string_view colours = "[COLOR 79]";
inline constexpr std::string_view pause = "[PAUSE]";
inline constexpr std::string_view key = "[KEY]";
inline constexpr std::string_view wait = "[WAIT 1500]";
inline constexpr std::string_view seed = "[SEED]";

struct ProcessEnded {
  int status;
};

// Starts a new script: these numbers, in order, are what the generator returns.
void reset(std::vector<int> random_numbers);

// Random numbers asked for that the script did not hold.
int unscripted_draws();
// Random numbers of the script not drawn yet.
std::size_t draws_left();

}  // namespace scripted_console
