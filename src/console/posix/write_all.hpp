#pragma once

#include <cstddef>

// Writes all of `text` to `fd`, going on after interruptions and waiting, as
// a blocking write would, while a descriptor left non-blocking by another
// program is full. False when the descriptor refuses it. Safe to call from a
// signal handler.
bool write_all(int fd, const char* text, std::size_t size);
