#pragma once

#include <optional>

// The command line: no argument plays the game; --help and --version answer
// and end; anything else is refused. Nothing here touches the terminal.
namespace command_line {

// Exit status 2: an argument the program does not take.
inline constexpr int usage_error = 2;

// The exit status when the command line has been answered; nothing when the
// game is to be played.
std::optional<int> answer(int argc, char* argv[]);

}  // namespace command_line
