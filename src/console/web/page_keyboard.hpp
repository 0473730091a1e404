#pragma once

#include <cstddef>

#include "console/console.hpp"

// What the person types in the page, from one queue: keys typed ahead (during
// a wait, say) wait in it for whichever read comes next, as in a terminal.
namespace page_keyboard {

// Waits for one key press; a key that sends several bytes counts once.
void read_key_press();

// Paints the cursor's row again after the emulator's width changed (it cuts
// that row) while no read was waiting.
void on_new_width();

// The answer the next lines read are for, as the game said.
void expect(console::Answer answer);

// Reads one line with echo and editing, its line break included; the page
// is told what the line answers. Returns the bytes stored, 0 when Ctrl-D on
// an empty line ended the input.
std::size_t read_line(char* into, std::size_t size);

}  // namespace page_keyboard
