#pragma once

#include "console/front/terminal_front.hpp"

// The game's one terminal front end, over the POSIX terminal (terminal.hpp):
// its keyboard, its window and standard output.
namespace posix_front {

// Made once, at start, before the game writes anything.
void make();

TerminalFront& front();

}  // namespace posix_front
