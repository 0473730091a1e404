#pragma once

#include <cstddef>

// The console services the game relies on. Each build links one backend that
// provides all of them: the POSIX terminal (src/console/posix/) or the
// Windows console (src/console/windows/), both with the pause and the C
// runtime's random generator they share (pause.cpp, runtime_random.cpp); or,
// in the tests, the scripted console that records each call.
//
// Besides these calls the game reads standard input and writes standard
// output through std::cin and std::cout, over the stream buffers that
// start() installs: the backend sees all the game's text that way. Every
// service that shows something or waits (all but the clock's and the
// generator's) first makes all text written so far visible; text that
// cannot be written ends the game with status 1 (console/failure.hpp).
namespace console {

// Installs the backend's buffers under std::cin and std::cout and prepares
// the terminal; called once, before the game reads or writes anything.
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
// Returns at once when there is no keyboard (no terminal at all); ends the
// game with status 0 when the keyboard's input has ended.
void read_key();

// What the game's next read of standard input asks the player for. A front
// end with controls of its own for each (the page's buttons, its number
// pad) offers those.
enum class Answer { menu_choice, name, bet, continue_choice };
// `room`: the cells the answer may take on its prompt's row, kept beside
// its label where the window allows. `longest`: the most bytes of the line
// the read keeps (0: as many as come), where a front end that edits the
// line takes no character past them.
void expect_answer(Answer answer, std::size_t room = 0, std::size_t longest = 0);

// Returns after `milliseconds` have passed, never earlier.
void wait_ms(int milliseconds);

// Seeds the random generator from the clock, in whole seconds.
void seed_from_clock();

// The generator's next number: never negative.
int random_number();

// Ends the process with the given status, leaving the terminal as it was found.
[[noreturn]] void end_process(int status);

}  // namespace console
