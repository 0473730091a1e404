#pragma once

namespace console {

// False when NO_COLOR is set and not empty, the common convention for "no
// colour at all"; the screen is still cleared.
bool colours_wanted();

// Whether the terminal says it takes 24-bit colour (COLORTERM=truecolor or
// 24bit, as the emulators that do set it).
bool direct_colour_said();

}  // namespace console
