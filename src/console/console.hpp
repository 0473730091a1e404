#pragma once

// The console services the game relies on. The game code reaches the console
// only through these; each platform (and the test suite) links its own.
// Every service first makes all text written so far visible.
namespace console {

// Prepares the standard streams and the terminal; called once, first thing.
void start();

// Blanks the whole window in the game's colours; the next text starts top left.
void clear_screen();

// The game's colours ("color 79"): white background, bright blue text.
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

// 'a' to 'z' become 'A' to 'Z'; every other character comes back unchanged.
char to_upper(char character);

// Ends the process with the given status, leaving the terminal as it was found.
[[noreturn]] void end_process(int status);

}  // namespace console
