#pragma once

#include "console/front/terminal_front.hpp"

// The game's one terminal front end, over the page's emulator
// (page_bridge.hpp).
namespace page_front {

// Made once, at start, before the game writes anything.
void make();

TerminalFront& front();

}  // namespace page_front
