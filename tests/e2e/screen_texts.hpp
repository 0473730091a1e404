#pragma once

#include <string>
#include <string_view>

#include "e2e/terminal_entry.hpp"

// What the end-to-end tests look for on the game's screen.
namespace screen_texts {

inline constexpr std::string_view menu_prompt = "Scegli l'operazione da eseguire e premi invio...";
inline constexpr std::string_view pause_prompt = "Premere un tasto per continuare . . . ";
inline constexpr std::string_view continue_prompt =
    "Digitare 1 e premere invio per continuare la partita, 2 per terminare.";

// The tests' terminal, unless a test names another.
inline constexpr const char* test_terminal = "xterm-256color";

// Its alternate screen, entered first.
inline const std::string enter_screen = terminal_entry(test_terminal, "smcup").value();
// Light grey background, light blue text: the nearest of its 256 colours.
inline const std::string game_colours = terminal_entry(test_terminal, "setab", 250).value() +
                                        terminal_entry(test_terminal, "setaf", 21).value();
// Its own colours and cursor colour back and the shell's screen, written last.
inline const std::string leave_screen = terminal_entry(test_terminal, "op").value() + "\x1b]112\a" +
                                        terminal_entry(test_terminal, "rmcup").value();

// How many times `part` shows in `text`.
inline std::size_t count(const std::string& text, std::string_view part) {
  std::size_t found = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++found;
  }
  return found;
}

}  // namespace screen_texts
