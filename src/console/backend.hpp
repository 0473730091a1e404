#pragma once

// What each backend does for the console services that show something or
// wait, once all the game's text so far is on the screen: the services
// themselves (console_services.cpp) make it so first, for every backend
// alike, and then call these. Each build links one backend: the POSIX
// terminal, the Windows console or the web page.
#include "console/console.hpp"

namespace backend {

void expect_answer(console::Answer answer, std::size_t room, std::size_t longest);
void clear_screen();
void set_game_colours();
void read_key();
void wait_ms(int milliseconds);
[[noreturn]] void end_process(int status);

}  // namespace backend
