#pragma once

#include <time.h>

// The one place where the game blocks. Each wait also watches for the game
// coming back from a stop, and then paints its screen again before it goes
// on waiting, so the player never faces a blank screen after fg.
namespace blocking {

// Waits until `fd` can be read. False when it never can (an error).
bool until_readable(int fd);

// Waits until `fd` can be read or `milliseconds` have passed. True when readable.
bool readable_within(int fd, int milliseconds);

// Waits until the monotonic clock reaches `deadline`: never less.
void until(const timespec& deadline);

// The monotonic time `milliseconds` from now.
timespec deadline_after(int milliseconds);

}  // namespace blocking
