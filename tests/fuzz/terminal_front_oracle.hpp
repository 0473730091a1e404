#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The terminal front end as a player meets it, on the model terminal: the
// game's prompts (a name with its room and its 19 bytes, a bet with its
// room, the menu's), lines typed with letters of any width, marks, flags
// and joined emoji, erases, keys and answers shaped like the terminal's
// reports (7-bit and 8-bit, xterm's and konsole's), paste marks, pauses
// and new window sizes in the middle of a line. After every line: the line
// holds no more than the game keeps, nothing was sent that the terminal
// would take for a request or a C1 control (the model faults on those),
// and the screen at rest is the screen a fresh paint of it shows, wherever
// that fits the window (scrolling nothing) and holds no character whose width is the
// terminal's choice (the model draws those its own way).
// Input: columns, rows and the prompt (a byte each), then what is typed:
// 0xff a pause, 0xfe a new size (the next byte), 0xf0 to 0xfd a key or
// text from a table, any other byte its low seven bits.
// Returns what was wrong, or nothing.
std::string check_terminal_front(const std::uint8_t* data, std::size_t size);
