#pragma once

#include <cstddef>
#include <string>

#include "console/input/line_editor.hpp"

// What the game may tell the terminal, as the bytes to write, learnt from the
// terminal's terminfo entry (TERM). An empty string means the terminal cannot
// do it, and the game does without: a terminal that knows nothing gets not
// one escape sequence.
struct TerminalControls : CursorMoves {
  std::string enter_screen{};  // smcup: a screen of the game's own
  std::string leave_screen{};  // op (after colours), rmcup: the shell's screen back
  std::string game_colours{};  // light grey background, light blue text, as far as it has colours
  std::string cursor_colour{};  // the cursor in the text's colour, where the terminal takes it
  std::string clear{};         // clear
  std::string clear_to_end{};  // ed
  std::string up_format{};       // cuu, with the number of rows to fill in
  std::string forward_format{};  // cuf, with the number of columns

  // The line editor's moves: a typed line can be erased anywhere on screen,
  // wrapped rows included, when the entry has all three.
  bool available() const override {
    return !up_format.empty() && !forward_format.empty() && !clear_to_end.empty();
  }
  std::string up(std::size_t rows) const override;
  std::string to_column(std::size_t column) const override;
  std::string erase_to_end() const override { return clear_to_end; }
};

// The controls of the terminal on `fd`, as TERM names it; none when TERM is
// unset or unknown. Without `colours`, no colour at all.
TerminalControls learn_terminal_controls(int fd, bool colours);
