#pragma once

#include <string_view>

// What the end-to-end tests look for on the game's screen.
namespace screen_texts {

inline constexpr std::string_view menu_prompt = "Scegli l'operazione da eseguire e premi invio...";
inline constexpr std::string_view pause_prompt = "Premere un tasto per continuare . . . ";
inline constexpr std::string_view continue_prompt =
    "Digitare 1 e premere invio per continuare la partita, 2 per terminare.";
inline constexpr std::string_view enter_screen = "\x1b[?1049h";
inline constexpr std::string_view leave_screen = "\x1b[0m\x1b[?1049l";
inline constexpr std::string_view game_colours = "\x1b[47;94m";

}  // namespace screen_texts
