#pragma once

#include <time.h>

// The one place where the game blocks. Each wait also watches for the game
// coming back from a stop, and then calls the hook set for it (the screen is
// painted again) before it goes on waiting, so the player never faces a
// blank screen after fg.
namespace blocking {

// What to do when the game has come back from a stop; set once, at start.
void on_resume(void (*hook)());

// Waits until `fd` can be read. False when it never can (an error).
bool until_readable(int fd);

// Waits until `fd` can be read, or the game has come back from a stop (or
// its window changed size), which is told here and not to the hook, or
// `milliseconds` have passed (never, when negative).
enum class Woke { readable, resumed, timed_out, failed };
Woke until_readable_or_resumed(int fd, int milliseconds);

// Waits until the monotonic clock reaches `deadline`: never less.
void until(const timespec& deadline);

// The monotonic time `milliseconds` from now.
timespec deadline_after(int milliseconds);

}  // namespace blocking
