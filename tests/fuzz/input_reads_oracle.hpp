#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The game's reads of standard input (a character, a discard, a name, a
// number) give the same whatever chunks the input arrives in, each chunk
// ending on a whole code point as the game's input buffer hands them out;
// a name holds no control byte. Input: the number of reads, the reads (a
// byte each), the chunks' sizes up to a zero byte, then standard input.
// Returns what was wrong, or nothing.
std::string check_input_reads(const std::uint8_t* data, std::size_t size);
