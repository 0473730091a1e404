#include "console/wait_length.hpp"

// Set only where the test build compiles this file: the game's own builds
// cannot be made quick by anything a player could do.
#ifndef DADI_WAIT_DIVISOR
#define DADI_WAIT_DIVISOR 1
#endif

namespace console {

int wait_length_ms(int asked_ms) { return asked_ms / DADI_WAIT_DIVISOR; }

}  // namespace console
