#pragma once

#include <cstddef>

// The few calls between the game and the page that holds it: the page's
// terminal emulator shows the bytes and hands over what the person types.
// The page provides them as `Module.dadiPage` (page/dadi-page.js).
namespace page {

// Hands `size` bytes of UTF-8 text and control sequences to the emulator.
void write(const char* bytes, std::size_t size);

// Waits for what the person types, at most `timeout_ms` (forever when
// negative), and copies up to `size` bytes of it into `into`. Returns the
// bytes copied: 0 only when the time ran out. The browser runs on meanwhile.
std::size_t read(char* into, std::size_t size, int timeout_ms);

// The emulator's width in columns, as it is now.
std::size_t columns();

}  // namespace page
