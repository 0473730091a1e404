#pragma once

#include <cstddef>
#include <string>

// Every escape sequence the game writes, in one place: xterm's and ECMA-48's.
namespace escape_sequences {

// The alternate screen gives the shell its own screen back, untouched, at exit.
inline constexpr char enter_screen[] = "\x1b[?1049h";
inline constexpr char leave_screen[] = "\x1b[0m\x1b[?1049l";
// "color 79": white background, bright blue text.
inline constexpr char game_colours[] = "\x1b[47;94m";
inline constexpr char clear_screen[] = "\x1b[H\x1b[2J";
inline constexpr char clear_to_end_of_screen[] = "\x1b[J";

inline std::string cursor_up(std::size_t rows) { return "\x1b[" + std::to_string(rows) + "A"; }
inline std::string cursor_forward(std::size_t columns) {
  return "\x1b[" + std::to_string(columns) + "C";
}

}  // namespace escape_sequences
