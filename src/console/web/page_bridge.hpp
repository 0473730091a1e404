#pragma once

#include <cstddef>
#include <string>

#include "console/console.hpp"

// The few calls between the game and the page that holds it: the page's
// terminal emulator shows the bytes and hands over what the person types.
// The page provides them as `Module.dadiPage` (page/dadi-page.js).
namespace page {

// Hands `size` bytes of UTF-8 text and control sequences to the emulator.
void write(const char* bytes, std::size_t size);

// What a read brought: bytes typed, nothing in time, or a new window size.
struct ReadResult {
  std::size_t bytes;
  bool size_changed;
};

// Waits for what the person types, at most `timeout_ms` (forever when
// negative), and copies up to `size` bytes of it into `into`; or for the
// emulator's width to change, which it reflows its text for. The browser
// runs on meanwhile.
ReadResult read(char* into, std::size_t size, int timeout_ms);

// Sleeps `ms` milliseconds, or less when the emulator's width changes
// first: then true. What the person types meanwhile stays queued.
bool pause(int ms);

// Where the cursor is, 0 being the window's top row and first column, once
// the emulator has shown all it was given.
struct Cursor {
  std::size_t row;
  std::size_t column;
};
Cursor cursor();

// The emulator's width in columns, as it is now.
std::size_t columns();

// The emulator's height in rows, as it is now.
std::size_t rows();

// What the game waits for, told to the page so that a finger can give it:
// a key, or a line with the answer the game asks for (dadi-read.js has the
// same numbers).
enum class Read { nothing = 0, key = 1, menu_choice = 2, name = 3, bet = 4, continue_choice = 5 };
void reading(Read read);

// The read of a line that gives the game's `answer`: the page numbers them
// in the game's order, after the key.
constexpr Read read_for(console::Answer answer) {
  return static_cast<Read>(static_cast<int>(Read::menu_choice) + static_cast<int>(answer));
}
static_assert(read_for(console::Answer::continue_choice) == Read::continue_choice);

// The answer the game's next read asks for, told at every read of standard
// input, whether or not a line is waited for (one may be typed ahead).
void asks(Read answer);

// Tells the page the game has ended with `status`; nothing of the game runs
// after it.
[[noreturn]] void finish(int status);

// The same for a failure, which may come from anywhere in the game: the
// module stops where it stands, without sleeping.
[[noreturn]] void fail(int status);

}  // namespace page
