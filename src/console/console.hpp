#pragma once

// The console services the game relies on; the game reaches the console only
// through these. Each build links one backend that provides all of them: the
// POSIX terminal (src/console/posix/) or the Windows console
// (src/console/windows/), both with the pause and the C runtime's random
// generator they share (pause.cpp, runtime_random.cpp); or, in the tests,
// the scripted console that records each call. Every service that shows
// something or waits (all but the clock's and the generator's) first makes
// all text written so far visible.
namespace console {

// Prepares the standard streams and the terminal; called once, first thing.
void start();

// Blanks the whole window in the game's colours; the next text starts top
// left. A terminal that cannot clear gets a blank line instead.
void clear_screen();

// The game's colours ("color 79"): white background, bright blue text, as
// far as the terminal has colours and NO_COLOR does not turn them off.
void set_game_colours();

// Shows a "press a key" prompt, waits for one key press, then ends the line.
void pause();

// Waits for one key press taken straight from the keyboard, without echo.
void read_key();

void wait_ms(int milliseconds);

// Seeds the random generator from the clock, in whole seconds.
void seed_from_clock();

// The generator's next number: never negative.
int random_number();

// Ends the process with the given status, leaving the terminal as it was found.
[[noreturn]] void end_process(int status);

}  // namespace console
